/*
 * Connects the uninstaller's confirmation and messages to Qt windows and hosts the uninstaller
 * program. The program runs one removal, then logs the entries it left alone.
 */
#include "setup/uninstall/UninstallerWindows.h"

#include "platform/SetupEnvironment.h"
#include "setup/uninstall/ConfirmDialog.h"

#include <QApplication>
#include <QDir>
#include <QtDebug>

namespace ov {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

bool UninstallerWindows::Confirm(const Confirmation& c) {
    ConfirmDialog dialog(qs(c.caption), qs(c.question), qs(c.yes), qs(c.no));
    // Any way of leaving the dialog other than Yes, including closing it, answers no.
    return dialog.exec() == QDialog::Accepted;
}

void UninstallerWindows::Message(const std::string& title, const std::string& text) {
    setupMessageBox(title, text);
}

int UninstallerWindows::run(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(setupIcon());
    SetupDesktop desktop;
    UninstallerWindows windows;
    // The uninstaller receives both its own executable path and the current working folder.
    Uninstaller uninstaller(desktop.platform(), windows,
                            QCoreApplication::applicationFilePath().toStdString(),
                            QDir::currentPath().toStdString());
    const UninstallResult result = uninstaller.Run();
    for (const std::string& entry : uninstaller.RefusedEntries())
        qWarning("install.txt: \"%s\" reaches outside the installation folder and was left alone",
                 entry.c_str());
    // Declining the confirmation counts as success; any result other than Uninstalled or Declined
    // gives 1.
    return result == UninstallResult::Uninstalled || result == UninstallResult::Declined ? 0 : 1;
}

} // namespace ov
