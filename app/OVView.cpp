/*
 * Hosts the dictionary's search view: a search box with history, a results pane, a reverse pane, a
 * PowerSearch tab, a hint bar and the language-pair controls. The constructor builds the controls,
 * registers this view's handlers in the frame's command table, creates the dialogs and only then
 * runs initialUpdate, which reads the stored pair, tab, font, options and history. Each edit of
 * the search text goes through lookUpCurrentText: the main pane looks the text up, the hint bar
 * follows, and the history list is updated, with a delayed save. The main pane's selection drives
 * the reverse pane. Keys typed outside the search box, Tab cycling and dropped text are all routed
 * back into the search box.
 */
#include "app/OVView.h"

#include "app/AcceleratorGuard.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/HelpCommands.h"
#include "app/InterfaceStrings.h"
#include "app/Menus.h"
#include "app/OVDoc.h"
#include "app/PairMenu.h"
#include "app/ResultsPane.h"
#include "app/StringIds.h"
#include "app/ViewDialogs.h"
#include "app/WordHintBar.h"
#include "platform/Cp1252.h"
#include "platform/Settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

namespace ov {

namespace {

// A list change restarts the single-shot saver, so a burst of typing writes the history once, half
// a second after the last change.
constexpr int kHistorySaveDelayMs = 500;
// Tenths of a point.
constexpr int kDefaultFontSize = 100;

// True only for two set, different codes: (a, a) or (a, 0) is a thesaurus or definitions pair and
// gives false.
bool bilingual(LanguageCode a, LanguageCode b) {
    return a != 0 && b != 0 && a != b;
}

// Ties an option command to its SearchOptions member and to the setting it is stored in.
struct OptionItem {
    unsigned command;
    bool SearchOptions::*option;
    Setting setting;
    bool storedInverted; // "Match Accents" stores the opposite of ignoring them
};

// Used by registerCommands for the handlers and checked states, by toggleOption to find the
// member, and by the destructor to remove the commands. initialUpdate reads these settings itself,
// with the same inversion for accents.
constexpr OptionItem kOptionItems[] = {
    {cmd::kOptionMatchCase, &SearchOptions::matchCase, Setting::MatchCase, false},
    {cmd::kOptionDisplayDefinitions, &SearchOptions::displayDefinitions,
     Setting::DisplayDefinitions, false},
    {cmd::kOptionWholeWords, &SearchOptions::wholeWords, Setting::WholeWords, false},
    {cmd::kOptionIgnoreAccents, &SearchOptions::ignoreAccents, Setting::MatchAccents, true},
};

// Keys that are passed on rather than redirected into the search box; a key with an unknown code
// is treated the same way.
bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

// The pane a widget belongs to (the pane, its viewport or its scroll bar).
ResultsPane* paneOf(QObject* object) {
    // Starts at the object itself, so a pane passed in is returned as is; a widget outside every
    // pane gives nullptr.
    for (QObject* o = object; o; o = o->parent())
        if (auto* pane = qobject_cast<ResultsPane*>(o)) return pane;
    return nullptr;
}

} // namespace

// The order matters: the controls must exist before the hint bar is placed over them, the commands
// must be registered before the dialogs and the guard, and initialUpdate runs last, once all
// connections are in place.
OVView::OVView(OVDoc& doc, InterfaceStrings& strings, Settings& settings, CommandTable& commands,
               OVFrame* frame, QWidget* parent)
    : QWidget(parent), doc_(doc), strings_(strings), settings_(settings), commands_(commands),
      frame_(frame) {
    setObjectName(QString::number(ctl::kView));
    setCursor(Qt::ArrowCursor);
    setAcceptDrops(true);
    // Without an open document the controls get no module set.
    controls_ =
        std::make_unique<ViewControls>(this, doc.isOpen() ? &doc.moduleSet() : nullptr, commands_);
    ViewControls& c = *controls_;
    hint_ = new WordHintBar(doc_, strings_, this);
    // The conjugators sit next to the module folder; cleanPath resolves the "..", so /data/modules
    // becomes /data/conjugators.
    hint_->setConjugatorsFolder(QDir::cleanPath(
        QDir(doc_.moduleFolder()).absoluteFilePath(QStringLiteral("../conjugators"))));
    // A word chosen in the hint bar replaces the search text, is looked up and is left fully
    // selected.
    connect(hint_, &WordHintBar::chosen, this,
            [this](const QString& word) { setSearchText(word); });
    connect(hint_, &WordHintBar::shownChanged, this, &OVView::relayout);

    // A word looked up is kept even when the program does not end cleanly; typing is not
    // slowed by writing the whole history on every key.
    historySaver_ = new QTimer(this);
    historySaver_->setSingleShot(true);
    historySaver_->setInterval(kHistorySaveDelayMs);
    connect(historySaver_, &QTimer::timeout, this, &OVView::saveHistory);

    // While the list is being rebuilt, text changes are not treated as new lookups, which would
    // update the history again from inside its own update.
    connect(c.search, &QComboBox::editTextChanged, this, [this] {
        if (!updatingList_) lookUpCurrentText();
    });
    // The radio buttons make the lower or higher code the search language: with search 5 and
    // target 2, clicking "lower" finds 5 > 2 and reverses the pair to search 2.
    connect(c.lower, &QRadioButton::clicked, this, [this] {
        if (search_ > target_) reverseDirection();
    });
    connect(c.higher, &QRadioButton::clicked, this, [this] {
        if (search_ < target_) reverseDirection();
    });
    // The new tab is stored before it is shown; initialUpdate blocks this signal so that it can
    // set the stored tab without writing it back.
    connect(c.tabs, &QTabBar::currentChanged, this, [this](int tab) {
        settings_.setNumber(Setting::SearchTab, tab);
        showTab();
    });
    connect(c.mainPane, &ResultsPane::selectionChanged, this,
            [this](int, const QString& text, bool onTranslation) {
                onMainSelection(text, onTranslation);
            });
    for (ResultsPane* pane : {c.mainPane, c.reversePane, c.powerPane}) {
        connect(pane, &ResultsPane::doubleClicked, this, &OVView::onDoubleClick);
        connect(pane, &ResultsPane::contextMenuRequested, this,
                [this](int, const QPoint& at) { onContextMenu(at); });
    }
    // Only widgets that already exist get the filter; menus created later by popup are not
    // filtered.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    registerCommands();
    dialogs_ = std::make_unique<ViewDialogs>(*this, doc_, strings_, commands_);
    // The combo box hands its edit the keys it gets: guard both.
    auto* guard = new AcceleratorGuard(this);
    c.search->installEventFilter(guard);
    c.edit->installEventFilter(guard);
    // Once the table is gone, the destructor must not touch it.
    connect(&commands_, &QObject::destroyed, this, [this] { commandsGone_ = true; });
    if (frame_) {
        // The code the signal carries is ignored: relabel reads the current texts from the
        // strings.
        connect(frame_, &OVFrame::interfaceLanguageChanged, this, [this] { relabel(); });
    }
    initialUpdate();
}

// Any pending history is written at once, and the saver is stopped.
OVView::~OVView() {
    saveHistory();
    // The frame's table goes before its child windows; while it lives, no command or update
    // handler may reach into this view once it is going.
    if (!commandsGone_) {
        // Removes every command this view added. kReverseTranslation was only given a handler, so
        // it only loses that handler, and the pair range is reset to an empty handler.
        for (unsigned id :
             {cmd::kClear, cmd::kPairMenu, cmd::kChangeTargetLanguage, cmd::kNextModule, cmd::kGo,
              cmd::kWildcardsMenu, cmd::kOptionsMenu, cmd::kFont, cmd::kCopy, cmd::kCut,
              cmd::kPaste, cmd::kResetSpeech, cmd::kClearHistory, cmd::kReferences})
            commands_.remove(id);
        commands_.setHandler(cmd::kReverseTranslation, {});
        for (const MenuNode& w : wildcardsMenuDescription())
            commands_.remove(w.command);
        for (const OptionItem& o : kOptionItems)
            commands_.remove(o.command);
        commands_.addRange(cmd::kPairFirst, cmd::kPairLast, {});
    }
    // The controls go while the view is whole: a signal they send on their way out must
    // find it so.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void OVView::registerCommands() {
    CommandTable& t = commands_;
    // Clearing also runs a lookup of the empty text.
    t.add(cmd::kClear, [this](unsigned) { setSearchText(QString()); });
    t.add(cmd::kPairMenu, [this](unsigned) { popupPairMenu(); });
    // The direction can be swapped only for a bilingual pair.
    t.add(
        cmd::kChangeTargetLanguage, [this](unsigned) { reverseDirection(); },
        [this](unsigned, CommandState& s) { s.enabled = pairIsBilingual(); });
    t.add(cmd::kNextModule, [this](unsigned) { nextModule(); });
    // Each id from kPairFirst to kPairLast reaches onPairCommand, which treats kPairFirst itself
    // differently.
    t.addRange(cmd::kPairFirst, cmd::kPairLast, [this](unsigned id) { onPairCommand(id); });
    t.add(cmd::kGo, [this](unsigned) { runPowerSearch(); });
    t.add(cmd::kWildcardsMenu, [this](unsigned) { popupWildcards(); });
    for (const MenuNode& w : wildcardsMenuDescription()) {
        // Each wildcard's token is captured once. It is appended at the end without selecting all,
        // so the caret lands after it and typing continues there.
        t.add(w.command, [this, token = wildcardToken(w.command)](unsigned) {
            setSearchText(searchText() + QLatin1String(token), false);
        });
    }
    t.add(cmd::kOptionsMenu, [this](unsigned) { popupOptions(); });
    for (const OptionItem& o : kOptionItems) {
        t.add(
            o.command, [this](unsigned id) { toggleOption(id); },
            [this, option = o.option](unsigned, CommandState& s) { s.checked = options_.*option; });
    }
    // The command exists in the table already; this view supplies only its handler.
    t.setHandler(cmd::kReverseTranslation, [this](unsigned) { toggleReverse(); });
    t.add(cmd::kFont, [this](unsigned) { chooseFont(); });
    t.add(
        cmd::kCopy, [this](unsigned) { copy(); },
        [this](unsigned, CommandState& s) {
            // Outside the search box, Copy copies a pane's selection; inside it, Copy needs
            // selected text.
            s.enabled = !searchBoxHasFocus() || controls_->edit->hasSelectedText();
        });
    t.add(
        cmd::kCut, [this](unsigned) { controls_->edit->cut(); },
        [this](unsigned, CommandState& s) {
            s.enabled = searchBoxHasFocus() && controls_->edit->hasSelectedText();
        });
    t.add(
        cmd::kPaste, [this](unsigned) { controls_->edit->paste(); },
        [this](unsigned, CommandState& s) {
            // Paste is offered only into the focused search box and only when the clipboard holds
            // text.
            s.enabled = searchBoxHasFocus() && !QGuiApplication::clipboard()->text().isEmpty();
        });
    t.add(cmd::kResetSpeech, [this](unsigned) { settings_.setNumber(Setting::Speechless, 0); });
    // The saver is stopped so that a pending save cannot write the old history back;
    // restoreHistory then rebuilds the list from the emptied setting.
    t.add(cmd::kClearHistory, [this](unsigned) {
        historySaver_->stop();
        settings_.setText(Setting::History, QString());
        restoreHistory();
    });
    t.add(cmd::kReferences, [this](unsigned) { popupReferences(); });
}

// ---- start ---------------------------------------------------------------------------

void OVView::initialUpdate() {
    ViewControls& c = *controls_;
    // The languages are stored as names (choosePair writes them with the same kEnglish argument)
    // and are turned back into codes here.
    LanguageCode a =
        strings_.localizedLanguageCode(settings_.text(Setting::SearchLanguage), kEnglish);
    LanguageCode b =
        strings_.localizedLanguageCode(settings_.text(Setting::TranslationLanguage), kEnglish);
    const auto& pairs = doc_.pairs();
    // A stored pair that has no module in the set gives way to the document's first pair.
    if (doc_.isOpen() && doc_.moduleSet().CountOfPair(a, b) == 0 && !pairs.empty()) {
        a = pairs.front().first;
        b = pairs.front().second;
    }
    // A thesaurus is kept in search position: (0, b) becomes (b, 0).
    if (a == 0 && b != 0) std::swap(a, b);
    choosePair(a, b);

    // Any stored tab other than PowerSearch opens the plain search tab.
    const int tab =
        settings_.number(Setting::SearchTab) == kPowerSearchTab ? kPowerSearchTab : kSearchTab;
    {
        // The signal is blocked, so neither a settings write nor showTab runs before the font and
        // options are set; relabel shows the tab at the end.
        const QSignalBlocker block(c.tabs);
        c.tabs->setCurrentIndex(tab);
    }

    QString face = settings_.text(Setting::Font);
    // An empty face falls back to the interface's default font; a size of zero or less falls back
    // to 100, that is 10 points.
    if (face.isEmpty()) face = strings_.raw(str::kDefaultFont);
    int size = settings_.number(Setting::FontSize);
    if (size <= 0) size = kDefaultFontSize;
    setResultsFont(face, size);

    options_.wholeWords = settings_.number(Setting::WholeWords) != 0;
    options_.displayDefinitions = settings_.number(Setting::DisplayDefinitions) != 0;
    // Match Accents is stored inverted: a stored 0 means accents are ignored, as storedInverted
    // records.
    options_.ignoreAccents = settings_.number(Setting::MatchAccents) == 0;
    options_.matchCase = settings_.number(Setting::MatchCase) != 0;
    // HideReverse is 0 when the reverse pane is shown.
    reverseShown_ = settings_.number(Setting::HideReverse) == 0;

    c.edit->setFocus();
    // The newest history entry may set the text and the tab, and may run PowerSearch, before
    // relabel lays out the tab.
    restoreHistory();
    relabel();
}

// Parses the stored history as Cp1252 bytes and refills the list. The newest entry goes back into
// the box through setSearchText, which looks it up, and a PowerSearch entry reruns its search.
void OVView::restoreHistory() {
    const std::optional<HistoryEntry> newest =
        history_.restoreHistory(toCp1252(settings_.text(Setting::History)));
    fillListFromHistory();
    if (!newest) return;
    setSearchText(fromCp1252(newest->text));
    selectTab(newest->powerSearch ? kPowerSearchTab : kSearchTab);
    if (newest->powerSearch) runPowerSearch();
}

void OVView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The search box gets the focus only on the first show; every show lays the view out again.
    if (!shown_) {
        shown_ = true;
        controls_->edit->setFocus();
    }
    relayout();
}

