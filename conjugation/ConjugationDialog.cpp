/*
 * Builds the conjugation window and fills it from the conjugation request functions. The
 * constructor creates the widgets, lists the languages the caller's test accepts, lays everything
 * out in dialog units of the window font and then runs refreshConjugation once for the word it was
 * given. refreshConjugation opens a conjugator to label up to fifteen tense buttons and releases
 * it. It then calls showTense, which opens a second conjugator for the checked tense's lines and
 * the other forms. Choosing Norwegian or Latin opens a help topic instead of conjugating.
 * createConjugator records in lastPath_ the path each action reads.
 */
#include "conjugation/ConjugationDialog.h"

#include "app/DialogParts.h"
#include "app/InterfaceStrings.h"
#include "app/StringIds.h"
#include "conjugation/ConjugationRequest.h"
#include "conjugation/ConjugatorFactory.h"
#include "platform/Cp1252.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ov {

namespace {

// Interface string ids, loaded through strings_ like the str:: ids.
constexpr int kVerbCaption = 14300;
constexpr int kLanguageCaption = 14310;
constexpr int kNoSuchVerb = 14290;
constexpr int kNoConjugationFile = 14360;

// The template's size and tab stops, in dialog units.
constexpr int kWidthUnits = 357;
constexpr int kHeightUnits = 210;
constexpr int kTenseTabUnits = 56;
constexpr int kOtherFormsTabUnits = 24;
// Spacing and margins for the layouts, used directly as pixels and not converted through
// DialogUnits.
constexpr int kMargin = 6;

// Dialog units of a font: a quarter of its average character width across, an eighth of
// its height down.
struct DialogUnits {
    explicit DialogUnits(const QFont& font) {
        const QFontMetricsF metrics(font);
        const QString letters =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // The average advance over the 52 ASCII letters; a font whose letters total 364 px gives
        // baseX 7.
        baseX = metrics.horizontalAdvance(letters) / letters.size();
        baseY = metrics.height();
    }
    // With baseX 7, x(357) is lround(624.75) = 625 px; with baseY 16, y(210) is 420 px.
    int x(int units) const { return int(std::lround(units * baseX / 4)); }
    int y(int units) const { return int(std::lround(units * baseY / 8)); }
    double baseX;
    double baseY;
};

} // namespace

