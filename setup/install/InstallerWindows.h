#pragma once
// The installer's windows: language and folder dialogs, the progress window and the message
// boxes, all titled "Orvanda"; and the program that runs the installation through them.

#include "setup/Installer.h"

#include <QTranslator>

#include <memory>

namespace ov {

class ProgressDialog;

class InstallerWindows : public InstallerUi {
public:
    InstallerWindows();
    ~InstallerWindows() override;

    // The program: one installation, then the exit code (0 installed or cancelled).
    static int run(int argc, char** argv);

    std::optional<int> ChooseLanguage(const LanguageChoice& choice) override;
    std::optional<std::string> ChooseFolder(const FolderChoice& choice) override;
    void ShowProgress(const std::string& caption) override;
    void SetStatus(const std::string& status) override;
    void SetProgress(int position) override;
    void CloseProgress() override;
    void Message(const std::string& title, const std::string& text) override;

    ProgressDialog* progress() const { return progress_.get(); }

private:
    std::unique_ptr<ProgressDialog> progress_;
    // The platform dialogs' own texts in the installation language.
    std::unique_ptr<QTranslator> qtTexts_;
};

// The Qt translation catalogue suffix of a setup language ("fr"), empty for English.
QString qtLanguageSuffix(int language);

} // namespace ov
