/*
 * Reads whole regular files and replaces files so that a reader sees either the old or the new
 * content. ReadWhole serves both the byte and the text read: it opens the path, checks the type of
 * the opened descriptor and reads until end of file, and the owning Descriptor closes it on every
 * return. WriteFileAtomically writes into a temporary file beside the link-resolved target, syncs
 * it, gives it the target's permissions and renames it over the target. Temporary names are the
 * target's name, the marker and six mkstemp characters, and RemoveStaleTempFiles finds leftovers
 * by exactly that shape.
 */
#include "engine/FileIo.h"

#include "engine/FaultPoint.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace ov {

namespace {

// Joined to the target's name to form temporary names; RemoveStaleTempFiles matches the same
// marker, so the two must agree.
constexpr char kTempMarker[] = ".tmp-";
constexpr std::size_t kTempSuffix = 6; // mkstemp's XXXXXX

// Closes the descriptor when it leaves scope, so each early return in ReadWhole releases it; a
// negative value, a failed open, is not closed, and copies are deleted so it is closed once.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Failure for a path that exists but is not a regular file; a folder gets its own wording.
Status NotRegular(const std::string& path, mode_t mode) {
    if (S_ISDIR(mode)) return Status::Failure(path + " is a folder, not a file");
    return Status::Failure(path + " is not a regular file (a pipe, a socket or a device)");
}

// Loops because write may take fewer bytes than asked; interrupted calls are retried, and any
// other error returns false after a partial write.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// The type is checked with fstat on the opened descriptor rather than on the path, so the file
// checked is the file read. The reserve uses the size at open, and a failed allocation is reported
// as lack of memory; reading continues until read returns 0.
template <typename Bytes> Result<Bytes> ReadWhole(const std::string& path) {
    // Without O_NONBLOCK opening a pipe would wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) return Status::Failure("cannot read " + path);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return Status::Failure("cannot read " + path);
    if (!S_ISREG(st.st_mode)) return NotRegular(path, st.st_mode);
    Bytes out;
    try {
        out.reserve(static_cast<std::size_t>(st.st_size));
    } catch (const std::bad_alloc&) {
        return Status::Failure("not enough memory to read " + path);
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Status::Failure("cannot read " + path);
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    return out;
}

} // namespace

Result<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

Result<std::string> ReadFileText(const std::string& path) {
    return ReadWhole<std::string>(path);
}

// Uses stat, which follows links, so a link to a regular file passes; nothing is opened.
Status CheckRegularFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Status::Failure("cannot read " + path);
    if (!S_ISREG(st.st_mode)) return NotRegular(path, st.st_mode);
    return {};
}

// Only a link is resolved, through weakly_canonical; a path that is not a link comes back exactly
// as given, and any error also returns the path unchanged.
std::string ResolveLink(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path target = fs::weakly_canonical(path, ec);
    return ec ? path : target.string();
}

// The temporary lives in the target's own folder so that the rename stays within one file system:
// "a/m.ovd" is written as "a/m.ovd.tmp-" plus six characters that mkstemp fills in.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string target = ResolveLink(path);
    std::string temp = target + kTempMarker + std::string(kTempSuffix, 'X');
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return Status::Failure("cannot write " + path);
    FaultPoint("write:created");
    // fsync before the rename puts the content on disk before the name points at it.
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // mkstemp makes the file private to the user.
    struct stat st {};
    ::fchmod(fd, ::stat(target.c_str(), &st) == 0 ? st.st_mode & 07777 : 0644);
    // The permissions are set before closing: the target's mode when it exists, 0644 otherwise.
    // close runs even when ok is already false, so the descriptor is always released; success
    // needs write, fsync and close.
    ok = ::close(fd) == 0 && ok;
    FaultPoint("write:written");
    // On any failure the temporary is removed and the target keeps its old content; messages name
    // the path as given, not the resolved target.
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return Status::Failure("cannot write " + path);
    }
    FaultPoint("write:renamed");
    return {};
}

// A name must be exactly the prefix plus six characters, so the temporaries of a file such as
// "m.ovd.x" never match those of "m.ovd". Paths are gathered first and removed after the listing;
// a listing error ends the search quietly, and only successful removals are counted.
std::size_t RemoveStaleTempFiles(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(ResolveLink(path));
    const std::string prefix = target.filename().string() + kTempMarker;
    std::size_t removed = 0;
    std::error_code ec;
    // A bare file name has an empty parent, which means the current folder.
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + kTempSuffix &&
            name.compare(0, prefix.size(), prefix) == 0)
            stale.push_back(it->path());
    }
    for (const fs::path& p : stale)
        if (fs::remove(p, ec)) ++removed;
    return removed;
}

// Both separators count; a path without one comes back whole, and a trailing separator gives an
// empty name: "a/b\\c" gives "c".
std::string FileNameOf(const std::string& path) {
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace ov
