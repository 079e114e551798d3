#pragma once
// The main view: search box, direction, the Search and PowerSearch tabs and the three results
// panes. It owns the current language pair, the search history, the PowerSearch options and
// the results font, and carries out most of the program's commands.

#include "app/OVFrame.h"
#include "app/SearchHistory.h"
#include "app/ViewControls.h"
#include "engine/Language.h"
#include "platform/IpcService.h"
#include "search/PowerSearch.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QMenu;
class QTimer;

namespace ov {

class CommandTable;
struct MenuNode;
class InterfaceStrings;
class OVDoc;
class ResultsPane;
class Settings;
class ViewDialogs;
class WordHintBar;

class OVView : public QWidget, public FrameView, public PairController {
    Q_OBJECT

public:
    // The view registers its commands in the table; with a frame it also uses its status
    // bar, context menu and toolbar, and follows its interface-language switch.
    OVView(OVDoc& doc, InterfaceStrings& strings, Settings& settings, CommandTable& commands,
           OVFrame* frame = nullptr, QWidget* parent = nullptr);
    ~OVView() override;

    // PairController: the session-bus service asks through these.
    bool pairAvailable(LanguageCode a, LanguageCode b) const override;
    LanguageCode searchLanguage() const override { return search_; }
    LanguageCode targetLanguage() const override { return target_; }
    void setPair(LanguageCode search, LanguageCode target) override;

    // FrameView.
    bool reversePaneShown() const override { return reverseShown_; }
    bool pairIsBilingual() const override;

    // Makes (a, b) the current pair and shows it; false when refused (no pairs, the same
    // pair, a code of 9 or more).
    bool choosePair(LanguageCode search, LanguageCode target);
    // Swaps search and target language of a bilingual pair.
    void reverseDirection();

    // Sets the search text as typing it would and looks it up; the whole text is selected
    // unless selectAll is false (the caret then goes to the end).
    void setSearchText(const QString& text, bool selectAll = true);
    QString searchText() const;
    void selectTab(int tab);
    int currentTab() const;
    void runPowerSearch();
    void relabel();

    const SearchOptions& options() const { return options_; }
    const SearchHistory& history() const { return history_; }
    ViewControls& controls() { return *controls_; }
    ResultsPane* mainPane() const { return controls_->mainPane; }
    ResultsPane* reversePane() const { return controls_->reversePane; }
    ResultsPane* powerPane() const { return controls_->powerPane; }
    // The last pop-up menu the view opened (pairs, wildcards, options, references).
    QMenu* lastMenu() const { return menu_; }

    // The commands that open the view's dialogs.
    ViewDialogs& dialogs() { return *dialogs_; }

    // The results font: face and size in tenths of a point.
    void setResultsFont(const QString& face, int tenthsOfPoint);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void registerCommands();
    void initialUpdate();
    void onSearchTextChanged();
    void lookUpCurrentText();
    void onMainSelection(const QString& text, bool onTranslation);
    void onDoubleClick(int paneId);
    void onContextMenu(const QPoint& globalPos);
    void showTab();
    void relayout();
    void applyListChange(const ListChange& change);
    void fillListFromHistory();
    void restoreHistory();
    // Writes "History" now; changes are otherwise written shortly after they happen.
    void saveHistory();

    // Opens a pop-up built from a menu description; it stays the last menu until the next.
    void popup(const std::vector<MenuNode>& description, const QString& name, const QPoint& at);
    void popupPairMenu();
    void popupWildcards();
    void popupOptions();
    void popupReferences();
    void onPairCommand(unsigned id);
    void nextModule();
    void toggleOption(unsigned id);
    void toggleReverse();
    void chooseFont();
    void copy();
    bool searchBoxHasFocus() const;
    ResultsPane* focusedPane() const;

    // Which language a drop at the point would use; 0 where nothing takes drops.
    LanguageCode dropLanguage(const QPoint& pos) const;
    // Gives a key pressed elsewhere to the search box, its whole text selected.
    void redirectKey(QKeyEvent* key);

    OVDoc& doc_;
    InterfaceStrings& strings_;
    Settings& settings_;
    CommandTable& commands_;
    OVFrame* frame_;
    std::unique_ptr<ViewControls> controls_;
    std::unique_ptr<ViewDialogs> dialogs_;
    WordHintBar* hint_ = nullptr;
    SearchHistory history_;
    SearchOptions options_;
    LanguageCode search_ = 0;
    LanguageCode target_ = 0;
    bool reverseShown_ = true;
    QString fontFace_;
    int fontSize_ = 100;
    QString dragText_;
    QWidget* dragOver_ = nullptr;
    QMenu* menu_ = nullptr;
    QTimer* historySaver_ = nullptr;
    bool updatingList_ = false;
    bool redirecting_ = false;
    bool commandsGone_ = false;
    bool shown_ = false;
};

} // namespace ov
