/*
 * Shows a typed number as words while it is typed, in a language picked from a list. The
 * constructor builds the widgets, fills the list with the languages from kEnglish to kPortuguese
 * that the test accepts, and selects the initial language. Only then does it connect the edits, so
 * the result stays empty until the first change. Each change of text or language calls respell,
 * which keeps only the digits, spells them with spellNumber and shows the Windows-1252 words as
 * Unicode. Enter closes the dialog as accepted.
 */
#include "numbers/TranslateNumbersDialog.h"

#include "app/DialogParts.h"
#include "app/InterfaceStrings.h"
#include "engine/Encoding.h"
#include "numbers/NumberSpeller.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <vector>

namespace ov {

namespace {

constexpr int kCaption = 13600;
constexpr int kLabel = 13610;
constexpr int kHint = 13640;

} // namespace

TranslateNumbersDialog::TranslateNumbersDialog(LanguageCode initialLanguage,
                                               const InterfaceStrings& strings,
                                               LanguageTest hasModuleForLanguage, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("517"));
    setWindowTitle(strings.loadInterfaceString(kCaption));

    label_ = new QLabel(strings.loadInterfaceString(kLabel), this);
    label_->setObjectName(QStringLiteral("1525"));
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    input_ = new QLineEdit(this);
    input_->setObjectName(QStringLiteral("1522"));
    // With at most 24 characters, the digits stay far below kMaxSpelledDigits, so spellNumber
    // never refuses them for length.
    input_->setMaxLength(kMaxInput);

    languages_ = new QComboBox(this);
    languages_->setObjectName(QStringLiteral("1588"));
    // Only the six languages that have number words.
    std::vector<LanguageCode> codes;
    for (LanguageCode code = kEnglish; code <= kPortuguese; ++code)
        if (hasModuleForLanguage && hasModuleForLanguage(code)) codes.push_back(code);
    fillLanguageList(languages_, strings, codes);
    // When the initial language is not in the list, findData gives -1 and nothing is selected, so
    // language() returns 0.
    languages_->setCurrentIndex(languages_->findData(QVariant::fromValue(int(initialLanguage))));

    result_ = new QPlainTextEdit(this);
    result_->setObjectName(QStringLiteral("1523"));
    result_->setReadOnly(true);
    result_->setTabChangesFocus(true);
    result_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    hint_ = new QLabel(strings.loadInterfaceString(kHint), this);
    hint_->setObjectName(QStringLiteral("1528"));
    hint_->setWordWrap(true);

    // The template's arrangement: label and language on the left, the number and its words
    // on the right, the hint across the bottom.
    const int unit = fontMetrics().averageCharWidth();
    // Sizes are counted in average character widths: 17 for the left column and 40 for the right.
    // The result box is four lines high plus 8 pixels.
    label_->setFixedWidth(unit * 17);
    languages_->setFixedWidth(unit * 17);
    input_->setFixedWidth(unit * 40);
    result_->setFixedSize(unit * 40, fontMetrics().lineSpacing() * 4 + 8);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label_, 0, 0);
    layout->addWidget(input_, 0, 1, Qt::AlignTop);
    layout->addWidget(languages_, 1, 0, Qt::AlignTop);
    layout->addWidget(result_, 1, 1);
    layout->addWidget(hint_, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    // A fixed size, as the template has; the wrapped texts get the height they need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This is connected after the list was filled and selected, so building the dialog does not
    // spell anything.
    connect(input_, &QLineEdit::textChanged, this, &TranslateNumbersDialog::respell);
    connect(languages_, &QComboBox::currentIndexChanged, this, &TranslateNumbersDialog::respell);
    input_->setFocus();
}

LanguageCode TranslateNumbersDialog::language() const {
    const QVariant data = languages_->currentData();
    // With no selection currentData is invalid, which is why the fallback is needed.
    return data.isValid() ? static_cast<LanguageCode>(data.toInt()) : LanguageCode(0);
}

QString TranslateNumbersDialog::digitsOf(const QString& text) {
    QString digits;
    for (const QChar ch : text)
        if (ch >= u'0' && ch <= u'9') digits += ch;
    return digits;
}

void TranslateNumbersDialog::respell() {
    // digitsOf leaves only ASCII digits, so the UTF-8 from toStdString is the same as the bytes
    // spellNumber expects. For example, "1 234 kr" becomes "1234".
    const std::string digits = digitsOf(input_->text()).toStdString();
    // spellNumber returns Windows-1252. Converting it to UTF-8 first keeps accented letters intact
    // through fromStdString.
    result_->setPlainText(QString::fromStdString(Cp1252ToUtf8(spellNumber(digits, language()))));
}

void TranslateNumbersDialog::keyPressEvent(QKeyEvent* event) {
    // There is no button of its own: Enter closes the window like Esc.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    // Esc and every other key go to QDialog, which rejects on Esc.
    QDialog::keyPressEvent(event);
}

} // namespace ov
