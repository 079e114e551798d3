/*
 * Takes and drops the cross-process lock on one module. Acquire resolves the path, opens or
 * creates the ".lock" file beside it, then retries a non-blocking exclusive flock with growing
 * pauses until it succeeds or the wait runs out. The returned ModuleLock owns the descriptor, and
 * closing it drops the lock.
 */
#include "engine/ModuleLock.h"

#include "engine/FileIo.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace ov {

namespace {

// Atomic, so a wait set on one thread is seen by Acquire on another.
std::atomic<long long> gWaitMs{ModuleLock::kDefaultWait.count()};

} // namespace

void SetModuleLockWait(std::chrono::milliseconds wait) {
    gWaitMs.store(wait.count());
}

std::chrono::milliseconds ModuleLockWait() {
    return std::chrono::milliseconds(gWaitMs.load());
}

ModuleLock& ModuleLock::operator=(ModuleLock&& other) noexcept {
    if (this != &other) {
        // The lock this object already holds is dropped before it takes over the other's
        // descriptor.
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void ModuleLock::Release() {
    if (fd_ >= 0) ::close(fd_); // closing the descriptor drops the flock
    fd_ = -1;
}

std::string ModuleLock::LockPathOf(const std::string& path) {
    return ResolveLink(path) + ".lock";
}

Result<ModuleLock> ModuleLock::Acquire(const std::string& path) {
    return Acquire(path, ModuleLockWait());
}

Result<ModuleLock> ModuleLock::Acquire(const std::string& path, std::chrono::milliseconds wait) {
    const std::string lockPath = LockPathOf(path);
    // Read access is enough for flock: another user sharing the folder may own the file.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    // O_NOFOLLOW on both opens makes the open fail when the lock path is itself a link.
    if (fd < 0 && errno == EACCES) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Status::Failure("cannot lock " + FileNameOf(path) + " (cannot create " + lockPath +
                               ")");
    // Wrapped at once so that every failure return below closes the descriptor.
    ModuleLock lock(fd);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(5);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // An interrupted call retries at once, without a pause or a deadline check.
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK)
            return Status::Failure("cannot lock " + FileNameOf(path) + " through " + lockPath);
        // With a zero wait (TryAcquire), the first busy attempt already fails here.
        if (std::chrono::steady_clock::now() >= deadline)
            return Status::Failure(FileNameOf(path) +
                                   " is being changed by another program; nothing was changed, "
                                   "try again when it has finished");
        std::this_thread::sleep_for(pause);
        // The pauses run 5, 10, 20, 40, 80, then 100 ms for every later try.
        pause = std::min(pause * 2, std::chrono::milliseconds(100));
    }
    return lock;
}

} // namespace ov