// ---- pair and direction ----------------------------------------------------------------

bool OVView::pairAvailable(LanguageCode a, LanguageCode b) const {
    // Only an open document with at least one module for the pair has it.
    return doc_.isOpen() && doc_.moduleSet().CountOfPair(a, b) > 0;
}

bool OVView::pairIsBilingual() const {
    return bilingual(search_, target_);
}

void OVView::setPair(LanguageCode search, LanguageCode target) {
    // An import is changing a module of the set.
    if (dialogs_->busy()) return;
    choosePair(search, target);
}

// Returns false and changes nothing when no document is open, there are no pairs, the pair is
// unchanged, or either code is above kLastLanguage. Otherwise the main pane is reset and looks the
// current text up again, the hint bar is prepared for the new search language, and the PowerSearch
// pane's message is cleared without rerunning it.
bool OVView::choosePair(LanguageCode a, LanguageCode b) {
    // A thesaurus is searched in its language, whichever order the caller gave.
    if (a == 0 && b != 0) std::swap(a, b);
    if (!doc_.isOpen() || doc_.pairs().empty() || (a == search_ && b == target_) ||
        a > kLastLanguage || b > kLastLanguage)
        return false;
    ViewControls& c = *controls_;
    // The panes' cursors point into the modules that the pair change may close.
    for (ResultsPane* pane : {c.mainPane, c.reversePane, c.powerPane})
        pane->setLanguages(0, 0);
    search_ = a;
    target_ = b;
    // The active pair changes only after every pane has let go of its languages.
    doc_.moduleSet().SetActivePair(a, b);
    settings_.setText(Setting::SearchLanguage, strings_.localizedLanguageName(a, kEnglish));
    settings_.setText(Setting::TranslationLanguage, strings_.localizedLanguageName(b, kEnglish));
    c.mainPane->clearMessage();
    c.mainPane->setLanguages(a, b);
    // The same text is looked up in the new pair; the history is not touched here.
    c.mainPane->lookUp(toCp1252(searchText()));
    hint_->prepare(a);
    hint_->searchTextChanged(toCp1252(searchText()), a);
    c.powerPane->clearMessage();
    relabel();
    return true;
}

