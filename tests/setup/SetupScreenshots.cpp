// Not a test: runs the installer and the uninstaller on a small medium in a temporary home,
// rendering each window to a PNG instead of waiting for the user (docs/screenshots).
//   setup_screenshots OUTPUT-FOLDER LANGUAGE-POSITION(0 English ... 5 Portuguese) SUFFIX

#include "platform/Settings.h"
#include "platform/SetupEnvironment.h"
#include "setup/Installer.h"
#include "setup/Uninstaller.h"
#include "setup/install/LanguageDialog.h"
#include "setup/install/LocationDialog.h"
#include "setup/install/ProgressDialog.h"
#include "setup/uninstall/ConfirmDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdio>

using namespace ov;

namespace {

// Both are set from the command line in main before any window is saved.
QString gFolder, gSuffix;

// "docs/screenshots/install-folder-de.png"
QString shot(const char* name) {
    return gFolder + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('-') + gSuffix +
           QStringLiteral(".png");
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Showing, resizing and processing events let the layout settle before grab renders it. A failed
// save is reported on stderr and the run goes on.
void save(QWidget& widget, const QString& file) {
    widget.show();
    widget.adjustSize();
    QApplication::processEvents();
    if (!widget.grab().save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

void saveMessage(const std::string& title, const std::string& text, const QString& file) {
    // A plain box with no icon and one OK button renders the text of any message.
    QMessageBox box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::Ok);
    save(box, file);
}

class ShotInstallerUi : public InstallerUi {
public:
    explicit ShotInstallerUi(int position) : position_(position) {}
    std::optional<int> ChooseLanguage(const LanguageChoice& c) override {
        QStringList names;
        for (const auto& n : c.names)
            names << qs(n);
        LanguageDialog dialog(qs(c.explanation), qs(c.sizeText), names);
        save(dialog, shot("install-language"));
        // The window is only saved. The position from the command line is returned as the user's
        // choice.
        return position_;
    }
    std::optional<std::string> ChooseFolder(const FolderChoice& c) override {
        LocationDialog dialog({qs(c.caption), qs(c.prompt), qs(c.next), qs(c.cancel), qs(c.browse),
                               qs(c.pickerTitle)},
                              qs(c.proposed));
        save(dialog, shot("install-folder"));
        // The proposed folder is accepted unchanged.
        return c.proposed;
    }
    void ShowProgress(const std::string& caption) override {
        progress_ = std::make_unique<ProgressDialog>(qs(caption));
        progress_->show();
    }
    void SetStatus(const std::string& status) override {
        progress_->setStatus(qs(status));
        // The progress shot is taken the first time a status names the English-French dictionary,
        // so the picture shows a run in progress. shot_ keeps later matches from overwriting it.
        if (!shot_ && status.find("English-French") != std::string::npos) {
            save(*progress_, shot("install-progress"));
            shot_ = true;
        }
    }
    void SetProgress(int position) override { progress_->setPosition(position); }
    // Destroying the dialog closes it.
    void CloseProgress() override { progress_.reset(); }
    void Message(const std::string& title, const std::string& text) override {
        // Every installer message is saved to the same file, so the last one wins.
        saveMessage(title, text, shot("install-done"));
    }

private:
    int position_;
    std::unique_ptr<ProgressDialog> progress_;
    bool shot_ = false;
};

class ShotUninstallerUi : public UninstallerUi {
public:
    bool Confirm(const Confirmation& c) override {
        ConfirmDialog dialog(qs(c.caption), qs(c.question), qs(c.yes), qs(c.no));
        save(dialog, shot("uninstall-confirm"));
        // Always answers yes, so the uninstaller goes on to its final message.
        return true;
    }
    void Message(const std::string& title, const std::string& text) override {
        saveMessage(title, text, shot("uninstall-done"));
    }
};

} // namespace

int main(int argc, char** argv) {
    // Returns exit status 2 for wrong usage and 1 when the medium cannot be written.
    if (argc != 4) {
        std::fprintf(stderr, "usage: setup_screenshots OUTPUT-FOLDER POSITION SUFFIX\n");
        return 2;
    }
    QTemporaryDir home;
    // HOME and both XDG folders point into the temporary home before QApplication and SetupDesktop
    // are created.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    QApplication app(argc, argv);
    QApplication::setWindowIcon(setupIcon());
    gFolder = QString::fromLocal8Bit(argv[1]);
    gSuffix = QString::fromLocal8Bit(argv[3]);

    const QString product = home.path() + QStringLiteral("/medium/Orvanda");
    QDir().mkpath(product + QStringLiteral("/dictionaries"));
    const char* files[] = {"orvanda-standard", "orvanda-uninstall",
                           "dictionaries/English-French.ovd"};
    // The script lists itself and a folder line first, then gains one line per file written below.
    QByteArray script = "install.txt\n/dictionaries\n";
    for (const char* name : files) {
        QFile f(product + QLatin1Char('/') + QLatin1String(name));
        if (!f.open(QIODevice::WriteOnly)) return 1;
        // Each file is 3 << 20 = 3145728 bytes, so the three come to 9437184 bytes and the
        // language window shows "9.0 MB".
        f.write(QByteArray(3 << 20, 'x'));
        script += QByteArray(name) + '\n';
    }
    QFile s(product + QStringLiteral("/install.txt"));
    if (!s.open(QIODevice::WriteOnly)) return 1;
    s.write(script);
    s.close();

    SetupDesktop desktop;
    SetupPlatform& platform = desktop.platform();
    // atoi gives 0 for text that is not a number, which picks the first language.
    ShotInstallerUi installerUi(std::atoi(argv[2]));
    Installer installer(platform, installerUi,
                        (home.path() + QStringLiteral("/medium/orvanda-install")).toStdString());
    installer.Run();
    ShotUninstallerUi uninstallerUi;
    // The uninstaller is given an own path outside the home, with the home as its current folder.
    Uninstaller uninstaller(platform, uninstallerUi, "/elsewhere/orvanda-uninstall",
                            home.path().toStdString());
    uninstaller.Run();
    // The results of both runs are not checked; only the saved images are produced.
    return 0;
}
