/*
 * Adapts ResultsLayout to Qt: PaneCanvas implements ResultsCanvas with QRawFont glyph runs, and
 * ResultsPane, a scroll area, forwards lookups, power searches, mouse, keys, wheel and scroll-bar
 * actions to the layout. After each change the pane calls refresh, which copies the layout's
 * ScrollBarState into the vertical bar and schedules a repaint. A repaint fills the viewport
 * white, lends the painter to the canvas between begin and end, and lets the layout draw cells and
 * invert the selection. Text crosses between Qt and the layout as Windows-1252, through toCp1252
 * and fromCp1252.
 */
#include "app/ResultsPane.h"

#include "engine/ModuleSet.h"
#include "platform/Cp1252.h"
#include "search/PowerSearch.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>

#include <array>

namespace ov {

namespace {

// Indexed by the ResultsColour values 0 to 3; DrawText maps any other colour to index 0.
const QColor kColours[] = {
    QColor(0, 0, 0),    // entry lines
    QColor(0, 0, 255),  // translation lines
    QColor(128, 0, 64), // entry lines the user added
    QColor(192, 0, 64), // translation lines the user added
};

} // namespace

// Measures with the fonts' own advances, rounded to pixels, and draws every glyph at the
// position its cell was given, so the inverted selection always covers its characters.
// Characters are measured when first laid out: a pane measures only what it shows.
class PaneCanvas : public ResultsCanvas {
public:
    // Kerning is turned off on all three fonts so that a character's advance never depends on its
    // neighbours, which keeps the per-character widths the layout adds up equal to where glyphs
    // land. Every cache is reset: raw fonts are rebuilt on first use and all widths become
    // unmeasured. Height and ascent come from the plain font only.
    void setFonts(const QFont& regular) {
        fonts_[kPlainFont] = regular;
        fonts_[kBoldFont] = regular;
        fonts_[kBoldFont].setWeight(QFont::Bold);
        fonts_[kItalicFont] = regular;
        fonts_[kItalicFont].setItalic(true);
        for (int f = 0; f < 3; ++f) {
            fonts_[f].setKerning(false);
            raw_[f] = QRawFont();
            rawMade_[f] = false;
            widths_[f].fill(kUnmeasured);
        }
        QFontMetrics metrics(fonts_[kPlainFont]);
        height_ = metrics.height();
        ascent_ = metrics.ascent();
    }

    // The pane erases its whole area itself, once, before the layout paints.
    void begin(QPainter* painter) { painter_ = painter; }
    // With no painter, DrawText and Invert return at once, so they draw nothing outside a paint
    // event.
    void end() { painter_ = nullptr; }

    int CharHeight() override { return height_; }
    void SelectFont(int font) override { current_ = font >= 0 && font < 3 ? font : 0; }
    int CharWidth(unsigned char c) override { return width(current_, c); }

    // Nothing to do: paintEvent has already filled the whole viewport white.
    void Erase(const PixelRect&) override {}

    // Each glyph is placed at the pen position advanced by the same rounded widths the layout
    // measured; widths 7 and 8 from x = 10 put glyphs at 10, 17 and 25. The baseline sits one
    // pixel below the top plus the ascent.
    void DrawText(int x, int y, std::string_view text, int font, int colour) override {
        if (!painter_ || text.empty()) return;
        if (font < 0 || font > 2) font = kPlainFont;
        painter_->setPen(kColours[colour >= 0 && colour < 4 ? colour : 0]);
        const int baseline = y + 1 + ascent_;
        glyphBuffer_.clear();
        positions_.clear();
        int pen = x;
        for (char c : text) {
            const auto b = static_cast<unsigned char>(c);
            // width runs first because a first measurement is what fills glyphs_ for this
            // character.
            const int advance = width(font, b);
            if (glyphs_[font][b] == 0) {
                // A character the font lacks: let the text engine find another font.
                painter_->setFont(fonts_[font]);
                // The whole run is redrawn by QPainter from x, so its characters follow Qt's own
                // advances rather than the cells' positions.
                painter_->drawText(QPoint(x, baseline), fromCp1252(text));
                return;
            }
            glyphBuffer_.push_back(glyphs_[font][b]);
            positions_.push_back(QPointF(pen, baseline));
            pen += advance;
        }
        QGlyphRun run;
        run.setRawFont(raw_[font]);
        run.setGlyphIndexes(glyphBuffer_);
        run.setPositions(positions_);
        // Positions are already absolute, so the run is drawn at the origin.
        painter_->drawGlyphRun(QPointF(0, 0), run);
    }

