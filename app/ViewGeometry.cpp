/*
 * Lays out the main view's controls from their measured sizes and finds the smallest client size
 * that keeps them usable. computeViewGeometry places the rows from top to bottom, each starting
 * below the one above, and sizes the panes from the height that remains. minimumViewSize takes the
 * widest row as the width, then raises the height one pixel at a time through computeViewGeometry
 * until every pane reaches its minimum.
 */
#include "app/ViewGeometry.h"

#include <algorithm>

namespace ov {

namespace {

constexpr int kMargin = 6;
constexpr int kPaneMargin = 12;
constexpr int kCaptionWidth = 135;
constexpr int kRadioWidth = 90;
// The panes begin this far below the top of the tab control, under its strip.
constexpr int kTabHeader = 30;

} // namespace

ViewGeometry computeViewGeometry(const ViewMetrics& m) {
    ViewGeometry g;
    const int w = m.client.width();
    const int h = m.client.height();

    g.clear = QRect(QPoint(kMargin, kMargin), m.clear);
    // The combo starts after the Clear button and two margins and stretches to the right margin;
    // its height is at least the button's.
    const int comboLeft = m.clear.width() + 2 * kMargin;
    const int comboHeight = std::max(m.comboHeight, m.clear.height());
    g.combo = QRect(comboLeft, kMargin, std::max(0, w - kMargin - comboLeft), comboHeight);

    // Second row: ">" then the caption or the two direction buttons around the row's centre
    // line, and Conjugation at the right.
    const int rowTop = kMargin + comboHeight + 24;
    // For example, a comboHeight of 22 puts this row at 6 + 22 + 24 = 52.
    g.pairButton = QRect(QPoint(7, rowTop), m.pairButton);
    const int centre = rowTop + m.pairButton.height() / 2;
    const int slotLeft = m.pairButton.width() + 18;
    const int radioWidth = std::max(kRadioWidth, m.radio.width());
    // The two direction buttons sit 3 pixels above and below the row's centre line, so together
    // they straddle it.
    g.radioLower = QRect(slotLeft, centre - 3 - m.radio.height(), radioWidth, m.radio.height());
    g.radioHigher = QRect(slotLeft, centre + 3, radioWidth, m.radio.height());
    const int captionHeight = std::max(m.captionHeight, m.pairButton.height());
    // The caption fills the space up to Conjugation but is never narrower than 135.
    g.pairCaption = QRect(
        slotLeft, centre - captionHeight / 2,
        std::max(kCaptionWidth, w - slotLeft - m.conjugation.width() - 2 * kMargin), captionHeight);
    g.conjugation =
        QRect(QPoint(w - m.conjugation.width() - kMargin, centre - m.conjugation.height() / 2),
              m.conjugation);
    const int rowBottom =
        std::max({g.pairButton.bottom(), g.radioHigher.bottom(), g.conjugation.bottom()}) + 1;

    const int tabTop = rowBottom + kPaneMargin;
    g.tabs =
        QRect(kMargin, tabTop, std::max(0, w - 2 * kMargin), std::max(0, h - kMargin - tabTop));
    // The panes start at least 30 below the tab control's top, or lower when the strip plus a
    // margin is taller.
    const int top = tabTop + std::max(kTabHeader, m.tabBarHeight + kMargin);
    const int paneWidth = std::max(0, w - 2 * kPaneMargin);
    const int space = std::max(0, h - top);

    // Search tab: the main pane takes two thirds of the room that the reverse pane shares.
    if (m.reverseShown) {
        // Example: a space of 300 gives a main pane of (600 − 60) / 3 = 180. With a 20-pixel
        // caption the reverse pane starts 3 + 20 + 3 below that, at top + 206, and gets 300 − 12 −
        // 206 = 82.
        const int mainHeight = std::max(0, (space * 2 - 60) / 3);
        g.mainPane = QRect(kPaneMargin, top, paneWidth, mainHeight);
        g.reverseCaption =
            QRect(kPaneMargin, g.mainPane.bottom() + 1 + 3, paneWidth, m.captionHeight);
        const int reverseTop = g.reverseCaption.bottom() + 1 + 3;
        g.reversePane =
            QRect(kPaneMargin, reverseTop, paneWidth, std::max(0, h - kPaneMargin - reverseTop));
    } else {
        g.mainPane = QRect(kPaneMargin, top, paneWidth, std::max(0, space - kPaneMargin));
    }

    // PowerSearch tab: the three buttons in a row, the results below.
    const int buttonsTop = top + kMargin;
    g.wildcards = QRect(QPoint(kPaneMargin, buttonsTop), m.wildcards);
    g.options = QRect(QPoint(g.wildcards.right() + 1 + kMargin, buttonsTop), m.options);
    g.go = QRect(QPoint(g.options.right() + 1 + kMargin, buttonsTop), m.go);
    // The PowerSearch pane starts below the button row, whose height is taken from Go.
    const int powerTop = top + kPaneMargin + m.go.height();
    g.powerPane = QRect(kPaneMargin, powerTop, paneWidth, std::max(0, h - kPaneMargin - powerTop));
    return g;
}

QSize minimumViewSize(ViewMetrics m) {
    // Each width is one row's controls plus the gaps between them, and the widest row sets the
    // view's width.
    const int slotWidth =
        std::max({kCaptionWidth, kRadioWidth, m.radio.width(), m.pairCaptionWidth});
    const int width = std::max({
        m.clear.width() + 2 * kMargin + m.comboMinWidth + kMargin,
        m.pairButton.width() + 18 + slotWidth + kMargin + m.conjugation.width() + kMargin,
        2 * kMargin + m.tabBarWidth,
        kPaneMargin + m.wildcards.width() + kMargin + m.options.width() + kMargin + m.go.width() +
            kPaneMargin,
    });
    m.client = QSize(width, 0);
    const bool reverse = m.reverseShown;
    auto fits = [&](const ViewGeometry& g) {
        if (g.powerPane.height() < m.powerPaneMinHeight) return false;
        if (g.mainPane.height() < m.mainPaneMinHeight) return false;
        return !reverse || g.reversePane.height() >= m.reversePaneMinHeight;
    };
    // The panes share the height in fixed proportions: grow until each has its share.
    int height = computeViewGeometry(m).mainPane.top();
    for (int guard = 0; guard < 10000; ++guard, ++height) {
        m.client.setHeight(height);
        if (fits(computeViewGeometry(m))) break;
    }
    return QSize(width, height);
}

} // namespace ov