void OVView::reverseDirection() {
    // Reversing a thesaurus pair would put 0 in search position, so it is refused.
    if (!pairIsBilingual()) return;
    choosePair(target_, search_);
    controls_->edit->setFocus();
}

void OVView::onPairCommand(unsigned id) {
    // kPairFirst does not stand for a pair: it offers the other pairs through a dialog.
    if (id == cmd::kPairFirst) {
        dialogs_->offerOtherPairs();
        return;
    }
    const auto [first, second] = pairOfCommand(id);
    choosePair(first, second);
}

void OVView::nextModule() {
    // When nextPair finds none, the pair stays as it is.
    if (const std::optional<LanguagePair> next = nextPair(doc_.pairs(), search_, target_))
        choosePair(next->first, next->second);
}

void OVView::popupPairMenu() {
    QPushButton* button = controls_->pairButton;
    popup(pairMenuDescription(strings_, doc_.pairs()), QStringLiteral("pair-menu"),
          button->mapToGlobal(button->rect().topRight()));
}

// ---- the search text and the panes ------------------------------------------------------

QString OVView::searchText() const {
    return controls_->search->currentText();
}

// Signals are blocked so that setting the text does not fire editTextChanged; the single lookup
// comes at the end. Selecting all makes the next keystroke replace the text; otherwise the caret
// goes to the end.
void OVView::setSearchText(const QString& text, bool selectAll) {
    ViewControls& c = *controls_;
    {
        const QSignalBlocker block(c.search);
        c.search->setEditText(text);
    }
    c.edit->setFocus();
    if (selectAll)
        c.edit->selectAll();
    else
        c.edit->end(false);
    lookUpCurrentText();
}

