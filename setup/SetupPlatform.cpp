/*
 * Puts the installer's and uninstaller's desktop work on disk as plain files: shortcut entries,
 * the application's desktop entry, its icon and its session bus activation file. It holds the
 * settings by reference, owns its copy of the folders and builds the machine key store from their
 * machineKeys file.
 */
#include "setup/SetupPlatform.h"

#include "setup/ContainedFolder.h"
#include "setup/DesktopTemplates.h"

#include <cerrno>
#include <unistd.h>

namespace ov {

namespace {

// "org.orvanda.Standard" plus ".svg" gives "org.orvanda.Standard.svg".
std::string Id(std::string_view extension) {
    return std::string(kApplicationId) + std::string(extension);
}

} // namespace

std::string_view ApplicationIcon() {
    return kApplicationIcon;
}

SetupPlatform::SetupPlatform(UserSettings& settings, DesktopFolders folders)
    : settings_(settings), folders_(std::move(folders)), keys_(folders_.machineKeys) {}

bool SetupPlatform::CreateShortcut(const std::string& file, const Shortcut& shortcut) const {
    // Desktops start only entries that may be executed.
    return WriteWholeFile(file, ShortcutEntry(shortcut, kApplicationId), 0755);
}

bool SetupPlatform::RemoveFile(const std::string& path) const {
    return ::unlink(path.c_str()) == 0;
}

std::vector<std::string> SetupPlatform::ApplicationFiles() const {
    // This order must match the contents array in InstallApplicationFiles, which pairs the two by
    // index.
    return {folders_.programs + "/" + Id(".desktop"), folders_.icons + "/" + Id(".svg"),
            folders_.dbusServices + "/" + Id(".service")};
}

bool SetupPlatform::InstallApplicationFiles(const std::string& program) const {
    const std::vector<std::string> files = ApplicationFiles();
    const std::string contents[] = {ApplicationEntry(kApplicationEntryTemplate, program),
                                    std::string(kApplicationIcon),
                                    ActivationFile(kActivationTemplate, program)};
    bool written = true;
    // Because written comes last in the expression, a failed file does not stop the later ones
    // from being tried.
    for (std::size_t i = 0; i < files.size(); ++i)
        written =
            MakeFolders(ParentFolder(files[i])) && WriteWholeFile(files[i], contents[i]) && written;
    return written;
}

// A file that is already absent counts as removed.
bool SetupPlatform::RemoveApplicationFiles() const {
    bool removed = true;
    for (const std::string& file : ApplicationFiles())
        if (::unlink(file.c_str()) != 0 && errno != ENOENT) removed = false;
    return removed;
}

} // namespace ov
