/*
 * Adapts the installer's questions and progress reports to Qt dialogs and hosts the installer
 * program. run builds the application, the platform services and this window set, hands them to
 * Installer and waits for Run to finish. During Run, Installer calls back into the choice,
 * progress and Message methods on the same thread. The progress window and the Qt translator are
 * the only state kept between those calls.
 */
#include "setup/install/InstallerWindows.h"

#include "platform/SetupEnvironment.h"
#include "setup/install/LanguageDialog.h"
#include "setup/install/LocationDialog.h"
#include "setup/install/ProgressDialog.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QtDebug>

namespace ov {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Language 2 maps to kSuffixes[1], "fr", and 3 to 6 map to the next four entries. Any other value,
// including 1, gives an empty string, so no translator is loaded.
QString qtLanguageSuffix(int language) {
    static const char* const kSuffixes[] = {"", "fr", "es", "de", "it", "pt"};
    return language >= 2 && language <= 6 ? QLatin1String(kSuffixes[language - 1]) : QString();
}

InstallerWindows::InstallerWindows() = default;

InstallerWindows::~InstallerWindows() = default;

std::optional<int> InstallerWindows::ChooseLanguage(const LanguageChoice& choice) {
    QStringList names;
    for (const std::string& name : choice.names)
        names << qs(name);
    LanguageDialog dialog(qs(choice.explanation), qs(choice.sizeText), names);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selected();
}

std::optional<std::string> InstallerWindows::ChooseFolder(const FolderChoice& choice) {
    const QString suffix = qtLanguageSuffix(choice.language);
    if (!suffix.isEmpty()) {
        // Installed before the dialog is built, so the folder picker's standard texts appear in
        // the chosen language. It is kept in qtTexts_ so it outlives this call, and dropped here
        // if the catalogue cannot be loaded.
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("qtbase_") + suffix,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator.get());
            qtTexts_ = std::move(translator);
        }
    }
    LocationDialog dialog({qs(choice.caption), qs(choice.prompt), qs(choice.next),
                           qs(choice.cancel), qs(choice.browse), qs(choice.pickerTitle)},
                          qs(choice.proposed));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.folder().toStdString();
}

void InstallerWindows::ShowProgress(const std::string& caption) {
    // Replaces any earlier progress window. SetStatus and SetProgress do nothing before this is
    // called or after CloseProgress.
    progress_ = std::make_unique<ProgressDialog>(qs(caption));
    progress_->show();
    progress_->setPosition(0);
}

void InstallerWindows::SetStatus(const std::string& status) {
    if (progress_) progress_->setStatus(qs(status));
}

void InstallerWindows::SetProgress(int position) {
    if (progress_) progress_->setPosition(position);
}

void InstallerWindows::CloseProgress() {
    progress_.reset();
}

void InstallerWindows::Message(const std::string& title, const std::string& text) {
    setupMessageBox(title, text);
}

int InstallerWindows::run(int argc, char** argv) {
    // The application object must exist before the desktop services and any dialog are created.
    QApplication application(argc, argv);
    QApplication::setWindowIcon(setupIcon());
    SetupDesktop desktop;
    InstallerWindows windows;
    Installer installer(desktop.platform(), windows,
                        QCoreApplication::applicationFilePath().toStdString());
    const InstallResult result = installer.Run();
    for (const std::string& entry : installer.RefusedEntries())
        qWarning("install.txt: \"%s\" reaches outside its folder and was refused", entry.c_str());
    // A cancelled installation is not a failure: only other results give exit code 1.
    return result == InstallResult::Installed || result == InstallResult::Cancelled ? 0 : 1;
}

} // namespace ov
