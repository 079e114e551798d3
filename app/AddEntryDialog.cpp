/*
 * Validates and adds one dictionary entry: two words, each with a part-of-speech list drawn from a
 * per-language table, or a keyword and its definition when both codes are equal. The two codes are
 * sorted, so the lower one always owns the first row. Add checks each trimmed word for emptiness,
 * entry separators and characters that cannot be stored. It then builds an additions line,
 * converts it to Windows-1252 and hands it to the module, and the dialog ends with kAdded, kFailed
 * or kCancelled.
 */
#include "app/AddEntryDialog.h"

#include "app/DialogParts.h"
#include "app/InterfaceStrings.h"
#include "app/StringIds.h"
#include "engine/Additions.h"
#include "engine/Encoding.h"
#include "platform/Cp1252.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <initializer_list>
#include <span>

namespace ov {

namespace {

// Part-of-speech choices per language, as the entries of each language write them.
struct PartsOfSpeech {
    LanguageCode language;
    // String literals in UTF-8, decoded with fromUtf8 so that items such as [prép.] and [präp.]
    // keep their accents.
    std::initializer_list<const char*> items;
};

// clang-format off
constexpr std::array<PartsOfSpeech, 8> kPartsOfSpeech{{
    {kEnglish,    {"[n.]", "[v.]", "[adj.]", "[adv.]", "[abbr.]", "[conj.]", "[expr.]",
                   "[prep.]", "[pret.]", "[pron.]", "[prov.]"}},
    {kFrench,     {"[n.f.]", "[n.m.]", "[v.]", "[adj.]", "[adv.]", "[abr.]", "[conj.]",
                   "[expr.]", "[prép.]", "[prét.]", "[pron.]", "[prov.]"}},
    {kSpanish,    {"[s.f.]", "[s.m.]", "[v.]", "[a.]", "[adv.]", "[abrev.]", "[conj.]",
                   "[expr.]", "[prep.]", "[pret.]", "[pron.]", "[prov.]"}},
    {kGerman,     {"[f.]", "[m.]", "[n.]", "[v.]", "[adj.]", "[adv.]", "[abbr.]", "[ausdr.]",
                   "[konj.]", "[pret.]", "[präp.]", "[pron.]", "[prov.]"}},
    {kItalian,    {"[s.f.]", "[s.m.]", "[v.]", "[agg.]", "[avv.]", "[abr.]", "[cong.]",
                   "[espr.]", "[prep.]", "[pron.]"}},
    {kPortuguese, {"[n.]", "[n.f.]", "[v.]", "[adj.]", "[adv.]", "[abbr.]", "[expr.]",
                   "[interj.]", "[pref.]", "[sufix]", "[pron.]"}},
    {kNorwegian,  {"[subst. n.]", "[subst. m.]", "[subst. f.]", "[subst. m.,f.]", "[verb]",
                   "[adv.]", "[adj.]", "[prep.]", "[expr.]", "[konj.]"}},
    {kLatin,      {"[n.m.]", "[n.m.,f.]", "[n.f.]", "[n.n.]", "[v.]", "[adv.]", "[adj.]",
                   "[prep.]", "[expr.]", "[conj.]"}},
}};
// clang-format on

// Characters that separate the parts of an entry line: a word holding one would be cut.
constexpr char16_t kSeparators[] = {u'=', u'[', u']'};

// A word is stored with at most this many characters.
constexpr int kMaxWord = 1023;

// Interface strings with a <FIELD> placeholder for the field's label; the last two also take
// <TEXT> for the offending characters.
constexpr int kEmptyField = 18670;
constexpr int kSeparatorInField = 18680;
constexpr int kUnstorableInField = 18690;

} // namespace

// Starts from the first table row, English, and takes any row whose code matches; a code with no
// row keeps the English list.
QStringList partsOfSpeech(LanguageCode code) {
    const PartsOfSpeech* found = &kPartsOfSpeech[0];
    for (const PartsOfSpeech& p : kPartsOfSpeech)
        if (p.language == code) found = &p;
    QStringList items;
    for (const char* item : found->items)
        items << QString::fromUtf8(item);
    return items;
}

// With (cat, [n.], chat, [n.m.]) this gives cat [n.] = chat [n.m.] and a line feed; for a
// definitions pair the empty second part leaves a space before the line feed.
QString additionsLine(const QString& first, const QString& firstPart, const QString& second,
                      const QString& secondPart) {
    return first + u' ' + firstPart + QStringLiteral(" = ") + second + u' ' + secondPart + u'\n';
}

// Sorting the codes makes (b, a) build the same dialog as (a, b).
AddEntryDialog::AddEntryDialog(const InterfaceStrings& strings, LanguageModule* module,
                               LanguageCode a, LanguageCode b, QWidget* parent)
    : QDialog(parent), strings_(strings), module_(module), lower_(std::min(a, b)),
      higher_(std::max(a, b)) {
    setObjectName(QStringLiteral("518"));
    setWindowTitle(strings.loadInterfaceString(13700));

    auto named = [](QWidget* w, int id) {
        w->setObjectName(QString::number(id));
        return w;
    };
    firstLabel_ = new QLabel(this);
    secondLabel_ = new QLabel(this);
    firstEdit_ = new QLineEdit(this);
    secondEdit_ = new QLineEdit(this);
    firstParts_ = new QComboBox(this);
    secondParts_ = new QComboBox(this);
    named(firstLabel_, 1530);
    named(secondLabel_, 1531);
    named(firstEdit_, 1532);
    named(secondEdit_, 1533);
    named(firstParts_, 1536);
    named(secondParts_, 1537);
    // Caps typing at kMaxWord (1023) characters, the most a stored word may hold.
    for (QLineEdit* edit : {firstEdit_, secondEdit_})
        edit->setMaxLength(kMaxWord);
    firstLabel_->setBuddy(firstEdit_);
    secondLabel_->setBuddy(secondEdit_);

    // A definitions pair has one language: the second row holds the definition, whose
    // part-of-speech list stays empty and hidden.
    if (isDefinitions()) {
        firstLabel_->setText(strings.loadInterfaceString(13800));
        secondLabel_->setText(strings.loadInterfaceString(13810));
        firstParts_->addItems(partsOfSpeech(lower_));
        secondParts_->hide();
    } else {
        firstLabel_->setText(strings.localizedLanguageName(lower_));
        secondLabel_->setText(strings.localizedLanguageName(higher_));
        firstParts_->addItems(partsOfSpeech(lower_));
        secondParts_->addItems(partsOfSpeech(higher_));
    }
    firstParts_->setCurrentIndex(0);
    secondParts_->setCurrentIndex(0);
    // Row by row: a word, then its part of speech.
    setTabOrder(firstEdit_, firstParts_);
    setTabOrder(firstParts_, secondEdit_);
    setTabOrder(secondEdit_, secondParts_);

    add_ = new QPushButton(strings.loadInterfaceString(13730), this);
    add_->setObjectName(QStringLiteral("1"));
    add_->setDefault(true);
    cancel_ = new QPushButton(strings.loadInterfaceString(str::kCancel), this);
    cancel_->setObjectName(QStringLiteral("2"));
    connect(add_, &QPushButton::clicked, this, &AddEntryDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, [this] { done(kCancelled); });

    const int unit = fontMetrics().averageCharWidth();
    firstEdit_->setMinimumWidth(unit * 40);
    auto* grid = new QGridLayout;
    grid->addWidget(firstLabel_, 0, 0);
    grid->addWidget(firstEdit_, 0, 1);
    grid->addWidget(firstParts_, 0, 2);
    grid->addWidget(secondLabel_, 1, 0);
    grid->addWidget(secondEdit_, 1, 1);
    grid->addWidget(secondParts_, 1, 2);
    grid->setColumnStretch(1, 1);
    layOutDialog(this, grid, {add_, cancel_});

    messages_ = [this](const QString& text) { showMessage(this, strings_, text); };
    firstEdit_->setFocus();
}

QString AddEntryDialog::firstWord() const {
    return firstEdit_->text().trimmed();
}

QString AddEntryDialog::secondWord() const {
    return secondEdit_->text().trimmed();
}

// The higher code of a two-language pair gives the second word; the lower code, a definitions pair
// or a code outside the pair gives the first.
QString AddEntryDialog::wordOf(LanguageCode language) const {
    return language == higher_ && !isDefinitions() ? secondWord() : firstWord();
}

// Checks in order: empty text; then the first separator found in the order =, [, ]; then every
// character that is a surrogate half, has no Windows-1252 mapping or is a control character below
// 0x20, each listed once. For a[b=c only = is reported, even though [ comes first in the text, and
// a tab typed twice is listed once.
QString AddEntryDialog::fieldProblem(const QString& field, const QString& text) const {
    auto message = [&](int id) {
        QString m = strings_.loadInterfaceString(id);
        return m.replace(QStringLiteral("<FIELD>"), field);
    };
    if (text.isEmpty()) return message(kEmptyField);
    for (const char16_t separator : kSeparators) {
        if (text.contains(QChar(separator)))
            return message(kSeparatorInField).replace(QStringLiteral("<TEXT>"), QChar(separator));
    }
    QString unstorable;
    for (const QChar ch : text) {
        if (ch.isSurrogate() || CodePointToCp1252(ch.unicode()) < 0 || ch.unicode() < 0x20) {
            if (!unstorable.contains(ch)) unstorable += ch;
        }
    }
    if (!unstorable.isEmpty())
        return message(kUnstorableInField).replace(QStringLiteral("<TEXT>"), unstorable);
    return {};
}

// The first field's problem wins, so the user fixes one field at a time.
QString AddEntryDialog::problem() const {
    if (QString p = fieldProblem(firstLabel_->text(), firstWord()); !p.isEmpty()) return p;
    return fieldProblem(secondLabel_->text(), secondWord());
}

QString AddEntryDialog::line() const {
    return additionsLine(firstWord(), firstParts_->currentText(), secondWord(),
                         isDefinitions() ? QString() : secondParts_->currentText());
}

void AddEntryDialog::accept() {
    if (const QString p = problem(); !p.isEmpty()) {
        if (messages_) messages_(p);
        // Rechecks the first word alone: if it passes, the problem came from the second field.
        QLineEdit* wrong =
            fieldProblem(QString(), firstWord()).isEmpty() ? secondEdit_ : firstEdit_;
        wrong->setFocus();
        wrong->selectAll();
        return;
    }
    // Checked after validation, so a null module still shows field problems before failing.
    if (!module_) {
        done(kFailed);
        return;
    }
    // fieldProblem has already ruled out words with characters that have no Windows-1252 mapping.
    const std::string bytes = toCp1252(line());
    done(AddEntryLine(*module_, bytes) ? kAdded : kFailed);
}

} // namespace ov