// The reverse pane is cleared because it showed a selection from the previous results. The saver
// is restarted only when the stored list really changed, not when the change is None or Select.
void OVView::lookUpCurrentText() {
    ViewControls& c = *controls_;
    const std::string text = toCp1252(searchText());
    c.mainPane->lookUp(text);
    hint_->searchTextChanged(text, search_);
    c.reversePane->setLanguages(0, 0);
    const ListChange change =
        history_.updateHistory(text, search_, target_, currentTab() == kPowerSearchTab);
    applyListChange(change);
    if (change.kind != ListChange::Kind::None && change.kind != ListChange::Kind::Select)
        historySaver_->start();
}

void OVView::saveHistory() {
    historySaver_->stop();
    settings_.setText(Setting::History, fromCp1252(history_.saveHistory()));
}

// Applies the change that the history computed, as a single edit of the combo box where possible.
// ReplaceRemoving removes the entry at index before the top one, so the index still refers to the
// unshifted list; any other kind rebuilds the whole list.
void OVView::applyListChange(const ListChange& change) {
    if (change.kind == ListChange::Kind::None) return;
    ViewControls& c = *controls_;
    // The list changes under the edit text: keep the text, caret and selection as typed.
    const QString text = c.edit->text();
    const int cursor = c.edit->cursorPosition();
    const int selStart = c.edit->selectionStart();
    const int selLength = static_cast<int>(c.edit->selectedText().size());
    updatingList_ = true;
    {
        const QSignalBlocker block(c.search);
        switch (change.kind) {
        case ListChange::Kind::Insert:
            c.search->insertItem(0, fromCp1252(change.text));
            break;
        case ListChange::Kind::Replace:
            c.search->removeItem(0);
            c.search->insertItem(0, fromCp1252(change.text));
            break;
        case ListChange::Kind::ReplaceRemoving:
            c.search->removeItem(static_cast<int>(change.index));
            c.search->removeItem(0);
            c.search->insertItem(0, fromCp1252(change.text));
            break;
        case ListChange::Kind::Select:
            c.search->setCurrentIndex(static_cast<int>(change.index));
            break;
        default:
            c.search->clear();
            for (const std::string& item : history_.list())
                c.search->addItem(fromCp1252(item));
            break;
        }
        // Inserting items or changing the current index can replace the edit text, so the typed
        // text is put back.
        if (c.edit->text() != text) c.edit->setText(text);
        if (selStart >= 0 && selLength > 0) {
            // Keep the caret at the end it was at.
            if (cursor == selStart)
                c.edit->setSelection(selStart + selLength, -selLength);
            else
                c.edit->setSelection(selStart, selLength);
        } else {
            c.edit->setCursorPosition(cursor);
        }
    }
    updatingList_ = false;
}

