#pragma once
// Where the main view puts its controls for a client size: the search row, the direction
// row, the tab strip and the panes (main over reverse, two thirds to one third).

#include <QRect>
#include <QSize>

namespace ov {

struct ViewMetrics {
    QSize client;
    QSize clear;         // Clear button
    int comboHeight = 0; // the search box's selection field
    QSize pairButton;    // ">"
    QSize radio;         // the larger of the two direction buttons
    QSize conjugation;
    int tabBarHeight = 0;
    QSize wildcards;
    QSize options;
    QSize go;
    int captionHeight = 0; // "Reverse translation"
    bool reverseShown = true;
    // What the smallest usable view must still hold.
    int comboMinWidth = 0;
    int pairCaptionWidth = 0; // the caption's text, for a thesaurus or definitions pair
    int tabBarWidth = 0;
    int mainPaneMinHeight = 0;
    int reversePaneMinHeight = 0;
    int powerPaneMinHeight = 0;
};

struct ViewGeometry {
    QRect clear;
    QRect combo;
    QRect pairButton;
    QRect pairCaption; // 1580
    QRect radioLower;  // 1003
    QRect radioHigher; // 1004
    QRect conjugation;
    QRect tabs; // the tab control: strip and page
    QRect mainPane;
    QRect reverseCaption;
    QRect reversePane;
    QRect wildcards;
    QRect options;
    QRect go;
    QRect powerPane;
};

ViewGeometry computeViewGeometry(const ViewMetrics& m);
// The smallest client size at which every control keeps its size and the panes their
// minimum heights, on both tabs (m.client is ignored).
QSize minimumViewSize(ViewMetrics m);

} // namespace ov