    // XOR with white flips every pixel's colour, so inverting a rectangle twice restores it; save
    // and restore keep the composition mode from leaking into later drawing.
    void Invert(const PixelRect& r) override {
        if (!painter_) return;
        painter_->save();
        painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter_->fillRect(QRect(r.x, r.y, r.width, r.height), Qt::white);
        painter_->restore();
    }

private:
    static constexpr int kUnmeasured = -1;

    int width(int font, unsigned char b) {
        if (widths_[font][b] == kUnmeasured) measure(font, b);
        return widths_[font][b];
    }

    // A glyph index of 0 means the raw font lacks the character: its width then comes from
    // QFontMetrics, and glyphs_ stays 0 so DrawText takes its fallback path. Raw advances are
    // rounded to whole pixels, e.g. 6.6 becomes 7.
    void measure(int font, unsigned char b) {
        if (!rawMade_[font]) {
            raw_[font] = QRawFont::fromFont(fonts_[font]);
            rawMade_[font] = true;
        }
        const QChar ch = cp1252Char(b);
        quint32 glyph = 0;
        int count = 1;
        glyphs_[font][b] = 0;
        if (raw_[font].isValid() && raw_[font].glyphIndexesForChars(&ch, 1, &glyph, &count) &&
            glyph != 0) {
            glyphs_[font][b] = glyph;
            QPointF advance;
            raw_[font].advancesForGlyphIndexes(&glyph, &advance, 1);
            widths_[font][b] = qRound(advance.x());
        } else {
            widths_[font][b] = QFontMetrics(fonts_[font]).horizontalAdvance(ch);
        }
    }

