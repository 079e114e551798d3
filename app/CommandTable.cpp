/*
 * Maps command ids to a handler, which runs the command, and an updater, which fills in its
 * enabled, checked and text state. Lookup takes an exact id first, then the newest range that
 * holds it. A command without a handler is always disabled, and execute runs only enabled ones.
 * Bound actions take their state from the table on a coalesced idle pass, requested after every
 * change, execution, watched input, clipboard change or focus change, and menus refresh their own
 * actions just before showing.
 */
#include "app/CommandTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMenu>

#include <algorithm>

namespace ov {

CommandTable::CommandTable(QObject* parent) : QObject(parent) {
    // A single-shot timer with zero interval fires once the event loop is free, so any number of
    // requests between passes costs one updateActions.
    idle_.setSingleShot(true);
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, [this] { updateActions(); });
}

CommandTable::~CommandTable() {
    if (watching_ && qApp) qApp->removeEventFilter(this);
}

void CommandTable::add(unsigned id, Handler handler, Updater updater) {
    entries_[id] = Entry{std::move(handler), std::move(updater)};
    requestUpdate();
}

void CommandTable::addRange(unsigned first, unsigned last, Handler handler, Updater updater) {
    // Only a range with the same bounds is replaced; an overlapping one stays, and find prefers
    // the newer.
    std::erase_if(ranges_, [&](const Range& r) { return r.first == first && r.last == last; });
    ranges_.push_back(Range{first, last, Entry{std::move(handler), std::move(updater)}});
    requestUpdate();
}

// On an unknown id this creates an entry without a handler, which stays disabled until setHandler
// gives it one.
void CommandTable::setUpdater(unsigned id, Updater updater) {
    entries_[id].updater = std::move(updater);
    requestUpdate();
}

void CommandTable::setHandler(unsigned id, Handler handler) {
    entries_[id].handler = std::move(handler);
    requestUpdate();
}

void CommandTable::remove(unsigned id) {
    entries_.erase(id);
    requestUpdate();
}

// A no-op handler with an updater that disables it, so contains reports the id yet execute refuses
// it.
void CommandTable::addUnavailable(unsigned id) {
    add(
        id, [](unsigned) {}, [](unsigned, CommandState& s) { s.enabled = false; });
}

void CommandTable::addUnavailableRange(unsigned first, unsigned last) {
    addRange(
        first, last, [](unsigned) {}, [](unsigned, CommandState& s) { s.enabled = false; });
}

const CommandTable::Entry* CommandTable::find(unsigned id) const {
    if (const auto it = entries_.find(id); it != entries_.end()) return &it->second;
    // The latest range wins, so that a later registration can narrow an earlier one.
    for (auto it = ranges_.rbegin(); it != ranges_.rend(); ++it)
        if (id >= it->first && id <= it->last) return &it->entry;
    return nullptr;
}

bool CommandTable::contains(unsigned id) const {
    return find(id) != nullptr;
}

CommandState CommandTable::state(unsigned id) const {
    CommandState s;
    const Entry* entry = find(id);
    if (!entry || !entry->handler) {
        s.enabled = false;
        return s;
    }
    if (entry->updater) entry->updater(id, s);
    return s;
}

bool CommandTable::execute(unsigned id) {
    if (!state(id).enabled) return false;
    // The handler may replace the table's entries: call a copy.
    const Handler handler = find(id)->handler;
    handler(id);
    Q_EMIT executed(id);
    requestUpdate();
    return true;
}

// Rebinding an action first drops its old binding and connection; its current text is kept to show
// whenever the updater sets none.
void CommandTable::bind(QAction* action, unsigned id) {
    unbind(action);
    bindings_.push_back(Binding{action, id, action->text()});
    connect(action, &QAction::triggered, this, [this, id] { execute(id); });
    apply(bindings_.back());
}

void CommandTable::unbind(QAction* action) {
    const auto it = std::find_if(bindings_.begin(), bindings_.end(),
                                 [&](const Binding& b) { return b.action == action; });
    if (it == bindings_.end()) return;
    // Drops every triggered connection from this action to the table, not just the one made in
    // bind.
    if (it->action) disconnect(it->action, &QAction::triggered, this, nullptr);
    bindings_.erase(it);
}

void CommandTable::apply(Binding& binding) {
    QAction* action = binding.action;
    if (!action) return;
    const CommandState s = state(binding.id);
    action->setEnabled(s.enabled);
    if (action->isCheckable()) action->setChecked(s.checked);
    action->setText(s.text ? *s.text : binding.text);
}

void CommandTable::updateActions() {
    // A binding whose action pointer has gone null is dropped before the rest are refreshed.
    std::erase_if(bindings_, [](const Binding& b) { return b.action.isNull(); });
    for (Binding& b : bindings_)
        apply(b);
}

void CommandTable::updateActions(const QMenu* menu) {
    const QList<QAction*> actions = menu->actions();
    for (Binding& b : bindings_)
        if (b.action && actions.contains(b.action.data())) apply(b);
}

void CommandTable::watchMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateActions(menu); });
}

void CommandTable::requestUpdate() {
    if (!idle_.isActive()) idle_.start();
}

void CommandTable::watchApplication() {
    // A second call does nothing, so the filter and connections are added once.
    if (watching_ || !qApp) return;
    watching_ = true;
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { updateActions(); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &CommandTable::requestUpdate);
}

bool CommandTable::eventFilter(QObject* watched, QEvent* event) {
    // Input is what changes selections and texts; the timer that follows it is not input,
    // so updating never keeps the program awake.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::WindowActivate:
        requestUpdate();
        break;
    default:
        break;
    }
    // Never consumes an event; it only schedules a refresh.
    return QObject::eventFilter(watched, event);
}

} // namespace ov
