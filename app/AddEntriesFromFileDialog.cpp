/*
 * Builds the import dialog: a path field with a Browse button, and two language lists joined by an
 * equals sign, laid out in a grid over Add and Cancel. The language members start from the preset
 * codes and then follow the lists' current items. Browse fills the path field through a
 * replaceable chooser. Add checks the resolved path before ending the dialog with kAdd, and its
 * failures go to a replaceable message sink.
 */
#include "app/AddEntriesFromFileDialog.h"

#include "app/DialogParts.h"
#include "app/InterfaceStrings.h"
#include "app/StringIds.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ov {

namespace {

// Interface string with a <FILE> placeholder, filled with the path that could not be used.
constexpr int kUnreadableFile = 18640;

// Adds one entry per code from kEnglish to kLastLanguage, each carrying its code as item data; the
// preset is selected by that data, so it has to be a code in that span.
QComboBox* languageList(QWidget* parent, int id, const InterfaceStrings& strings,
                        LanguageCode preset) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::number(id));
    for (LanguageCode code = kEnglish; code <= kLastLanguage; ++code)
        list->addItem(strings.localizedLanguageName(code), QVariant::fromValue(int(code)));
    list->setCurrentIndex(list->findData(QVariant::fromValue(int(preset))));
    return list;
}

// Maps 0, or any code past kLastLanguage, to English, so that languageList always finds the preset
// among its items.
LanguageCode presetCode(LanguageCode code) {
    return code == 0 || code > kLastLanguage ? LanguageCode(kEnglish) : code;
}

} // namespace

AddEntriesFromFileDialog::AddEntriesFromFileDialog(const InterfaceStrings& strings,
                                                   LanguageCode first, LanguageCode second,
                                                   const QString& programFolder, QWidget* parent)
    : QDialog(parent), strings_(strings), programFolder_(programFolder),
      firstLanguage_(presetCode(first)), secondLanguage_(presetCode(second)) {
    setObjectName(QStringLiteral("570"));
    setWindowTitle(strings.loadInterfaceString(12630));

    auto* fileLabel = new QLabel(strings.loadInterfaceString(12600), this);
    fileLabel->setObjectName(QStringLiteral("file-label"));
    path_ = new QLineEdit(this);
    path_->setObjectName(QStringLiteral("1626"));
    fileLabel->setBuddy(path_);
    browse_ = new QPushButton(strings.loadInterfaceString(12610), this);
    browse_->setObjectName(QStringLiteral("browse"));
    // Off, so that Enter typed while Browse has the focus still presses Add, the default button.
    browse_->setAutoDefault(false);

    auto* formatLabel = new QLabel(strings.loadInterfaceString(12620), this);
    formatLabel->setObjectName(QStringLiteral("format-label"));
    first_ = languageList(this, 1629, strings, firstLanguage_);
    second_ = languageList(this, 1628, strings, secondLanguage_);
    auto* equals = new QLabel(QStringLiteral(" = "), this);
    equals->setObjectName(QStringLiteral("equals"));

    add_ = new QPushButton(strings.loadInterfaceString(13730), this);
    add_->setObjectName(QStringLiteral("1"));
    add_->setDefault(true);
    cancel_ = new QPushButton(strings.loadInterfaceString(str::kCancel), this);
    cancel_->setObjectName(QStringLiteral("2"));
    cancel_->setAutoDefault(false);

    connect(browse_, &QPushButton::clicked, this, &AddEntriesFromFileDialog::browse);
    connect(add_, &QPushButton::clicked, this, &AddEntriesFromFileDialog::accept);
    // Cancel ends with kCancel (2) rather than reject's 0, matching the result Browse gives when
    // its chooser is cancelled.
    connect(cancel_, &QPushButton::clicked, this, [this] { done(kCancel); });
    // The lists were preset before these connections, so the members keep their initializer values
    // until the user picks another item.
    connect(first_, &QComboBox::currentIndexChanged, this,
            [this] { firstLanguage_ = static_cast<LanguageCode>(first_->currentData().toInt()); });
    connect(second_, &QComboBox::currentIndexChanged, this, [this] {
        secondLanguage_ = static_cast<LanguageCode>(second_->currentData().toInt());
    });

    path_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    auto* grid = new QGridLayout;
    grid->addWidget(fileLabel, 0, 0);
    grid->addWidget(path_, 0, 1);
    grid->addWidget(browse_, 0, 2);
    grid->addWidget(formatLabel, 1, 0);
    auto* format = new QHBoxLayout;
    format->addWidget(first_);
    format->addWidget(equals);
    format->addWidget(second_);
    format->addStretch();
    grid->addLayout(format, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    layOutDialog(this, grid, {add_, cancel_});

    chooser_ = [](QWidget* parent, const QString& title, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, title, folder);
    };
    messages_ = [this](const QString& text) { showMessage(this, strings_, text); };
    path_->setFocus();
}

// Resolves a relative path against the program folder and tidies it: with folder /opt/ov, typed
// ../lists/a.txt gives /opt/lists/a.txt. An absolute path stays where it points, and a blank field
// gives an empty string.
QString AddEntriesFromFileDialog::path() const {
    const QString typed = path_->text().trimmed();
    if (typed.isEmpty()) return {};
    return QDir::cleanPath(
        QDir(programFolder_).absoluteFilePath(QDir::fromNativeSeparators(typed)));
}

void AddEntriesFromFileDialog::browse() {
    // Without a chooser the result is empty, which cancels the whole dialog below.
    const QString chosen =
        chooser_ ? chooser_(this, strings_.loadInterfaceString(12600) + QStringLiteral("..."),
                            programFolder_)
                 : QString();
    if (chosen.isEmpty()) {
        done(kCancel);
        return;
    }
    path_->setText(QDir::toNativeSeparators(chosen));
}

void AddEntriesFromFileDialog::accept() {
    // Only a readable regular file: a folder, a device or a pipe would fail or never end.
    const QString file = path();
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || !info.isReadable()) {
        QString text = strings_.loadInterfaceString(kUnreadableFile);
        // An empty resolved path means the field was blank, so its raw text stands in for <FILE>.
        text.replace(QStringLiteral("<FILE>"), file.isEmpty() ? path_->text() : file);
        if (messages_) messages_(text);
        path_->setFocus();
        path_->selectAll();
        return;
    }
    done(kAdd);
}

} // namespace ov
