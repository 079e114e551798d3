/*
 * Runs one installation, from the medium beside the installer's executable to the final message
 * box. Run reads the script; Install then sums the file sizes, asks for a language and a folder,
 * writes the settings and machine keys, creates the folders, copies the files, adds shortcuts and
 * appends the installed copy of the script. Each step leaves its result in a member that later
 * steps read: source_ and scriptText_ from Run, language_ from ChooseLanguage (used by every Text
 * call), folder_ from ChooseFolder, and refused_ for entries that EntryParts rejected.
 */
#include "setup/Installer.h"

#include "setup/ContainedFolder.h"
#include "setup/InstallerStrings.h"
#include "setup/ProgramNames.h"
#include "setup/ScriptEntry.h"

#include <cstdio>
#include <sys/stat.h>

namespace ov {

namespace {

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

const SetupStrings& Strings() {
    return InstallerStrings();
}

// The English name written to the settings; Norwegian and Latin install in English.
std::string EnglishName(int language) {
    // language_ is at least 1 once chosen. Languages 1 to 6 take the names at offsets 0 to 5, and
    // every later language falls back to offset 0; for language 3, the id is kLanguageNames + 2.
    return Strings().Text(inst::kLanguageNames + (language <= 6 ? language - 1 : 0));
}

std::string Raw(int id) {
    return Strings().Text(id);
}

// "Orvanda\Orvanda Standard" below the proposed parent, with our separator.
std::string SubfolderPath(std::string path) {
    // Only backslashes change: A\B becomes A/B, and a string without backslashes comes back
    // unchanged.
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

} // namespace

// now_ starts as the real local clock; SetClock can replace it before Run.
Installer::Installer(SetupPlatform& platform, InstallerUi& ui, std::string installerPath)
    : platform_(platform), ui_(ui), installerPath_(std::move(installerPath)), now_(LocalTimeNow) {}

std::string Installer::SizeText(std::uint64_t bytes) {
    char text[64];
    // One MB here is 1048576 bytes, printed with one decimal: 12900000 bytes give "12.3 MB".
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1048576.0);
    return text;
}

std::string Installer::SourceFolderFor(const std::string& installerPath) {
    const std::string own = TrimFolder(installerPath);
    const std::size_t cut = own.rfind('/');
    const std::string folder = TrimFolder(cut == std::string::npos ? "" : own.substr(0, cut));
    return folder + "/" + Raw(inst::kKeyName);
}

std::string Installer::ProductTitle() const {
    return Raw(inst::kProductName) + " Standard";
}

std::string Installer::ProposedFolder() const {
    return platform_.Folders().programFiles + "/" + SubfolderPath(Raw(inst::kProductFolder));
}

std::string Installer::Text(int baseId) const {
    return Strings().Text(baseId, language_);
}

void Installer::Fail(int baseId, const std::string& folder) {
    // The progress window is closed before the message, so a failing step leaves none open. The
    // folder fills "<FOLDER>" in the chosen language's text.
    ui_.CloseProgress();
    ui_.Message(Raw(inst::kKeyName), ReplaceAll(Text(baseId), "<FOLDER>", folder));
}

InstallResult Installer::Run() {
    source_ = SourceFolderFor(installerPath_);
    std::optional<InstallScript> script = ReadInstallScript(source_ + "/" + Raw(inst::kScriptName),
                                                            ScriptReader::Installer, &scriptText_);
    if (!script) {
        std::string text;
        // No language has been chosen yet, so the missing-script text is shown in every language,
        // one paragraph each.
        for (int language = 1; language <= kSetupLanguageCount; ++language)
            text += Strings().Text(inst::kScriptMissing, language) + "\n\n";
        ui_.Message(Raw(inst::kKeyName), text);
        return InstallResult::NoScript;
    }
    script_ = std::move(*script);
    const InstallResult result = Install();
    if (result == InstallResult::Installed) {
        std::string text = ReplaceAll(Text(inst::kInstalled), "<INSTALLDIR>", folder_);
        ui_.Message(Raw(inst::kKeyName), ReplaceAll(text, "<SHORTCUT>", ProductTitle()));
    }
    return result;
}

InstallResult Installer::Install() {
    // Entries rejected by EntryParts, and files FileSize cannot measure, count as zero bytes. The
    // sum is shown in the language dialog and scales the progress bar.
    std::uint64_t total = 0;
    for (const std::string& entry : script_.files)
        if (const auto parts = EntryParts(entry, EntryKind::File))
            total += FileSize(JoinParts(source_, *parts)).value_or(0);

    if (!ChooseLanguage(total) || !ChooseFolder()) return InstallResult::Cancelled;

    ui_.ShowProgress(Text(inst::kProgressCaption));
    ui_.SetProgress(0);
    // The settings are written before any folder exists. A failure here stops the run, and the
    // message ends with the support address and a full stop.
    if (!Register()) {
        ui_.CloseProgress();
        ui_.Message(Raw(inst::kKeyName),
                    Text(inst::kSettingsFailed) + Raw(inst::kSupportAddress) + ".");
        return InstallResult::Failed;
    }
    if (!CreateFolders()) return InstallResult::Failed;
    // Copy failures do not stop the run: the shortcuts are still added, and the collected names
    // are reported together at the end.
    std::string failed = CopyFiles(total);
    if (!AddShortcuts()) return InstallResult::Failed;
    ui_.CloseProgress();

    // The uninstaller needs this copy: a failed write is reported like a file not copied.
    const std::optional<ContainedFolder> folder = ContainedFolder::Open(folder_);
    const std::string scriptName = Raw(inst::kScriptName);
    if (!folder || !folder->Append({scriptName}, InstalledCopyBlock(now_(), scriptText_)))
        failed += scriptName + "\n";

    if (!failed.empty()) {
        ui_.Message(Raw(inst::kKeyName),
                    ReplaceAll(Text(inst::kCopyFailures), "<FILELIST>", failed));
        return InstallResult::Failed;
    }
    return InstallResult::Installed;
}

bool Installer::ChooseLanguage(std::uint64_t totalSize) {
    InstallerUi::LanguageChoice choice;
    for (int language = 1; language <= kSetupLanguageCount; ++language) {
        choice.explanation += Strings().Text(inst::kChooseLanguage, language) + "\n\n";
        // Only the first six languages are named in their own language; later ones repeat the
        // one-argument Text of kLanguageNames.
        choice.names.push_back(language <= 6
                                   ? Strings().Text(inst::kLanguageNames + language - 1, language)
                                   : Strings().Text(inst::kLanguageNames));
    }
    choice.sizeText = SizeText(totalSize);
    const std::optional<int> chosen = ui_.ChooseLanguage(choice);
    // The dialog returns a zero-based position while languages are numbered from 1, so position 0
    // becomes language 1. A position outside the list counts as Cancel.
    if (!chosen || *chosen < 0 || *chosen >= kSetupLanguageCount) return false;
    language_ = *chosen + 1;
    return true;
}

bool Installer::ChooseFolder() {
    InstallerUi::FolderChoice choice;
    choice.caption = Text(inst::kFolderCaption);
    choice.prompt = Text(inst::kFolderPrompt);
    choice.next = Text(inst::kNext) + " >";
    choice.cancel = Text(inst::kCancel);
    choice.browse = Text(inst::kBrowse);
    choice.pickerTitle = Text(inst::kPickerTitle);
    choice.proposed = ProposedFolder();
    choice.language = language_;
    const std::optional<std::string> chosen = ui_.ChooseFolder(choice);
    if (!chosen) return false;
    folder_ = TrimFolder(*chosen);
    return true;
}

bool Installer::Register() {
    ui_.SetStatus(Text(inst::kUpdatingSettings));
    UserSettings& settings = platform_.Settings();
    const std::string name = EnglishName(language_);
    // Writing ok = X && ok evaluates the write first, so every write runs even after an earlier
    // one failed. The installation-language write on the next line is attempted, but its result
    // does not count.
    bool ok = settings.WriteText(Raw(inst::kInterfaceLanguage), name);
    settings.WriteText(Raw(inst::kInstallationLanguage), name);
    ok = settings.WriteText(Raw(inst::kInstallationFolder), folder_) && ok;

    const KeyStore& keys = platform_.MachineKeys();
    const std::string uninstallKey =
        std::string(kUninstallKeys) + "\\" + Raw(inst::kUninstallKeyName);
    const std::string uninstaller =
        folder_ + "/" + std::string(PlatformFileName(Raw(inst::kUninstallerFile)));
    // The two values are set only if the uninstall key was created. Key paths are joined with a
    // backslash, unlike file paths.
    ok = keys.CreateKey(uninstallKey) &&
         keys.SetValue(uninstallKey, "DisplayName", ProductTitle()) &&
         keys.SetValue(uninstallKey, "UninstallString", uninstaller) && ok;
    // The machine key is created even when earlier steps failed, because the call comes before &&
    // ok.
    return keys.CreateKey(Raw(inst::kMachineKey)) && ok;
}

bool Installer::CreateFolders() {
    ui_.SetStatus(Text(inst::kCreatingFolders));
    // A relative folder would depend on where the installer was started.
    const std::string parent = ParentFolder(folder_);
    if (folder_.empty() || folder_.front() != '/' || parent.empty()) {
        Fail(inst::kFolderNotCreated, parent);
        return false;
    }
    // Folders above the parent are created too: a new account may not have them yet.
    if (!IsFolder(parent) && !MakeFolders(parent)) {
        Fail(inst::kFolderNotCreated, parent);
        return false;
    }
    // Only the last level is made here, with mode 0755; its parent was found or made above.
    if (!IsFolder(folder_) && ::mkdir(folder_.c_str(), 0755) != 0) {
        Fail(inst::kFolderNotCreated, folder_);
        return false;
    }
    const std::optional<ContainedFolder> folder = ContainedFolder::Open(folder_);
    if (!folder) {
        Fail(inst::kFolderNotCreated, folder_);
        return false;
    }
    for (const std::string& entry : script_.folders) {
        const std::optional<PathParts> parts = EntryParts(entry, EntryKind::Folder);
        // A refused entry is recorded and then falls through to the failure message, like a folder
        // that could not be made.
        if (!parts) refused_.push_back(entry);
        if (parts && folder->MakeFolder(*parts)) continue;
        Fail(inst::kFolderNotCreated, parts ? JoinParts(folder_, *parts) : folder_ + "/" + entry);
        // The rollback passes every script folder in reverse script order, so a folder listed
        // after its parent is removed first. Folders that were never made are passed too.
        for (auto it = script_.folders.rbegin(); it != script_.folders.rend(); ++it)
            if (const auto created = EntryParts(*it, EntryKind::Folder))
                folder->RemoveFolder(*created);
        return false;
    }
    return true;
}

std::string Installer::CopyFiles(std::uint64_t totalSize) {
    ui_.SetStatus(Text(inst::kCreatingFolders));
    std::string failed;
    const std::optional<ContainedFolder> folder = ContainedFolder::Open(folder_);
    std::uint64_t position = 0;
    for (const std::string& entry : script_.files) {
        ui_.SetStatus(ReplaceAll(Text(inst::kCopying), "<FILE>", entry));
        const std::optional<PathParts> parts = EntryParts(entry, EntryKind::File);
        if (!parts) refused_.push_back(entry);
        std::uint64_t copied = 0;
        // With no folder open, every entry fails. A refused entry is both recorded in refused_ and
        // listed as failed.
        if (!parts || !folder || !folder->CopyFileIn(JoinParts(source_, *parts), *parts, &copied)) {
            failed += entry + "\n";
            continue;
        }
        // A total of zero leaves the bar at 0 and avoids dividing by zero.
        if (totalSize > 0) {
            // Each file adds its own rounded-down share of 1000, so three 1000-byte files out of
            // 3000 end at 999, not 1000. The clamp caps the sum when copied sizes exceed the
            // measured total.
            position += copied * 1000 / totalSize;
            ui_.SetProgress(static_cast<int>(std::min<std::uint64_t>(position, 1000)));
        }
    }
    return failed;
}

bool Installer::AddShortcuts() {
    ui_.SetStatus(Text(inst::kAddingToMenu));
    const DesktopFolders& folders = platform_.Folders();
    const std::string menu = folders.programs + "/" + kMenuFolder;
    if (!MakeFolders(menu)) {
        Fail(inst::kFolderNotCreated, menu);
        return false;
    }
    const std::string title = ProductTitle();
    const std::string uninstallTitle = "Uninstall " + title;
    const std::string programShortcut = menu + "/" + ShortcutFileName(title);
    const std::string uninstallShortcut = menu + "/" + ShortcutFileName(uninstallTitle);
    // Old shortcuts with the same names are removed first, so a reinstall replaces them.
    platform_.RemoveFile(programShortcut);
    platform_.RemoveFile(uninstallShortcut);

    // Shortcuts that cannot be written are not reported: the program is installed.
    const std::string program =
        folder_ + "/" + std::string(PlatformFileName(Raw(inst::kProgramFile)));
    const std::string uninstaller =
        folder_ + "/" + std::string(PlatformFileName(Raw(inst::kUninstallerFile)));
    platform_.CreateShortcut(programShortcut, {title, program, folder_});
    // The desktop copy is made only when the platform names a desktop folder that exists.
    if (!folders.desktop.empty() && IsFolder(folders.desktop))
        platform_.CreateShortcut(folders.desktop + "/" + ShortcutFileName(title),
                                 {title, program, folder_});
    platform_.CreateShortcut(uninstallShortcut, {uninstallTitle, uninstaller, folder_});
    // The results of CreateShortcut and InstallApplicationFiles are not checked, so once the menu
    // folder exists this step returns true.
    platform_.InstallApplicationFiles(program);
    return true;
}

} // namespace ov
