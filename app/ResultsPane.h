#pragma once
// A window of dictionary entries over a ResultsLayout: the main results, the reverse
// translation and the PowerSearch results are three of them.

#include "app/ResultsLayout.h"
#include "engine/Language.h"
#include "search/PowerSearch.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QPoint>
#include <QString>

#include <memory>
#include <string>

namespace ov {

class ModuleSet;
class PaneCanvas;

class ResultsPane : public QAbstractScrollArea {
    Q_OBJECT

public:
    ResultsPane(int id, const ModuleSet* set, QWidget* parent = nullptr);
    ~ResultsPane() override;

    int id() const { return id_; }
    ResultsLayout& layout() { return *layout_; }
    const ResultsLayout& layout() const { return *layout_; }

    // (0, 0) empties the pane. Changing the pair drops the cursor and the selection.
    void setLanguages(LanguageCode a, LanguageCode b, bool refresh = true);
    LanguageCode languageA() const { return layout_->LanguageA(); }
    LanguageCode languageB() const { return layout_->LanguageB(); }
    void setContextCount(int n) { layout_->SetContextCount(n); }

    // Windows-1252 text.
    void lookUp(const std::string& text);
    // Nothing is searched without text or a search language. error receives why an
    // expression could not be used.
    PowerSearchStatus powerSearch(const std::string& text, const SearchOptions& options,
                                  std::string* error = nullptr);
    // How long a search step may take before it gives up.
    void setPowerSearchLimits(const PowerSearchLimits& limits) { limits_ = limits; }
    void setMessage(const QString& text);
    void clearMessage();

    // Size in tenths of a point.
    void setResultsFont(int tenthsOfPoint, const QString& face);
    QFont resultsFont() const { return font_; }
    // The pane's height that shows n lines of the results font.
    int heightForLines(int n) const;

    bool isEmpty() const { return layout_->IsEmpty(); }
    QString selectedText() const;
    QString selectedHeadword() const;
    QString selectedEntryText(bool* user = nullptr) const;
    bool selectionOnTranslation() const { return layout_->SelectionOnTranslation(); }
    bool selectionIsThesaurus() const { return layout_->SelectionIsThesaurus(); }
    LanguageCode selectionLanguage() const { return layout_->SelectionLanguage(); }

    // Puts the selected text on the clipboard; false when nothing is selected.
    bool copySelection();

    // Interactive resizing of the window paints nothing in between.
    void suspendPainting();
    void resumePainting();

    // The layout changed outside the pane's own handlers: new scroll bar, new paint.
    void refresh();

Q_SIGNALS:
    void selectionChanged(int id, const QString& text, bool onTranslation);
    void doubleClicked(int id);
    void contextMenuRequested(int id, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void onScrollAction(int action);
    void updateScrollBar();
    void startDrag();

    int id_;
    std::unique_ptr<PaneCanvas> canvas_;
    std::unique_ptr<ResultsLayout> layout_;
    QFont font_;
    PowerSearchLimits limits_;
    bool suspended_ = false;
    bool dragPending_ = false;
    QPoint dragStart_;
    int wheelRemainder_ = 0;
};

} // namespace ov