    std::array<QFont, 3> fonts_;
    std::array<QRawFont, 3> raw_;
    std::array<bool, 3> rawMade_{};
    // Zero-initialised here, but setFonts fills each table with kUnmeasured; widths are only
    // measured after setFonts has run, as the constructor ensures.
    std::array<std::array<int, 256>, 3> widths_{};
    std::array<std::array<quint32, 256>, 3> glyphs_{};
    QList<quint32> glyphBuffer_;
    QList<QPointF> positions_;
    int height_ = 0;
    int ascent_ = 0;
    int current_ = kPlainFont;
    QPainter* painter_ = nullptr;
};

// The canvas gets its fonts before the layout is built on it, since the layout holds a reference
// to the canvas and measures through it. Single and page steps of 1 suit a bar whose range comes
// from the layout rather than from pixels.
ResultsPane::ResultsPane(int id, const ModuleSet* set, QWidget* parent)
    : QAbstractScrollArea(parent), id_(id), canvas_(std::make_unique<PaneCanvas>()) {
    setObjectName(QString::number(id));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // Every pixel is painted: nothing beneath needs drawing first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::ArrowCursor);
    canvas_->setFonts(font());
    layout_ = std::make_unique<ResultsLayout>(*canvas_, set);
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(1);
    connect(bar, &QScrollBar::actionTriggered, this, &ResultsPane::onScrollAction);
    updateScrollBar();
}

ResultsPane::~ResultsPane() = default;

// With refresh false the caller must refresh later for the bar and the view to show the new
// languages.
void ResultsPane::setLanguages(LanguageCode a, LanguageCode b, bool refresh) {
    layout_->SetLanguages(a, b);
    if (refresh) this->refresh();
}

void ResultsPane::lookUp(const std::string& text) {
    layout_->LookUp(text.c_str());
    refresh();
}

// Returns NoMatch without searching when there is no module set, the text is empty or language A
// is 0. Otherwise the result's cursor is shown whatever its status, and the error text is copied
// whenever a pointer is given.
PowerSearchStatus ResultsPane::powerSearch(const std::string& text, const SearchOptions& options,
                                           std::string* error) {
    const ModuleSet* set = layout_->Set();
    if (!set || text.empty() || layout_->LanguageA() == 0) return PowerSearchStatus::NoMatch;
    PowerSearchResult result =
        PowerSearch(*set, text.c_str(), layout_->LanguageA(), options, limits_);
    if (error) *error = result.error;
    layout_->ShowCursor(std::move(result.cursor));
    refresh();
    return result.status;
}

// Only repaints: a message leaves the scroll bar untouched.
void ResultsPane::setMessage(const QString& text) {
    layout_->SetMessage(toCp1252(text));
    viewport()->update();
}

void ResultsPane::clearMessage() {
    setMessage(QString());
}

// The size comes in tenths of a point, so 95 gives 9.5 points. Fonts must be set on the canvas
// before FontChanged so the layout measures the new ones.
void ResultsPane::setResultsFont(int tenthsOfPoint, const QString& face) {
    font_ = QFont(face);
    font_.setPointSizeF(tenthsOfPoint / 10.0);
    canvas_->setFonts(font_);
    layout_->FontChanged();
    refresh();
}

// With a line height of 16, n = 3 and a one-pixel frame: 48 + 10 + 2 = 60 pixels.
int ResultsPane::heightForLines(int n) const {
    // The text rectangle is the client area less 10 pixels of height.
    return n * layout_->LineHeight() + 10 + 2 * frameWidth();
}

QString ResultsPane::selectedText() const {
    return fromCp1252(layout_->SelectedText());
}
QString ResultsPane::selectedHeadword() const {
    return fromCp1252(layout_->SelectedHeadword());
}
QString ResultsPane::selectedEntryText(bool* user) const {
    return fromCp1252(layout_->SelectedEntryText(user));
}

// Returns false and leaves the clipboard alone when nothing is selected.
bool ResultsPane::copySelection() {
    const QString text = selectedText();
    if (text.isEmpty()) return false;
    QGuiApplication::clipboard()->setText(text);
    return true;
}

// While suspended, paintEvent returns without drawing; resumePainting schedules the repaint that
// was skipped.
void ResultsPane::suspendPainting() {
    suspended_ = true;
}

void ResultsPane::resumePainting() {
    suspended_ = false;
    viewport()->update();
}

void ResultsPane::refresh() {
    updateScrollBar();
    viewport()->update();
}

// The blocker keeps setRange and setValue from emitting valueChanged, so the scroll area does not
// react to a position the layout already holds.
void ResultsPane::updateScrollBar() {
    const ScrollBarState state = layout_->ScrollBar();
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker block(bar);
    bar->setRange(state.minimum, state.maximum);
    bar->setSliderPosition(state.position);
    bar->setValue(state.position);
}

// actionTriggered comes before the slider moves, so the layout scrolls first. For SliderMove the
// thumb's dragged position goes to ThumbTrack. Any other action returns without repainting.
void ResultsPane::onScrollAction(int action) {
    QScrollBar* bar = verticalScrollBar();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        layout_->LineDown();
        break;
    case QAbstractSlider::SliderSingleStepSub:
        layout_->LineUp();
        break;
    case QAbstractSlider::SliderPageStepAdd:
        layout_->PageDown();
        break;
    case QAbstractSlider::SliderPageStepSub:
        layout_->PageUp();
        break;
    case QAbstractSlider::SliderToMinimum:
        layout_->Top();
        break;
    case QAbstractSlider::SliderToMaximum:
        layout_->Bottom();
        break;
    case QAbstractSlider::SliderMove:
        layout_->ThumbTrack(bar->sliderPosition());
        break;
    default:
        return;
    }
    // The slider applies its own position after this: give it the layout's.
    const ScrollBarState state = layout_->ScrollBar();
    const QSignalBlocker block(bar);
    bar->setRange(state.minimum, state.maximum);
    bar->setSliderPosition(state.position);
    viewport()->update();
}

void ResultsPane::scrollContentsBy(int, int) {
    // The layout scrolls by entries, not pixels; the bar's actions drive it.
}

// The focus rectangle is drawn after the layout, so the XOR selection never inverts it; adjusting
// by -1 keeps its right and bottom edges inside the viewport.
void ResultsPane::paintEvent(QPaintEvent*) {
    if (suspended_) return;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    canvas_->begin(&painter);
    layout_->Paint(*canvas_);
    canvas_->end();
    if (hasFocus()) {
        painter.setPen(QColor(96, 96, 96));
        painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
    }
}

