#pragma once
// The installer: reads the script on the medium, asks for a language and a folder, records
// the installation in the settings and the machine keys, creates the folders, copies the
// files, adds the shortcuts and leaves the installed copy of the script behind.

#include "setup/InstallScript.h"
#include "setup/SetupPlatform.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ov {

// The windows the installer shows; every text arrives ready to show.
class InstallerUi {
public:
    virtual ~InstallerUi() = default;

    struct LanguageChoice {
        std::string explanation;        // the question in every language
        std::string sizeText;           // "12.3 MB"
        std::vector<std::string> names; // each language in itself, first selected
    };
    // The position chosen, or nullopt for Cancel.
    virtual std::optional<int> ChooseLanguage(const LanguageChoice& choice) = 0;

    struct FolderChoice {
        std::string caption, prompt, next, cancel, browse, pickerTitle;
        std::string proposed;
        int language = 1; // for the platform's own dialogs (the folder picker)
    };
    // The folder as typed or picked, or nullopt for Cancel.
    virtual std::optional<std::string> ChooseFolder(const FolderChoice& choice) = 0;

    virtual void ShowProgress(const std::string& caption) = 0;
    virtual void SetStatus(const std::string& status) = 0;
    // 0 to 1000.
    virtual void SetProgress(int position) = 0;
    virtual void CloseProgress() = 0;

    // A modal box with one OK button.
    virtual void Message(const std::string& title, const std::string& text) = 0;
};

enum class InstallResult { Installed, Cancelled, NoScript, Failed };

class Installer {
public:
    // installerPath: the installer's own executable; the product lies in the folder
    // "Orvanda" beside it.
    Installer(SetupPlatform& platform, InstallerUi& ui, std::string installerPath);

    // The local time written into the installed copy (tests fix it).
    void SetClock(std::function<std::tm()> now) { now_ = std::move(now); }

    // One pass from the script to the final message.
    InstallResult Run();

    const std::string& SourceFolder() const { return source_; }
    const std::string& InstallationFolder() const { return folder_; }
    int Language() const { return language_; }
    // Script entries refused because they would reach outside their folder.
    const std::vector<std::string>& RefusedEntries() const { return refused_; }

    // The total size as the language dialog shows it: "12.3 MB".
    static std::string SizeText(std::uint64_t bytes);
    // The folder beside the installer's executable that holds the product.
    static std::string SourceFolderFor(const std::string& installerPath);
    std::string ProductTitle() const;
    std::string ProposedFolder() const;

private:
    std::string Text(int baseId) const;
    void Fail(int baseId, const std::string& folder);
    bool ChooseLanguage(std::uint64_t totalSize);
    bool ChooseFolder();
    bool Register();
    bool CreateFolders();
    std::string CopyFiles(std::uint64_t totalSize);
    bool AddShortcuts();
    InstallResult Install();

    SetupPlatform& platform_;
    InstallerUi& ui_;
    std::string installerPath_;
    std::function<std::tm()> now_;

    std::string source_;
    std::string scriptText_;
    InstallScript script_;
    int language_ = 1;
    std::string folder_;
    std::vector<std::string> refused_;
};

} // namespace ov