// Rebuilds the whole list from the history and keeps whatever is in the edit.
void OVView::fillListFromHistory() {
    ViewControls& c = *controls_;
    const QString text = c.edit->text();
    updatingList_ = true;
    {
        const QSignalBlocker block(c.search);
        c.search->clear();
        for (const std::string& item : history_.list())
            c.search->addItem(fromCp1252(item));
        c.search->setEditText(text);
    }
    updatingList_ = false;
}

void OVView::onMainSelection(const QString& text, bool onTranslation) {
    ViewControls& c = *controls_;
    // For a thesaurus entry, the reverse pane looks the selected word up alone in the search
    // language.
    if (c.mainPane->selectionIsThesaurus()) {
        if (text.isEmpty()) {
            c.reversePane->setLanguages(0, 0);
        } else {
            c.reversePane->setLanguages(search_, 0);
            c.reversePane->lookUp(toCp1252(text));
        }
    } else if (onTranslation && !text.isEmpty()) {
        c.reversePane->setLanguages(target_, search_);
        c.reversePane->lookUp(toCp1252(text));
    } else {
        c.reversePane->setLanguages(0, 0);
    }
}

void OVView::onDoubleClick(int paneId) {
    ViewControls& c = *controls_;
    // Any other id falls back to the main pane.
    ResultsPane* pane = paneId == ctl::kReversePane ? c.reversePane
                        : paneId == ctl::kPowerPane ? c.powerPane
                                                    : c.mainPane;
    const QString text = pane->selectedText();
    if (text.isEmpty()) return;
    // The word is searched in its own language: a translation (or, in the reverse pane,
    // an entry) is in the other one.
    const LanguageCode language = pane->selectionLanguage();
    // With English searched and French as target, double-clicking a French word first reverses the
    // pair to French-English, then searches for that word.
    if (pairIsBilingual() && language != 0 && language != search_) reverseDirection();
    setSearchText(text);
    if (currentTab() == kPowerSearchTab) runPowerSearch();
}

