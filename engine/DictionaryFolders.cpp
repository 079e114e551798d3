/*
 * Decides which folders the modules are read from and where additions are created, using the
 * program folder's state, the XDG_DATA_HOME and HOME variables, and the process's effective user
 * and groups. ChooseDictionaryFolders adds a user folder only when the program folder exists but
 * FolderIsWritable refuses it. ScanOrder and Additions then read that pair, and
 * MakeAdditionsFolder creates the additions folder when it is needed.
 */
#include "engine/DictionaryFolders.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ov {

namespace {

// The error_code overload keeps a missing or unreadable path from throwing; an empty path is false
// without a query.
bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

bool InGroup(gid_t group) {
    if (group == getegid()) return true;
    // getgroups(0) only reports the count. The second call may return fewer, so only got entries
    // are checked, and none when it returns -1.
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == group) return true;
    return false;
}

} // namespace

std::vector<std::string> DictionaryFolders::ScanOrder() const {
    std::vector<std::string> folders;
    if (!user.empty() && IsDirectory(user)) folders.push_back(user);
    folders.push_back(program);
    return folders;
}

Status DictionaryFolders::MakeAdditionsFolder() const {
    const std::string& folder = Additions();
    if (folder.empty()) return Status::Failure("no folder for the additions");
    std::error_code ec;
    // An existing folder is no error here; the IsDirectory check below confirms the result
    // whatever ec says.
    std::filesystem::create_directories(folder, ec);
    if (ec || !IsDirectory(folder))
        return Status::Failure("cannot create the folder " + folder +
                               (ec ? ": " + ec.message() : std::string()));
    return {};
}

std::string UserDictionaryFolder() {
    std::string base;
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and is ignored.
    if (data && data[0] == '/') {
        base = data;
    } else {
        std::string home;
        if (const char* env = std::getenv("HOME"); env && env[0] == '/')
            home = env;
        else if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
            home = pw->pw_dir;
        if (home.empty()) return {};
        base = home + "/.local/share";
    }
    // Trailing slashes go so that the join below has exactly one: "/data/" gives
    // "/data/orvanda/dictionaries". A bare "/" is kept.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/orvanda/dictionaries";
}

bool FolderIsWritable(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // Only the class that applies is checked: the owner's bit for the owner, else the group's bit
    // for a member, else the others' bit.
    mode_t bit = S_IWOTH;
    if (st.st_uid == geteuid())
        bit = S_IWUSR;
    else if (InGroup(st.st_gid))
        bit = S_IWGRP;
    return (st.st_mode & bit) != 0 && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

DictionaryFolders ChooseDictionaryFolders(const std::string& programFolder) {
    return ChooseDictionaryFolders(programFolder, UserDictionaryFolder());
}

DictionaryFolders ChooseDictionaryFolders(const std::string& programFolder,
                                          const std::string& userFolder) {
    DictionaryFolders folders{programFolder, {}};
    if (!IsDirectory(programFolder) || FolderIsWritable(programFolder) || userFolder.empty())
        return folders;
    std::error_code ec;
    namespace fs = std::filesystem;
    // The same folder named twice would be scanned twice.
    if (fs::weakly_canonical(userFolder, ec) == fs::weakly_canonical(programFolder, ec))
        return folders;
    folders.user = userFolder;
    return folders;
}

} // namespace ov
