/*
 * Builds the main window: a command table that the menus, the toolbar and keyboard accelerators
 * bind to, the status-bar texts, and the window placement stored in the settings. The view is
 * installed later through setView, and its hooks decide the reverse-translation item's state;
 * until then a placeholder panel fills the window. A language change rebuilds the menus and
 * relabels the toolbar before interfaceLanguageChanged goes out. Closing the window saves its
 * placement. The free functions compute a placement rectangle and fit a framed window to the
 * desktop.
 */
#include "app/OVFrame.h"

#include "app/CommandIds.h"
#include "app/Icons.h"
#include "app/InterfaceStrings.h"
#include "app/Menus.h"
#include "app/StringIds.h"
#include "platform/Settings.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QtDebug>

#include <algorithm>
#include <chrono>

namespace ov {

namespace {

// A zero in the toolbar list marks a separator, not a command.
constexpr unsigned kGap = 0;

// How long a new window waits for the window manager to tell the size of its frame.
constexpr std::chrono::milliseconds kFrameWait{50};
// Twenty waits of 50 ms give the window manager about a second. After that, the window is fitted
// with whatever margins it has.
constexpr int kFrameWaits = 20;

// The toolbar's buttons in order.
constexpr unsigned kToolBarButtons[] = {
    cmd::kAddEntry,       cmd::kTranslateNumbers, cmd::kFont, cmd::kFloat,
    cmd::kDontFloat,      cmd::kHiddenButton,     kGap,       cmd::kInternetExamples,
    cmd::kWebTranslation, cmd::kUpdates,          kGap,       cmd::kReferences,
};

// Their windows come with later work; until then the commands stay visibly disabled.
constexpr unsigned kCommandsOfLaterWindows[] = {
    cmd::kSpeakSelection,
};

} // namespace

// A left or top of exactly 0 counts as missing, like a nonpositive size. The sums use 64 bits so
// that large stored values cannot overflow.
QRect placementRect(int left, int top, int width, int height, const QRect& desktop,
                    const QSize& minimum) {
    const qint64 right = qint64(left) + width;
    const qint64 bottom = qint64(top) + height;
    const bool missing = left == 0 || top == 0 || width <= 0 || height <= 0;
    const bool offDesktop = left >= qint64(desktop.x()) + desktop.width() ||
                            top >= qint64(desktop.y()) + desktop.height() || right <= desktop.x() ||
                            bottom <= desktop.y();
    // A missing or off-desktop placement takes a default. On a 1920x1080 desktop at the origin,
    // that default is (50, 50) with a size of 640x810.
    QRect r = missing || offDesktop ? QRect(desktop.x() + 50, desktop.y() + 50, desktop.width() / 3,
                                            desktop.height() * 3 / 4)
                                    : QRect(left, top, width, height);
    r.setSize(r.size().expandedTo(minimum));
    // Larger than the desktop (another screen, another scale): as large as it, on it.
    if (r.width() > desktop.width()) r.setRect(desktop.x(), r.y(), desktop.width(), r.height());
    if (r.height() > desktop.height()) r.setRect(r.x(), desktop.y(), r.width(), desktop.height());
    // A default or grown rectangle that now passes the right or bottom edge moves in.
    if (missing || offDesktop || r.size() != QSize(width, height)) {
        r.moveRight(std::min(r.right(), desktop.right()));
        r.moveBottom(std::min(r.bottom(), desktop.bottom()));
    }
    return r;
}

// Only an oversized axis is clamped and moved to the desktop's edge. For example, on a 1920x1080
// desktop a client at (10, 30), 1000x1100, with frame margins 1, 25, 1, 1 frames to a height of
// 1126. It is clamped to y 0 and height 1080, and comes back as a client at y 25 with height 1054.
QRect clientRectWithin(const QRect& client, const QMargins& frame, const QRect& desktop) {
    QRect framed = client.marginsAdded(frame);
    if (framed.width() > desktop.width())
        framed.setRect(desktop.x(), framed.y(), desktop.width(), framed.height());
    if (framed.height() > desktop.height())
        framed.setRect(framed.x(), desktop.y(), framed.width(), desktop.height());
    return framed.marginsRemoved(frame);
}

OVFrame::OVFrame(InterfaceStrings& strings, Settings& settings, QWidget* parent)
    : QMainWindow(parent), strings_(strings), settings_(settings) {
    setObjectName(QStringLiteral("OVFrame"));
    setWindowTitle(strings_.raw(str::kProductName));
    setWindowIcon(applicationIcon());

    // Holds the central area until setView replaces it with the view.
    auto* placeholder = new QFrame(this);
    placeholder->setObjectName(QStringLiteral("placeholder"));
    placeholder->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setCentralWidget(placeholder);

    statusBar()->setObjectName(QStringLiteral("statusbar"));
    // The handlers registered here refer to toolBar_, which createToolBar makes next.
    registerCommands();
    createToolBar();
    createAccelerators();
    rebuildMenus();
    showIdleText();
    commands_.watchApplication();
}

OVFrame::~OVFrame() = default;

void OVFrame::registerCommands() {
    commands_.add(cmd::kExit, [this](unsigned) { close(); });
    commands_.add(
        cmd::kToolbar, [this](unsigned) { toolBar_->setVisible(toolBar_->isHidden()); },
        [this](unsigned, CommandState& s) { s.checked = !toolBar_->isHidden(); });
    commands_.add(cmd::kFloat, [this](unsigned) { setFloating(true); });
    commands_.add(cmd::kDontFloat, [this](unsigned) { setFloating(false); });
    commands_.addRange(
        cmd::kInterfaceEnglish, cmd::kInterfaceSpanish,
        [this](unsigned id) { setInterfaceLanguage(interfaceLanguageOfCommand(id)); },
        [this](unsigned id, CommandState& s) {
            s.checked = strings_.interfaceLanguage() == interfaceLanguageOfCommand(id);
        });
    // The view carries the command out; whether it shows as checked is the frame's business.
    commands_.setUpdater(cmd::kReverseTranslation, [this](unsigned, CommandState& s) {
        // Stays unchecked until setView supplies the hooks.
        s.checked = viewHooks_ && viewHooks_->reversePaneShown();
        // For a pair that is not bilingual, the item shows under another label.
        if (viewHooks_ && !viewHooks_->pairIsBilingual())
            s.text = strings_.loadInterfaceString(str::kSecondaryDefinition);
    });
    // These commands are registered as unavailable, so their items and buttons show disabled; the
    // whole voice range is too.
    for (unsigned id : kCommandsOfLaterWindows)
        commands_.addUnavailable(id);
    commands_.addUnavailableRange(cmd::kVoiceFirst, cmd::kVoiceLast);
}

void OVFrame::createToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("OVToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    for (unsigned id : kToolBarButtons) {
        // Separators get no action and no entry in toolActions_.
        if (id == kGap) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = toolBar_->addAction(commandIcon(id), QString());
        action->setObjectName(QStringLiteral("tool-%1").arg(id));
        toolActions_[id] = action;
        commands_.bind(action, id);
        if (QWidget* button = toolBar_->widgetForAction(action))
            button->setObjectName(QStringLiteral("button-%1").arg(id));
    }
    // The frame is not floating yet, so Float shows and Don't Float is hidden.
    toolActions_[cmd::kHiddenButton]->setVisible(false);
    toolActions_[cmd::kDontFloat]->setVisible(false);
    applyToolBarTexts();
}

