/*
 * Carries out one uninstallation when Run is called. Run reads the language and installation
 * folder from the settings, loads the script's file and folder lists, and asks for confirmation.
 * Remove then deletes what the script lists, the uninstall values, the shortcuts and the desktop
 * files. Outcome decides whether the installation folder is gone, removing the uninstaller itself
 * if it is the only thing left. Run fills language_, folder_, files_ and folders_, and Remove
 * fills refused_; the getters read them afterwards.
 */
#include "setup/Uninstaller.h"

#include "setup/ContainedFolder.h"
#include "setup/InstallScript.h"
#include "setup/ProgramNames.h"
#include "setup/ScriptEntry.h"
#include "setup/UninstallerStrings.h"

#include <unistd.h>

namespace ov {

namespace {

// The English text, which Run uses for the language-free names and titles.
std::string Raw(int id) {
    return UninstallerStrings().Text(id);
}

// Indexed by language code minus one.
constexpr const char* kLanguageSettingNames[] = {"English", "French",  "Spanish",
                                                 "German",  "Italian", "Portuguese"};

} // namespace

Uninstaller::Uninstaller(SetupPlatform& platform, UninstallerUi& ui, std::string ownPath,
                         std::string currentFolder)
    : platform_(platform), ui_(ui), ownPath_(std::move(ownPath)),
      currentFolder_(std::move(currentFolder)) {}

int Uninstaller::LanguageFromSetting(std::string_view value) {
    // Starts at French, because English is also the default; "German" at index 3 gives code 4.
    for (int i = 1; i < 6; ++i)
        if (value == kLanguageSettingNames[i]) return i + 1;
    return 1;
}

std::string Uninstaller::Text(int baseId) const {
    return UninstallerStrings().Text(baseId, language_);
}

UninstallResult Uninstaller::Run() {
    const UserSettings& settings = platform_.Settings();
    // The language is read first, so that every later message is translated.
    language_ = LanguageFromSetting(settings.ReadText(Raw(uninst::kInterfaceLanguage)));
    folder_ = TrimFolder(settings.ReadText(Raw(uninst::kInstallationFolder)));
    const std::string title = Raw(uninst::kKeyName);

    const std::string scriptName = Raw(uninst::kScriptName);
    std::optional<InstallScript> script;
    // The installed copy of the script is tried first, and the current folder only when that
    // fails.
    if (!folder_.empty())
        script = ReadInstallScript(folder_ + "/" + scriptName, ScriptReader::Uninstaller);
    if (!script)
        script = ReadInstallScript(currentFolder_ + "/" + scriptName, ScriptReader::Uninstaller);
    if (!script) {
        ui_.Message(title, Text(uninst::kScriptMissing));
        return UninstallResult::NoScript;
    }
    // A script without an installation folder in the settings means nothing is installed; a
    // missing script is reported before this check.
    if (folder_.empty()) {
        ui_.Message(title, Text(uninst::kNotInstalled));
        return UninstallResult::NotInstalled;
    }
    files_ = std::move(script->files);
    folders_ = std::move(script->folders);

    // Nothing is deleted until the user says Yes.
    if (!ui_.Confirm({Text(uninst::kConfirmCaption), Text(uninst::kConfirmQuestion),
                      Text(uninst::kYes), Text(uninst::kNo)}))
        return UninstallResult::Declined;

    Remove();
    const UninstallResult result = Outcome();
    if (result == UninstallResult::Uninstalled)
        ui_.Message(title, Text(uninst::kUninstalled));
    else
        ui_.Message(title, ReplaceAll(Text(uninst::kFolderLeftOver), "<FOLDER>", folder_));
    return result;
}

void Uninstaller::Remove() {
    // Deletions are best effort: what stays keeps the folder, which the outcome reports.
    if (const std::optional<ContainedFolder> folder = ContainedFolder::Open(folder_)) {
        // Entries are deleted in reverse script order, so that folders listed after their parents
        // are removed before them. The installation folder itself is then removed only if it is
        // empty.
        for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
            if (const auto parts = EntryParts(*it, EntryKind::File))
                folder->RemoveFile(*parts);
            else
                refused_.push_back(*it);
        }
        for (auto it = folders_.rbegin(); it != folders_.rend(); ++it) {
            if (const auto parts = EntryParts(*it, EntryKind::Folder))
                folder->RemoveFolder(*parts);
            else
                refused_.push_back(*it);
        }
    }
    ::rmdir(folder_.c_str());

    const KeyStore& keys = platform_.MachineKeys();
    const std::string uninstallKey =
        std::string(kUninstallKeys) + "\\" + Raw(uninst::kUninstallKeyName);
    // Only the two values are deleted; the key itself stays in the file.
    if (keys.KeyExists(uninstallKey)) {
        keys.DeleteValue(uninstallKey, "DisplayName");
        keys.DeleteValue(uninstallKey, "UninstallString");
    }

    const DesktopFolders& folders = platform_.Folders();
    const std::string menu = folders.programs + "/" + kMenuFolder;
    // The shortcut names are the title plus " Standard" and "Uninstall " plus that, each with
    // ".desktop".
    const std::string title = Raw(uninst::kKeyName) + " Standard";
    platform_.RemoveFile(menu + "/" + ShortcutFileName(title));
    platform_.RemoveFile(menu + "/" + ShortcutFileName("Uninstall " + title));
    // With no desktop folder, there is no desktop shortcut to remove.
    if (!folders.desktop.empty())
        platform_.RemoveFile(folders.desktop + "/" + ShortcutFileName(title));
    // The menu folder is removed only when nothing else is left in it.
    platform_.RemoveApplicationFiles();
    ::rmdir(menu.c_str());
}

// Called after Remove, it reports Uninstalled when the installation folder is already gone.
UninstallResult Uninstaller::Outcome() {
    if (!PathExists(folder_)) return UninstallResult::Uninstalled;

    const std::string own = TrimFolder(ownPath_);
    const std::size_t cut = own.rfind('/');
    // "/opt/Orvanda/orvanda-uninstall" gives the folder "/opt/Orvanda" and the name
    // "orvanda-uninstall"; a bare name gives the folder ".".
    const std::string ownFolder = cut == std::string::npos ? "." : own.substr(0, cut);
    const std::string ownName = cut == std::string::npos ? own : own.substr(cut + 1);

    // Only a folder that holds nothing but this very program goes with it; one that cannot
    // be listed stays.
    const std::optional<ContainedFolder> folder = ContainedFolder::Open(folder_);
    // When the uninstaller runs from elsewhere, a folder still there is simply left over.
    if (!folder || !folder->IsSameFolder(ownFolder)) return UninstallResult::FolderLeftOver;
    // Any second name, or the program missing from the folder, keeps the folder.
    const std::optional<std::vector<std::string>> names = folder->List();
    if (!names) return UninstallResult::FolderLeftOver;
    for (const std::string& name : *names)
        if (name != ownName) return UninstallResult::FolderLeftOver;

    // A running program may delete its own file here; the folder follows. Both happen
    // before the message, so that it can tell the truth.
    if (!folder->RemoveFile({ownName}) || ::rmdir(folder_.c_str()) != 0)
        return UninstallResult::FolderLeftOver;
    // The installation folder is removed, and so is the running uninstaller.
    return UninstallResult::Uninstalled;
}

} // namespace ov