// ---- tabs, PowerSearch and menus --------------------------------------------------------

int OVView::currentTab() const {
    return controls_->tabs->currentIndex();
}

void OVView::selectTab(int tab) {
    // Any tab other than the two known ones is ignored. When the tab is already current,
    // setCurrentIndex would emit nothing, so the tab is shown directly.
    if (tab != kSearchTab && tab != kPowerSearchTab) return;
    if (currentTab() == tab)
        showTab();
    else
        controls_->tabs->setCurrentIndex(tab); // writes "Search Tab" and shows the tab
}

void OVView::showTab() {
    controls_->showFor(currentTab(), reverseShown_, search_, target_);
    relayout();
    // Texts and the reverse pane change what the smallest view must hold.
    updateGeometry();
}

void OVView::relabel() {
    controls_->relabel(strings_, search_, target_);
    hint_->relabel();
    showTab();
    update();
}

void OVView::relayout() {
    controls_->place(this, reverseShown_);
    hint_->placeOver(controls_->mainPane);
}

QSize OVView::minimumSizeHint() const {
    return controls_->minimumSize(reverseShown_);
}

// Runs only on the PowerSearch tab and only for non-empty text. The pane's message tells an
// invalid expression, a stopped search or an empty result, and the pane is refreshed in every
// case.
void OVView::runPowerSearch() {
    if (currentTab() != kPowerSearchTab) return;
    ResultsPane* pane = controls_->powerPane;
    const std::string text = toCp1252(searchText());
    if (text.empty()) return;
    pane->clearMessage();
    pane->setLanguages(search_, target_, false);
    const PowerSearchStatus status = pane->powerSearch(text, options_);
    if (status == PowerSearchStatus::InvalidExpression)
        pane->setMessage(strings_.loadInterfaceString(str::kInvalidExpression));
    else if (status == PowerSearchStatus::Stopped)
        pane->setMessage(strings_.loadInterfaceString(str::kSearchStopped));
    else if (pane->isEmpty())
        pane->setMessage(strings_.loadInterfaceString(str::kNoResults));
    pane->refresh();
}

void OVView::popup(const std::vector<MenuNode>& description, const QString& name,
                   const QPoint& at) {
    // One pop-up at a time is kept in menu_. The old one is deleted later, since it may still be
    // handling an event, and the new one is built from the description each time, so it follows
    // the current language.
    if (menu_) menu_->deleteLater();
    menu_ = new QMenu(this);
    menu_->setObjectName(name);
    buildMenu(menu_, description, strings_, commands_);
    menu_->popup(at);
}

void OVView::popupWildcards() {
    QPushButton* button = controls_->wildcards;
    popup(wildcardsMenuDescription(), QStringLiteral("wildcards-menu"),
          button->mapToGlobal(button->rect().bottomLeft()));
}

void OVView::popupOptions() {
    QPushButton* button = controls_->options;
    popup(optionsMenuDescription(), QStringLiteral("options-menu"),
          button->mapToGlobal(button->rect().bottomLeft()));
}

// An unknown id is ignored. The stored number is the value XOR storedInverted: turning
// ignoreAccents on stores 0 for Match Accents.
void OVView::toggleOption(unsigned id) {
    const OptionItem* item = nullptr;
    for (const OptionItem& o : kOptionItems)
        if (o.command == id) item = &o;
    if (!item) return;
    bool& value = options_.*(item->option);
    value = !value;
    settings_.setNumber(item->setting, value != item->storedInverted ? 1 : 0);
    controls_->edit->setFocus();
}