void OVFrame::createAccelerators() {
    // These are shortcuts for commands without a menu item. Their actions are added to the window,
    // so the keys work anywhere in it.
    for (const Accelerator& a : acceleratorsWithoutMenu()) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("accelerator-%1").arg(a.command));
        action->setShortcut(a.keys);
        addAction(action);
        commands_.bind(action, a.command);
    }
}

void OVFrame::applyToolBarTexts() {
    for (const auto& [id, action] : toolActions_) {
        applyCommandTexts(action, id, strings_);
        // The text names the button for the command table and for accessibility.
        action->setText(action->toolTip());
        commands_.bind(action, id);
    }
}

void OVFrame::rebuildMenus() {
    // A new bar is made each time, so pointers to the old bar's menus, such as a result of
    // voicesMenu, go stale after a rebuild.
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menubar"));
    buildMenuBar(bar, mainMenuDescription(), strings_, commands_);
    // The previous bar and context menu may be the ones whose item asked for this: they
    // are deleted once their signal has returned.
    setMenuBar(bar);
    if (contextMenu_) contextMenu_->deleteLater();
    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("contextmenu"));
    buildMenu(contextMenu_, contextMenuDescription(), strings_, commands_);
    // Brings the enabled and checked states of the new items up to date at once.
    commands_.updateActions();
}

void OVFrame::setView(QWidget* widget, FrameView* hooks) {
    // QMainWindow deletes the previous central widget, which is the placeholder the first time.
    setCentralWidget(widget);
    viewHooks_ = hooks;
    // The reverse-translation state depends on the hooks, so the items are refreshed.
    commands_.requestUpdate();
}

QMenu* OVFrame::voicesMenu() const {
    // Returns null when the bar has no menu with that object name.
    return menuBar()->findChild<QMenu*>(QStringLiteral("menu-%1").arg(str::kMenuVoices));
}

