/*
 * Keeps an open descriptor of a chosen folder and does every change below it relative to that
 * descriptor: OpenParent walks the path parts one folder at a time with openat and O_NOFOLLOW, and
 * the operation then acts on the last part inside the parent it returned. Whole-file writes create
 * a new temporary file beside the target with O_EXCL, fill it, set its mode, close it and rename
 * it over the target, so the target is replaced in one step or left untouched, and the temporary
 * is unlinked on any failure. Fd closes descriptors on every early return. The free functions at
 * the end take plain paths and follow links, but WriteWholeFile uses the same temporary-and-rename
 * path.
 */
#include "setup/ContainedFolder.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ov {

namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    // -1 means no descriptor; the move constructor hands the number over and leaves -1 behind, so
    // only one object ever closes it.
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; false when closing reported an error (a late write failure).
    bool close() {
        // The field is cleared before closing so the destructor never closes the number a second
        // time, even when close fails.
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// write may take fewer bytes than asked, so the loop continues from where it stopped; an
// interrupted call is retried, and empty input writes nothing and succeeds.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Creates a new file beside the one it will replace; name receives its name.
Fd CreateTemporary(int folder, const std::string& target, unsigned mode, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For target "a.dat", process 4120 and attempt 0 the name is ".a.dat.tmp4120-0"; O_EXCL
        // makes a name that is taken fail with EEXIST, which tries the next number, while any
        // other error ends at once with an invalid Fd.
        name = "." + target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        Fd fd(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       mode));
        if (fd.valid() || errno != EEXIST) return fd;
    }
    return Fd();
}

// Writes the source's bytes into out; copied receives how many.
bool CopyBytes(int in, int out, std::uint64_t& copied) {
    // copied grows only after a whole chunk has been written, so on failure it counts the bytes
    // known to be written.
    char buffer[1 << 16];
    copied = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        if (!WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(n)))) return false;
        copied += static_cast<std::uint64_t>(n);
    }
}

std::string FolderOf(const std::string& path) {
    // "a/b/c" gives "a/b", "/x" gives "/", and a name without a slash gives ".".
    const std::size_t cut = path.rfind('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : path.substr(0, cut);
}

} // namespace

std::optional<ContainedFolder> ContainedFolder::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    return ContainedFolder(fd, path);
}

ContainedFolder::ContainedFolder(ContainedFolder&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)) {
    other.fd_ = -1;
}

