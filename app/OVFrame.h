#pragma once
// The main window: menu bar of the interface language, toolbar, one-pane status bar, the
// view, placement and floating state kept in the settings.

#include "app/CommandTable.h"
#include "engine/Language.h"

#include <QMainWindow>
#include <QMargins>
#include <QRect>

#include <map>

class QMenu;
class QToolBar;

namespace ov {

class InterfaceStrings;
class Settings;

// What the frame asks of the view it hosts.
class FrameView {
public:
    virtual ~FrameView() = default;
    virtual bool reversePaneShown() const = 0;
    // Both languages set and different (not a thesaurus or definitions pair).
    virtual bool pairIsBilingual() const = 0;
};

// Where a window of the stored rectangle opens on a desktop: the default rectangle (50, 50,
// a third of the desktop's width, three quarters of its height) when a value is missing
// (0) or the rectangle lies wholly off the desktop. It is then grown to the minimum and
// fitted to the desktop.
QRect placementRect(int left, int top, int width, int height, const QRect& desktop,
                    const QSize& minimum = {});
// The client rectangle whose frame is no wider or taller than the desktop: a frame larger
// than it is brought to its size and edge.
QRect clientRectWithin(const QRect& client, const QMargins& frame, const QRect& desktop);

class OVFrame : public QMainWindow {
    Q_OBJECT

public:
    OVFrame(InterfaceStrings& strings, Settings& settings, QWidget* parent = nullptr);
    ~OVFrame() override;

    CommandTable& commands() { return commands_; }

    // Replaces the placeholder; the frame does not own hooks.
    void setView(QWidget* widget, FrameView* hooks);
    QWidget* view() const { return centralWidget(); }

    // Moves the window to the stored placement, applies the floating and toolbar states
    // and shows it, maximised when it was.
    void restorePlacement();
    void restorePlacement(const QRect& desktop);
    void savePlacement();

    bool isFloating() const { return floating_; }
    // Keeps the window above others (or not), writes "Topmost" and swaps the buttons.
    void setFloating(bool on);

    // Switches the interface language: menus, status text, tooltips, then the view's
    // labels through interfaceLanguageChanged.
    void setInterfaceLanguage(LanguageCode code);

    // The context menu's pop-up in the current interface language. A language switch
    // replaces it: ask for it each time it opens.
    QMenu* contextMenu() const { return contextMenu_; }
    // Tools > Voices, for the speech service to fill.
    QMenu* voicesMenu() const;
    // The toolbar's button of a command (the References menu opens below its button).
    QWidget* toolbarButton(unsigned command) const;
    QToolBar* toolBar() const { return toolBar_; }

    // Status bar: a prompt (drag feedback...) or the idle text.
    void showPrompt(const QString& text);
    void showIdleText();

    // Brings the window to the front; a second start of the program asks for this.
    void raiseWindow();

Q_SIGNALS:
    // The view relabels its controls here.
    void interfaceLanguageChanged(LanguageCode code);

protected:
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    // Brings a frame larger than the desktop within it, waiting for the frame's size.
    void keepFrameOn(const QRect& desktop, int waits);
    void createToolBar();
    void createAccelerators();
    void registerCommands();
    void rebuildMenus();
    void applyToolBarTexts();

    InterfaceStrings& strings_;
    Settings& settings_;
    CommandTable commands_;
    FrameView* viewHooks_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::map<unsigned, QAction*> toolActions_;
    QMenu* contextMenu_ = nullptr;
    bool floating_ = false;
};

} // namespace ov