// The layout gets the viewport's size, which leaves out the frame and the scroll bar.
void ResultsPane::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    layout_->SetClientSize(viewport()->width(), viewport()->height());
    refresh();
}

// A right click takes focus and asks for a context menu without touching the selection. A left
// press on the selection is held back as a possible drag, and the layout is not told of it.
void ResultsPane::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        Q_EMIT contextMenuRequested(id_, event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    if (layout_->OnSelection(p.x(), p.y())) {
        dragPending_ = true;
        dragStart_ = p;
        return;
    }
    layout_->MousePress(p.x(), p.y());
    viewport()->update();
}

// A drag starts only once the pointer has moved at least the platform's drag distance, measured as
// Manhattan length; otherwise moves extend a mouse selection in progress.
void ResultsPane::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (dragPending_) {
        if ((p - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
            dragPending_ = false;
            startDrag();
        }
        return;
    }
    if (layout_->MouseSelecting()) {
        layout_->MouseMove(p.x(), p.y());
        viewport()->update();
    }
}

// selectionChanged is emitted only when MouseRelease reports a possible change.
void ResultsPane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    if (dragPending_) {
        // Pressed on the selection without dragging: an ordinary click.
        dragPending_ = false;
        layout_->MousePress(p.x(), p.y());
    }
    if (!layout_->MouseRelease(p.x(), p.y())) return;
    viewport()->update();
    Q_EMIT selectionChanged(id_, selectedText(), layout_->SelectionOnTranslation());
}

// Only signals; the layout and its selection are left as they are.
void ResultsPane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked(id_);
}

// The drag is parented to the pane and takes ownership of the MIME data; exec runs until the drop
// ends.
void ResultsPane::startDrag() {
    const QString text = selectedText();
    if (text.isEmpty()) return;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setText(text);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

// Keys the layout does not map become Other; the layout alone decides whether a key is consumed.
void ResultsPane::keyPressEvent(QKeyEvent* event) {
    ResultsLayout::Key key = ResultsLayout::Key::Other;
    switch (event->key()) {
    case Qt::Key_Up:
        key = ResultsLayout::Key::Up;
        break;
    case Qt::Key_Down:
        key = ResultsLayout::Key::Down;
        break;
    case Qt::Key_Home:
        key = ResultsLayout::Key::Home;
        break;
    case Qt::Key_End:
        key = ResultsLayout::Key::End;
        break;
    case Qt::Key_PageUp:
        key = ResultsLayout::Key::PageUp;
        break;
    case Qt::Key_PageDown:
        key = ResultsLayout::Key::PageDown;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = ResultsLayout::Key::Enter;
        break;
    case Qt::Key_Left:
        key = ResultsLayout::Key::Left;
        break;
    case Qt::Key_Right:
        key = ResultsLayout::Key::Right;
        break;
    default:
        break;
    }
    const ResultsLayout::KeyResult result = layout_->HandleKey(key);
    if (!result.consumed) {
        // The view takes it to the search box.
        event->ignore();
        return;
    }
    refresh();
    if (result.selectionChanged)
        Q_EMIT selectionChanged(id_, selectedText(), layout_->SelectionOnTranslation());
}

// 120 units of angle delta make one wheel notch, and the remainder keeps partial deltas, so two
// deltas of 60 scroll once. Each notch moves by the system's wheel lines, e.g. three LineUp calls
// for a positive notch with lines = 3.
void ResultsPane::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    const int lines = QApplication::wheelScrollLines();
    while (wheelRemainder_ >= 120) {
        wheelRemainder_ -= 120;
        for (int i = 0; i < lines; ++i)
            layout_->LineUp();
    }
    while (wheelRemainder_ <= -120) {
        wheelRemainder_ += 120;
        for (int i = 0; i < lines; ++i)
            layout_->LineDown();
    }
    refresh();
    event->accept();
}

// Repaints so the focus rectangle is drawn, or erased on focus out.
void ResultsPane::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ResultsPane::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace ov