ConjugationDialog::ConjugationDialog(LanguageCode language, const QString& word,
                                     std::optional<QFont> font, const InterfaceStrings& strings,
                                     QString dataFolder, LanguageTest hasModuleForLanguage,
                                     TopicOpener openTopic, QWidget* parent)
    : QDialog(parent), strings_(strings), dataFolder_(std::move(dataFolder)),
      openTopic_(std::move(openTopic)) {
    setObjectName(QStringLiteral("543"));
    // Modal for the main window only: the help window it opens for Norwegian and Latin stays
    // usable beside it.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(strings_.loadInterfaceString(str::kConjugationLabel));

    verbCaption_ = new QLabel(strings_.loadInterfaceString(kVerbCaption), this);
    verbCaption_->setObjectName(QStringLiteral("1567"));
    verb_ = new QLineEdit(word, this);
    verb_->setObjectName(QStringLiteral("1563"));
    verbCaption_->setBuddy(verb_);
    go_ = new QPushButton(strings_.loadInterfaceString(str::kGoLabel), this);
    go_->setObjectName(QStringLiteral("1"));
    go_->setDefault(true);
    languageCaption_ = new QLabel(strings_.loadInterfaceString(kLanguageCaption), this);
    languageCaption_->setObjectName(QStringLiteral("1568"));
    languages_ = new QComboBox(this);
    languages_->setObjectName(QStringLiteral("1564"));
    languageCaption_->setBuddy(languages_);

    std::vector<LanguageCode> codes;
    // Only languages the test accepts are listed; a null test leaves the list empty.
    for (LanguageCode code = kEnglish; code <= kLatin; ++code)
        if (hasModuleForLanguage && hasModuleForLanguage(code)) codes.push_back(code);
    fillLanguageList(languages_, strings_, codes);
    // When the language is not in the list, findData gives -1 and no item is selected, so
    // language() answers 0.
    languages_->setCurrentIndex(languages_->findData(QVariant::fromValue(int(language))));

    // Both panes are read-only, and Tab moves focus out of them instead of inserting a tab.
    for (QPlainTextEdit** pane : {&left_, &right_}) {
        *pane = new QPlainTextEdit(this);
        (*pane)->setReadOnly(true);
        (*pane)->setTabChangesFocus(true);
        (*pane)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    left_->setObjectName(QStringLiteral("1565"));
    right_->setObjectName(QStringLiteral("1566"));

    tenseGroup_ = new QGroupBox(this);
    tenseGroup_->setObjectName(QStringLiteral("1569"));
    tenseButtons_ = new QButtonGroup(this);
    for (int i = 0; i < kTenseButtons; ++i) {
        auto* button = new QRadioButton(tenseGroup_);
        // Each button's object name is the same number as its id in tenseButtons_,
        // kFirstTenseButton + i.
        button->setObjectName(QString::number(kFirstTenseButton + i));
        // The group keeps its size while a verb has fewer tenses or none.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        // Buttons start hidden; refreshConjugation shows those the verb's language has.
        button->hide();
        tenseButtons_->addButton(button, kFirstTenseButton + i);
        tenses_[std::size_t(i)] = button;
    }

    layOut(font);
    setTabStops();

    // activated fires only on a user's choice, so the setCurrentIndex above does not reach
    // onLanguageChosen.
    connect(go_, &QPushButton::clicked, this, &ConjugationDialog::refreshConjugation);
    connect(tenseButtons_, &QButtonGroup::idClicked, this, &ConjugationDialog::showTense);
    connect(languages_, &QComboBox::activated, this, &ConjugationDialog::onLanguageChosen);

    verb_->setFocus();
    verb_->selectAll();
    // Fills the panes for the word passed in, as if Go had been pressed.
    refreshConjugation();
}

ConjugationDialog::~ConjugationDialog() = default;

void ConjugationDialog::layOut(const std::optional<QFont>& font) {
    if (font) {
        for (QWidget* w : std::initializer_list<QWidget*>{verb_, languages_, left_, right_})
            w->setFont(*font);
        // One text line of the font, with the field's frame.
        const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, verb_);
        // Font height plus both frame edges plus 4; a 20 px font with a 1 px frame gives 24. The
        // max below never lets a field go smaller than the style's own size hint.
        const int line = QFontMetrics(*font).height() + 2 * edge + 4;
        verb_->setFixedHeight(std::max(line, verb_->sizeHint().height()));
        languages_->setFixedHeight(std::max(line, languages_->sizeHint().height()));
    }

    auto* top = new QHBoxLayout;
    top->setSpacing(kMargin);
    top->addWidget(verbCaption_);
    // The verb field takes three shares of the spare width to the language list's two.
    top->addWidget(verb_, 3);
    top->addWidget(go_);
    top->addSpacing(kMargin);
    top->addWidget(languageCaption_);
    top->addWidget(languages_, 2);

    auto* panes = new QHBoxLayout;
    panes->setSpacing(kMargin);
    panes->addWidget(left_, 3);
    panes->addWidget(right_, 2);

    // Three columns of five, filled column by column.
    auto* grid = new QGridLayout(tenseGroup_);
    for (int i = 0; i < kTenseButtons; ++i)
        grid->addWidget(tenses_[std::size_t(i)], i % 5, i / 5);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addLayout(top);
    layout->addLayout(panes, 1);
    layout->addWidget(tenseGroup_);

    // The window size follows the dialog's own font, not the results font given to the fields and
    // panes.
    const DialogUnits units(this->font());
    resize(units.x(kWidthUnits), units.y(kHeightUnits));
}

void ConjugationDialog::setTabStops() {
    const DialogUnits units(this->font());
    left_->setTabStopDistance(units.x(kTenseTabUnits));
    right_->setTabStopDistance(units.x(kOtherFormsTabUnits));
}

LanguageCode ConjugationDialog::language() const {
    const QVariant data = languages_->currentData();
    // The list's item data holds the language code as an int.
    return data.isValid() ? static_cast<LanguageCode>(data.toInt()) : LanguageCode(0);
}

ConjugationDialog::Opened ConjugationDialog::createConjugator() {
    const LanguageCode lang = language();
    QString relative = strings_.raw(str::kConjugatorFile);
    // The path template comes from the interface strings, with <FILE> replaced by the language's
    // file name.
    relative.replace(QStringLiteral("<FILE>"), QString::fromStdString(ConjugationFileName(lang)));
    // Set before opening, so a failure message can name the folder that was tried.
    lastPath_ = dataFolder_ + u'/' + relative;

    OpenedConjugator opened =
        OpenConjugator(lang, QFile::encodeName(lastPath_).toStdString(), toCp1252(verb_->text()));
    Opened out;
    out.conjugator = std::move(opened.conjugator);
    out.error = opened.error;
    out.fileName = QString::fromStdString(opened.fileName);
    return out;
}