void OVView::popupReferences() {
    QWidget* button = frame_ ? frame_->toolbarButton(cmd::kReferences) : nullptr;
    // Without a frame or a toolbar button, the menu opens at the view's top-left corner.
    popup(referencesMenuDescription(doc_.pairs(), strings_), QStringLiteral("references-menu"),
          button ? button->mapToGlobal(button->rect().bottomLeft()) : mapToGlobal(QPoint(0, 0)));
}

void OVView::toggleReverse() {
    reverseShown_ = !reverseShown_;
    // Shown stores 0 and hidden stores 1, then the tab is laid out again.
    settings_.setNumber(Setting::HideReverse, reverseShown_ ? 0 : 1);
    showTab();
}

// The face and size are stored and applied to all three panes. The search box takes the main
// pane's resulting font so that both match.
void OVView::setResultsFont(const QString& face, int tenthsOfPoint) {
    fontFace_ = face;
    fontSize_ = tenthsOfPoint;
    settings_.setText(Setting::Font, face);
    settings_.setNumber(Setting::FontSize, tenthsOfPoint);
    ViewControls& c = *controls_;
    for (ResultsPane* pane : {c.mainPane, c.reversePane, c.powerPane})
        pane->setResultsFont(tenthsOfPoint, face);
    c.search->setFont(c.mainPane->resultsFont());
    relayout();
    updateGeometry();
}

void OVView::chooseFont() {
    // The face stored may be a name the system maps to another family ("Arial" to a
    // metric-compatible one): the dialog lists real families, so it opens on the one drawn.
    QFont start = controls_->mainPane->resultsFont();
    const QString drawnFamily = QFontInfo(start).family();
    start.setFamily(drawnFamily);
    QFontDialog dialog(start, this);
    dialog.setObjectName(QStringLiteral("font-dialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    const QFont chosen = dialog.selectedFont();
    // A new size alone keeps the face as the user had it.
    const QString face = chosen.family() == drawnFamily ? fontFace_ : chosen.family();
    // Sizes are kept in tenths: 12.5 points is stored as 125, and nothing below 10 (one point) is
    // kept.
    setResultsFont(face, std::max(10, qRound(chosen.pointSizeF() * 10)));
}

// ---- focus, keys, copy ------------------------------------------------------------------

bool OVView::searchBoxHasFocus() const {
    // The application's focus widget comes first; when there is none, the view's own last focused
    // child is used.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = focusWidget();
    return focus == controls_->edit || focus == controls_->search;
}

ResultsPane* OVView::focusedPane() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = focusWidget();
    return paneOf(focus);
}

void OVView::copy() {
    if (searchBoxHasFocus()) {
        controls_->edit->copy();
        return;
    }
    ResultsPane* pane = focusedPane();
    // When no pane has the focus, the pane of the current tab is copied from.
    if (!pane) pane = currentTab() == kPowerSearchTab ? controls_->powerPane : controls_->mainPane;
    pane->copySelection();
}

bool OVView::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled; every other event goes on unchanged.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    ViewControls& c = *controls_;
    const bool power = currentTab() == kPowerSearchTab;

    // Tab and Backtab are consumed here, so the default focus chain never runs inside the view.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // The cycle: search box, main pane, reverse pane (while shown).
        std::vector<QWidget*> cycle{c.edit};
        if (power) {
            cycle.push_back(c.powerPane);
        } else {
            cycle.push_back(c.mainPane);
            if (reverseShown_) cycle.push_back(c.reversePane);
        }
        QWidget* current = paneOf(watched);
        if (!current) current = c.edit;
        auto it = std::find(cycle.begin(), cycle.end(), current);
        // A widget that is not in the cycle, such as the reverse pane while hidden, counts as the
        // search box at index 0.
        std::ptrdiff_t i = it == cycle.end() ? 0 : it - cycle.begin();
        const auto n = static_cast<std::ptrdiff_t>(cycle.size());
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        // The double modulo keeps the index non-negative: with i = 0 going back in a cycle of 3,
        // (-1 % 3 + 3) % 3 = 2, the last widget.
        QWidget* next = cycle[static_cast<std::size_t>(((back ? i - 1 : i + 1) % n + n) % n)];
        next->setFocus(Qt::TabFocusReason);
        if (next == c.edit) c.edit->selectAll();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Ctrl+Enter takes the hint's first word; Enter alone keeps its meaning.
        if ((key->modifiers() & Qt::ControlModifier) && !power && hint_->takeFirst()) return true;
        c.edit->setFocus();
        c.edit->selectAll();
        // On the search tab, Enter only selects the text, since lookups already happen as the text
        // is typed.
        if (power) runPowerSearch();
        return true;
    }
    // The search box and the panes handle their own keys; what a pane does not use comes
    // back to keyPressEvent.
    if (watched == c.edit || watched == c.search || paneOf(watched))
        return QWidget::eventFilter(watched, event);
    // The copy that redirectKey is sending is let through, so it is not redirected again.
    if (isModifierKey(key->key()) || redirecting_) return QWidget::eventFilter(watched, event);
    redirectKey(key);
    return true;
}

