#pragma once
// The uninstaller: finds the installation through the settings, reads the installed copy of
// the script, asks once, deletes what the script lists (nothing outside the installation
// folder), removes the registration and the shortcuts, and removes its own file and folder
// when it runs from that folder and nothing else is left in it.

#include "setup/SetupPlatform.h"

#include <string>
#include <string_view>
#include <vector>

namespace ov {

class UninstallerUi {
public:
    virtual ~UninstallerUi() = default;

    struct Confirmation {
        std::string caption, question, yes, no;
    };
    // True for "Yes".
    virtual bool Confirm(const Confirmation& confirmation) = 0;
    // A modal box with one OK button.
    virtual void Message(const std::string& title, const std::string& text) = 0;
};

enum class UninstallResult {
    Uninstalled,    // the installation folder is gone
    FolderLeftOver, // uninstalled, but the folder is still there
    NotInstalled,
    NoScript,
    Declined,
};

class Uninstaller {
public:
    // ownPath: the uninstaller's executable; currentFolder: where the script is looked for
    // when the installation folder has none.
    Uninstaller(SetupPlatform& platform, UninstallerUi& ui, std::string ownPath,
                std::string currentFolder);

    UninstallResult Run();

    int Language() const { return language_; }
    const std::string& InstallationFolder() const { return folder_; }
    // Script entries refused because they would reach outside the installation folder.
    const std::vector<std::string>& RefusedEntries() const { return refused_; }

    // The English name of a language as stored in the settings, exactly; anything else
    // gives English.
    static int LanguageFromSetting(std::string_view value);

private:
    std::string Text(int baseId) const;
    void Remove();
    UninstallResult Outcome();

    SetupPlatform& platform_;
    UninstallerUi& ui_;
    std::string ownPath_;
    std::string currentFolder_;

    int language_ = 1;
    std::string folder_;
    std::vector<std::string> files_;
    std::vector<std::string> folders_;
    std::vector<std::string> refused_;
};

} // namespace ov
