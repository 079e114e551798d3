#pragma once
// The controls of the main view, named by their ids, with their labels in the interface
// language, which of them show for the selected tab and pair, and where they go.

#include "app/ViewGeometry.h"
#include "engine/Language.h"

#include <QSize>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QWidget;

namespace ov {

class CommandTable;
class InterfaceStrings;
class ModuleSet;
class ResultsPane;

enum ViewTab { kSearchTab = 0, kPowerSearchTab = 1 };

// Ids of the view's controls that the command ids do not cover.
namespace ctl {
constexpr int kView = 1000; // the form that holds them
constexpr int kSearchEdit = 1002;
constexpr int kLowerLanguage = 1003;
constexpr int kHigherLanguage = 1004;
constexpr int kReverseCaption = 1005;
constexpr int kMainPane = 1006;
constexpr int kReversePane = 1007;
constexpr int kPowerPane = 1008;
constexpr int kTabs = 1571;
constexpr int kPairCaption = 1580;
} // namespace ctl

struct ViewControls {
    // Creates every control as a child of the view; the buttons run their commands
    // through the table.
    ViewControls(QWidget* view, const ModuleSet* set, CommandTable& commands);

    QPushButton* clear;
    QComboBox* search;
    QLineEdit* edit;
    QPushButton* pairButton;
    QRadioButton* lower;
    QRadioButton* higher;
    QLabel* pairCaption;
    QPushButton* conjugation;
    QTabBar* tabs;
    QFrame* tabPage;
    ResultsPane* mainPane;
    QLabel* reverseCaption;
    ResultsPane* reversePane;
    QPushButton* wildcards;
    QPushButton* options;
    QPushButton* go;
    ResultsPane* powerPane;

    // Texts of the interface language; radio buttons and caption name the pair.
    void relabel(const InterfaceStrings& strings, LanguageCode search, LanguageCode target);
    // Shows what the tab and the pair call for.
    void showFor(int tab, bool reverseShown, LanguageCode search, LanguageCode target);
    void place(QWidget* view, bool reverseShown);
    // The smallest view in which the search box, the pair controls and the panes stay usable.
    QSize minimumSize(bool reverseShown) const;

private:
    ViewMetrics metrics(bool reverseShown) const;
};

} // namespace ov
