/*
 * Builds the internet examples dialog and the address it opens. The free functions turn a language
 * code into a web language code, percent-encode a field and fill the address template. The
 * dialog's address() reads the template from the string table and the fields from its controls.
 * search() checks that the result is an http or https address, then hands it to the opener and
 * accepts the dialog.
 */
#include "app/InternetExamplesDialog.h"

#include "app/InterfaceStrings.h"
#include "app/StringIds.h"
#include "platform/Cp1252.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QtDebug>

namespace ov {

namespace {

// Indexed by language code; webLanguageCode() sends codes above kLastLanguage to entry 0.
constexpr const char* kWebCodes[] = {"en", "en", "fr", "es", "de", "it", "pt", "no", "en"};

// Each label gets its number as object name and plain-text format, so a table string is shown
// literally and never as rich text.
QLabel* namedLabel(QWidget* parent, int id, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The bytes that encodeQueryField() leaves unescaped; every other byte is percent-encoded.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

} // namespace

// Codes above kLastLanguage fall back to entry 0.
QString webLanguageCode(LanguageCode code) {
    return QLatin1String(code <= kLastLanguage ? kWebCodes[code] : kWebCodes[0]);
}

// Works on bytes, so each non-ASCII character becomes one Windows-1252 byte: "a b&é" gives the
// bytes a, space, b, 0x26, 0xE9 and so "a+b%26%E9". The reserve covers the worst case of three
// characters per byte.
QString encodeQueryField(const QString& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string bytes = toCp1252(text);
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()) * 3);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            out += u'+';
        } else if (isUnreserved(c)) {
            out += QLatin1Char(static_cast<char>(c));
        } else {
            // Upper-case hex digits, high nibble first.
            out += u'%';
            out += QLatin1Char(kHex[c >> 4]);
            out += QLatin1Char(kHex[c & 0xF]);
        }
    }
    return out;
}

QString examplesSearchAddress(const QString& addressTemplate, LanguageCode interfaceLanguage,
                              const QString& expression, const QString& context,
                              LanguageCode language) {
    // The language placeholders go first, and each is filled with a plain two-letter code. Every
    // occurrence of a placeholder is replaced; a template without that placeholder passes through
    // unchanged.
    QString address = addressTemplate;
    address.replace(QStringLiteral("<ILANG>"), webLanguageCode(interfaceLanguage));
    address.replace(QStringLiteral("<SLANG>"), webLanguageCode(language));
    // An encoded field holds no "<": a placeholder typed into the expression stays text.
    address.replace(QStringLiteral("<SEARCHSTRING>"), encodeQueryField(expression));
    address.replace(QStringLiteral("<CONTEXT>"), encodeQueryField(context));
    return address;
}

InternetExamplesDialog::InternetExamplesDialog(const InterfaceStrings& strings,
                                               AddressOpener opener, QWidget* parent)
    : QDialog(parent), strings_(strings), opener_(std::move(opener)) {
    // The window and its controls are named by number, so each can be found by object name.
    setObjectName(QStringLiteral("568"));
    setWindowTitle(strings.loadInterfaceString(12400));

    QLabel* heading = namedLabel(this, 1617, strings.loadInterfaceString(12410));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    QLabel* explanation = namedLabel(this, 1618, strings.loadInterfaceString(12420));
    explanation->setWordWrap(true);

    expression_ = new QLineEdit(this);
    expression_->setObjectName(QStringLiteral("1615"));
    context_ = new QLineEdit(this);
    context_->setObjectName(QStringLiteral("1616"));
    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("1621"));
    // Each item carries its code as data, which address() reads back. Index 0 is kEnglish, the
    // default search language.
    for (LanguageCode code = kEnglish; code <= kLastLanguage; ++code)
        language_->addItem(strings.localizedLanguageName(code), QVariant::fromValue(int(code)));
    language_->setCurrentIndex(0);

    auto* fields = new QGridLayout;
    fields->addWidget(namedLabel(this, 1619, strings.loadInterfaceString(12430)), 0, 0);
    fields->addWidget(expression_, 0, 1);
    fields->addWidget(namedLabel(this, 1620, strings.loadInterfaceString(12440)), 1, 0);
    fields->addWidget(context_, 1, 1);
    fields->addWidget(namedLabel(this, 1622, strings.loadInterfaceString(12450)), 2, 0);
    fields->addWidget(language_, 2, 1, Qt::AlignLeft);
    fields->setColumnStretch(1, 1);

    QLabel* adviceLabel = namedLabel(this, 1624, strings.loadInterfaceString(12470));
    adviceLabel->setFont(bold);
    QLabel* advice = namedLabel(this, 1625, strings.loadInterfaceString(12480));
    advice->setWordWrap(true);

    // Being the default button, it runs the search when Enter is pressed in either field.
    search_ = new QPushButton(strings.loadInterfaceString(12460), this);
    search_->setObjectName(QStringLiteral("1623"));
    search_->setDefault(true);
    connect(search_, &QPushButton::clicked, this, &InternetExamplesDialog::search);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(search_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(explanation);
    layout->addSpacing(6);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addWidget(adviceLabel);
    layout->addWidget(advice);
    layout->addLayout(buttonRow);
    // Wide enough for about 64 characters of the dialog's font.
    setMinimumWidth(fontMetrics().averageCharWidth() * 64);
    expression_->setFocus();
}

QString InternetExamplesDialog::address() const {
    // raw() takes the template under its exact id, so every interface language uses the same
    // template; only <ILANG> reflects the interface language.
    return examplesSearchAddress(strings_.raw(str::kExamplesSearchAddress),
                                 strings_.interfaceLanguage(), expression_->text(),
                                 context_->text(),
                                 static_cast<LanguageCode>(language_->currentData().toInt()));
}

void InternetExamplesDialog::search() {
    const QString target = address();
    // StrictMode makes QUrl reject characters it would otherwise tolerate, so isValid() fails for
    // such an address.
    const QUrl url(target, QUrl::StrictMode);
    // The address is a setting: only a web address is handed to the desktop.
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        qWarning("The examples search address is not a web address: %s", qPrintable(target));
        return;
    }
    // The dialog closes even with no opener, and the opener's return value does not keep it open.
    if (opener_) opener_(target);
    accept();
}

} // namespace ov