QWidget* OVFrame::toolbarButton(unsigned command) const {
    const auto it = toolActions_.find(command);
    // Returns null for commands without a toolbar button.
    return it == toolActions_.end() ? nullptr : toolBar_->widgetForAction(it->second);
}

void OVFrame::restorePlacement() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 1024x768 at the origin when there is no screen.
    restorePlacement(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
}

void OVFrame::restorePlacement(const QRect& desktop) {
    // Floating is applied before the geometry, so the flag change cannot displace the placement
    // set next. The window is not shown yet, so setFloating does not show it.
    setFloating(settings_.number(Setting::Topmost) != 0);
    setGeometry(placementRect(settings_.number(Setting::WindowLeft),
                              settings_.number(Setting::WindowTop),
                              settings_.number(Setting::WindowWidth),
                              settings_.number(Setting::WindowHeight), desktop, minimumSizeHint()));
    toolActions_[cmd::kHiddenButton]->setVisible(false);
    toolBar_->setVisible(settings_.number(Setting::HideToolbar) == 0);
    // A maximized window has no frame to fit to the desktop.
    if (settings_.number(Setting::Maximize) != 0) {
        showMaximized();
    } else {
        show();
        keepFrameOn(desktop, kFrameWaits);
    }
}

void OVFrame::keepFrameOn(const QRect& desktop, int waits) {
    if (isMaximized() || isFullScreen() || !isVisible()) return;
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    // The frame's size is known once the window manager has framed the window.
    if (frame == client && waits > 0) {
        QTimer::singleShot(kFrameWait, this,
                           [this, desktop, waits] { keepFrameOn(desktop, waits - 1); });
        return;
    }
    // The margins are the frame's extra size on each side, taken from the inclusive edges of both
    // rectangles.
    const QRect fitted =
        clientRectWithin(client,
                         QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                  frame.right() - client.right(), frame.bottom() - client.bottom()),
                         desktop);
    if (fitted != client) setGeometry(fitted);
}

void OVFrame::savePlacement() {
    // The unmaximized geometry, so a maximized window still stores the size it returns to.
    const QRect normal = normalGeometry();
    // With no valid geometry, neither the position nor Maximize is written; the toolbar state
    // always is.
    if (normal.isValid()) {
        settings_.setNumber(Setting::WindowLeft, normal.left());
        settings_.setNumber(Setting::WindowTop, normal.top());
        settings_.setNumber(Setting::WindowHeight, normal.height());
        settings_.setNumber(Setting::WindowWidth, normal.width());
        settings_.setNumber(Setting::Maximize, isMaximized() ? 1 : 0);
    }
    settings_.setNumber(Setting::HideToolbar, toolBar_->isHidden() ? 1 : 0);
}

void OVFrame::setFloating(bool on) {
    floating_ = on;
    // Flags change only when the on-top state really changes. The setting and the buttons are
    // updated on every call.
    if (on != windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        // Changing a window's flags hides it, and puts it back by its frame's corner where
        // it was placed by its client area's: place it again as it was.
        const bool wasVisible = isVisible();
        const bool placeAgain = !isMaximized() && !isFullScreen();
        const QRect client = geometry();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (placeAgain) setGeometry(client);
        if (wasVisible) show();
    }
    settings_.setNumber(Setting::Topmost, on ? 1 : 0);
    // Float and Don't Float swap places, so the toolbar offers only the opposite state.
    toolActions_[cmd::kFloat]->setVisible(!on);
    toolActions_[cmd::kDontFloat]->setVisible(on);
}

void OVFrame::setInterfaceLanguage(LanguageCode code) {
    // Only codes from kEnglish to kPortuguese are interface languages; any other code leaves
    // everything as it was.
    if (code < kEnglish || code > kPortuguese) {
        qWarning("Interface language %u is not one of the six; unchanged", unsigned(code));
        return;
    }
    strings_.setInterfaceLanguage(code);
    rebuildMenus();
    showIdleText();
    applyToolBarTexts();
    // Listeners run only after the menus, the status text and the toolbar carry the new language.
    Q_EMIT interfaceLanguageChanged(code);
}

void OVFrame::showPrompt(const QString& text) {
    statusBar()->showMessage(text);
}

void OVFrame::showIdleText() {
    statusBar()->showMessage(strings_.commandPrompt(cmd::kIdleText));
}

void OVFrame::raiseWindow() {
    // Clears only the minimized bit, so a maximized window comes back maximized.
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void OVFrame::closeEvent(QCloseEvent* event) {
    // Placement is saved on every close, including one caused by an exit signal, before the close
    // goes on.
    savePlacement();
    QMainWindow::closeEvent(event);
}

QMenu* OVFrame::createPopupMenu() {
    // The View menu shows and hides the toolbar; no second way in the toolbar's area.
    return nullptr;
}

} // namespace ov