void OVView::keyPressEvent(QKeyEvent* event) {
    // Keys that the search box itself passed on end here.
    if (isModifierKey(event->key()) || redirecting_ || searchBoxHasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Typing anywhere starts a new search.
    redirectKey(event);
    event->accept();
}

// The text is selected first, so the typed character replaces the previous search. The copy is
// sent synchronously, and redirecting_ is set only while it is delivered.
void OVView::redirectKey(QKeyEvent* key) {
    controls_->edit->setFocus(Qt::OtherFocusReason);
    controls_->edit->selectAll();
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   static_cast<ushort>(key->count()));
    redirecting_ = true;
    QCoreApplication::sendEvent(controls_->edit, &copy);
    redirecting_ = false;
}

void OVView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void OVView::onContextMenu(const QPoint& globalPos) {
    // The frame is asked for its menu each time, because a language switch replaces it.
    if (frame_ && frame_->contextMenu()) frame_->contextMenu()->popup(globalPos);
}

void OVView::contextMenuEvent(QContextMenuEvent* event) {
    onContextMenu(event->globalPos());
}

// ---- drag and drop ----------------------------------------------------------------------

LanguageCode OVView::dropLanguage(const QPoint& pos) const {
    // Gives the language in which text dropped at pos would be searched, or 0 to refuse the drop.
    // The lower and higher buttons give the smaller and larger code, and the reverse pane of a
    // bilingual pair gives the target language.
    if (search_ == 0) return 0;
    const ViewControls& c = *controls_;
    QWidget* w = childAt(pos);
    if (!w) return 0;
    if (w == c.edit || w == c.search || c.search->isAncestorOf(w)) return search_;
    if (w == c.lower) return std::min(search_, target_);
    if (w == c.higher) return std::max(search_, target_);
    ResultsPane* pane = paneOf(w);
    if (pane == c.mainPane || pane == c.powerPane) return search_;
    if (pane == c.reversePane) return pairIsBilingual() ? target_ : search_;
    return 0;
}

void OVView::dragEnterEvent(QDragEnterEvent* event) {
    // Any text is accepted on entry. It is kept for the prompt, and dragOver_ is reset so that the
    // first move shows the prompt.
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    dragText_ = event->mimeData()->text();
    dragOver_ = nullptr;
    event->acceptProposedAction();
}

void OVView::dragMoveEvent(QDragMoveEvent* event) {
    const QPoint pos = event->position().toPoint();
    QWidget* over = childAt(pos);
    const bool accepted = dropLanguage(pos) != 0;
    if (accepted)
        event->acceptProposedAction();
    else
        event->ignore();
    // The status text changes only when the widget under the cursor changes.
    if (over == dragOver_) return;
    dragOver_ = over;
    if (!frame_) return;
    if (accepted) {
        QString prompt = strings_.loadInterfaceString(str::kTranslateDragged);
        // The placeholder <TEXT> in the prompt is replaced with the dragged text.
        frame_->showPrompt(prompt.replace(QStringLiteral("<TEXT>"), dragText_));
    } else {
        frame_->showIdleText();
    }
}

void OVView::dragLeaveEvent(QDragLeaveEvent*) {
    dragOver_ = nullptr;
    if (frame_) frame_->showIdleText();
}

void OVView::dropEvent(QDropEvent* event) {
    const LanguageCode language = dropLanguage(event->position().toPoint());
    const QString text = event->mimeData()->text();
    dragOver_ = nullptr;
    if (language == 0 || text.isEmpty()) {
        event->ignore();
        if (frame_) frame_->showIdleText();
        return;
    }
    event->acceptProposedAction();
    // When the text belongs to the other language, the pair is reversed before the text is
    // searched on the plain search tab.
    if (language != search_) reverseDirection();
    selectTab(kSearchTab);
    setSearchText(text);
    if (frame_) frame_->showIdleText();
}

} // namespace ov