// A self-move is a no-op; otherwise the old descriptor is closed before the other's is taken, and
// the other is left at -1.
ContainedFolder& ContainedFolder::operator=(ContainedFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

ContainedFolder::~ContainedFolder() {
    if (fd_ >= 0) ::close(fd_);
}

int ContainedFolder::OpenParent(const PathParts& parts) const {
    if (parts.empty()) return -1;
    // Duplicated so the loop can close every level it leaves, the first included, without closing
    // fd_; for {"a","b","f"} it opens a, then b, returns b, and never opens f.
    int folder = ::dup(fd_);
    for (std::size_t i = 0; folder >= 0 && i + 1 < parts.size(); ++i) {
        const int next =
            ::openat(folder, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    return folder;
}

bool ContainedFolder::Exists(const PathParts& parts) const {
    Fd parent(OpenParent(parts));
    struct stat st;
    // Not following the last part means a link counts even when its target is missing.
    return parent.valid() &&
           ::fstatat(parent.get(), parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool ContainedFolder::MakeFolder(const PathParts& parts) const {
    Fd parent(OpenParent(parts));
    if (!parent.valid()) return false;
    const char* name = parts.back().c_str();
    if (::mkdirat(parent.get(), name, 0755) == 0) return true;
    struct stat st;
    // An existing name is accepted only when it is itself a folder; a link to a folder is refused.
    return errno == EEXIST && ::fstatat(parent.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(st.st_mode);
}

bool ContainedFolder::CopyFileIn(const std::string& source, const PathParts& parts,
                                 std::uint64_t* copiedSize) const {
    // The source path is opened following links, but only a regular file is copied.
    Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    if (!in.valid() || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    Fd parent(OpenParent(parts));
    if (!parent.valid()) return false;
    std::string temporary;
    // The temporary sits in the same folder as the target, so the rename never crosses folders,
    // and it starts with the source's permission bits.
    Fd out = CreateTemporary(parent.get(), parts.back(), st.st_mode & 0777, temporary);
    if (!out.valid()) return false;
    std::uint64_t copied = 0;
    // The mode is set again: the process's file mode mask may have narrowed it.
    const bool written = CopyBytes(in.get(), out.get(), copied) &&
                         ::fchmod(out.get(), st.st_mode & 0777) == 0 && out.close();
    // Any failure removes the temporary and leaves the target as it was; the size is reported only
    // after the rename succeeded.
    if (!written ||
        ::renameat(parent.get(), temporary.c_str(), parent.get(), parts.back().c_str()) != 0) {
        ::unlinkat(parent.get(), temporary.c_str(), 0);
        return false;
    }
    if (copiedSize) *copiedSize = copied;
    return true;
}

bool ContainedFolder::Append(const PathParts& parts, std::string_view bytes) const {
    Fd parent(OpenParent(parts));
    if (!parent.valid()) return false;
    Fd out(::openat(parent.get(), parts.back().c_str(),
                    O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    struct stat st;
    // O_NOFOLLOW refuses a link as the last part, and the type check refuses anything other than a
    // regular file before a byte is written.
    if (!out.valid() || ::fstat(out.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return WriteAll(out.get(), bytes) && out.close();
}

bool ContainedFolder::RemoveFile(const PathParts& parts) const {
    Fd parent(OpenParent(parts));
    struct stat st;
    if (!parent.valid() ||
        ::fstatat(parent.get(), parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        S_ISDIR(st.st_mode))
        return false;
    return ::unlinkat(parent.get(), parts.back().c_str(), 0) == 0;
}

bool ContainedFolder::RemoveFolder(const PathParts& parts) const {
    Fd parent(OpenParent(parts));
    // AT_REMOVEDIR fails on a folder that still has entries.
    return parent.valid() && ::unlinkat(parent.get(), parts.back().c_str(), AT_REMOVEDIR) == 0;
}

std::optional<std::vector<std::string>> ContainedFolder::List() const {
    // A fresh descriptor is opened because closedir closes the one fdopendir took, and fd_ must
    // stay open.
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (;;) {
        // Cleared so that the end of the listing (null with errno 0) can be told apart from a read
        // error.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) break;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    const bool failed = errno != 0;
    ::closedir(dir);
    // On a read error the names gathered so far are dropped.
    if (failed) return std::nullopt;
    return names;
}

bool ContainedFolder::IsSameFolder(const std::string& path) const {
    struct stat mine, other;
    // stat follows links, so a link to this folder also counts as the same folder.
    return ::fstat(fd_, &mine) == 0 && ::stat(path.c_str(), &other) == 0 &&
           mine.st_dev == other.st_dev && mine.st_ino == other.st_ino;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    Fd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    if (!in.valid() || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    // Reads until end of file rather than trusting the size from fstat.
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

bool PathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    // For "a/b/c" with nothing existing, the recursion creates "a", then "a/b", then "a/b/c"; it
    // stops at "." or at a folder that exists, and the parent != path check ends it where FolderOf
    // returns its input, as for "/".
    if (IsFolder(path)) return true;
    const std::string parent = FolderOf(path);
    if (parent != path && parent != "." && !MakeFolders(parent)) return false;
    // EEXIST is accepted when a folder is there after all.
    return ::mkdir(path.c_str(), 0755) == 0 || (errno == EEXIST && IsFolder(path));
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, unsigned mode) {
    const std::size_t cut = path.rfind('/');
    // A path that ends in "/" gives an empty name and fails.
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    Fd folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid() || name.empty()) return false;
    std::string temporary;
    Fd out = CreateTemporary(folder.get(), name, mode, temporary);
    if (!out.valid()) return false;
    const bool written =
        WriteAll(out.get(), bytes) && ::fchmod(out.get(), mode) == 0 && out.close();
    if (!written || ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return false;
    }
    return true;
}

} // namespace ov