void ConjugationDialog::refreshConjugation() {
    Opened opened = createConjugator();
    // Empty verb: both panes end up empty. kConjNoVerb: the no-such-verb message. Any other error,
    // including a language without a conjugator, whose fileName is then empty: the missing-file
    // message with its placeholders filled.
    if (!opened.conjugator) {
        QString text;
        if (!verb_->text().isEmpty() && opened.error == kConjNoVerb) {
            text = strings_.loadInterfaceString(kNoSuchVerb);
        } else if (!verb_->text().isEmpty()) {
            // Names the folder that is really read, where the file belongs.
            text = strings_.loadInterfaceString(kNoConjugationFile);
            text.replace(QStringLiteral("<FILE>"), opened.fileName);
            text.replace(QStringLiteral("<FOLDER>"),
                         QDir::toNativeSeparators(QFileInfo(lastPath_).absolutePath()));
            text.replace(QStringLiteral("<ADDRESS>"), strings_.raw(str::kResourcesAddress));
        }
        left_->setPlainText(text);
        right_->clear();
        for (QRadioButton* button : tenses_)
            button->hide();
        return;
    }

    left_->clear();
    const LanguageCode lang = language();
    const int count = opened.conjugator->TenseCount();
    for (int i = 0; i < kTenseButtons; ++i) {
        QRadioButton* button = tenses_[std::size_t(i)];
        // Button i stands for tense i + 2, so a TenseCount of 6 shows buttons 0-4 and hides the
        // rest.
        const int tense = i + 2;
        if (tense <= count) {
            QString name = fromCp1252(TenseLabel(*opened.conjugator, lang, tense));
            // A single & would mark a mnemonic in the button text; doubling it shows it literally.
            button->setText(name.replace(u'&', QStringLiteral("&&")));
            button->show();
        } else {
            button->hide();
        }
    }
    // This conjugator is released before showTense opens its own, so only one image is loaded at a
    // time.
    opened.conjugator->FreeData();
    opened.conjugator.reset();
    tenses_[0]->setChecked(true);
    showTense();
}

void ConjugationDialog::showTense() {
    Opened opened = createConjugator();
    if (!opened.conjugator) return;
    const int checked = tenseButtons_->checkedId();
    // No checked button reads as tense 2; otherwise id 1592 gives tense 2 and id 1606 gives tense
    // 16.
    const int tense = checked < 0 ? 2 : checked - (kFirstTenseButton - 2);
    const LanguageCode lang = language();

    QString text;
    qreal widestLabel = 0;
    const QFontMetricsF metrics(left_->font());
    // Each person becomes a line of label, tab and form, and the widest label is measured in the
    // pane's font.
    for (const PersonLine& line : TenseLines(*opened.conjugator, tense)) {
        const QString label = fromCp1252(line.label);
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(label));
        text += label + u'\t' + fromCp1252(line.form) + u'\n';
    }
    // A label wider than the tab stop would push its form to the next stop, out of line
    // with the others (a large results font, a long label).
    const DialogUnits units(font());
    left_->setTabStopDistance(
        std::max<qreal>(units.x(kTenseTabUnits), widestLabel + metrics.horizontalAdvance(u' ')));
    left_->setPlainText(text);
    // The other forms are labelled in the selected language and pass through paneText like the
    // Windows display.
    right_->setPlainText(paneText(OtherFormsText(*opened.conjugator, lang)));
    opened.conjugator->FreeData();
}

QString ConjugationDialog::paneText(const std::string& display) {
    std::string expanded;
    for (char c : display) {
        if (expanded.size() >= kMaxPaneText) break;
        // Each line feed becomes CR LF before the cut, so it counts as two characters against
        // kMaxPaneText.
        if (c == '\n') expanded += '\r';
        // Checked again, so the CR just added can take the last place while its LF is dropped.
        if (expanded.size() >= kMaxPaneText) break;
        expanded += c;
    }
    expanded.resize(std::min(expanded.size(), kMaxPaneText));
    // The cut counts Windows-1252 bytes; the conversion to QString happens after it.
    QString text = fromCp1252(expanded);
    // For example "a\nb" becomes "a\r\nb" (4 characters) and then "a\nb" again.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A cut between CR and LF leaves a CR alone.
    if (text.endsWith(u'\r')) text.chop(1);
    return text;
}

void ConjugationDialog::onLanguageChosen() {
    const LanguageCode lang = language();
    // These two languages only open their models help topic; the panes keep what they showed
    // before.
    if (lang == kNorwegian || lang == kLatin) {
        if (openTopic_)
            openTopic_(strings_.raw(lang == kNorwegian ? str::kNorwegianModelsTopic
                                                       : str::kLatinModelsTopic));
        return;
    }
    refreshConjugation();
}

} // namespace ov
