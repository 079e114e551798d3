#pragma once
// Serialises the writers of one module file across processes: every read-modify-write
// of a module (an addition, a deletion, an import, a format update, the repairs made at
// start) holds this lock from the read to the rename. The lock is an flock on a file
// beside the module ("<name>.ovd.lock"), which the kernel releases when the holder ends,
// however it ends; the file itself stays, as removing it would race with a new holder.

#include "engine/Status.h"

#include <chrono>
#include <string>

namespace ov {

class ModuleLock {
public:
    // How long Acquire waits for another writer before it gives up.
    static constexpr std::chrono::milliseconds kDefaultWait{10000};

    ModuleLock() = default;
    ~ModuleLock() { Release(); }
    ModuleLock(ModuleLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ModuleLock& operator=(ModuleLock&& other) noexcept;
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;

    // Locks the module at path (a link is followed, so that the link and its target
    // share one lock), waiting up to wait (ModuleLockWait() when not given) for a writer
    // that holds it. The failure says who is in the way.
    static Result<ModuleLock> Acquire(const std::string& path);
    static Result<ModuleLock> Acquire(const std::string& path, std::chrono::milliseconds wait);
    // Locks without waiting: a failure when another writer holds the lock.
    static Result<ModuleLock> TryAcquire(const std::string& path) {
        return Acquire(path, std::chrono::milliseconds(0));
    }

    bool Held() const { return fd_ >= 0; }
    void Release();

    // "<path>.lock" beside the module that path resolves to.
    static std::string LockPathOf(const std::string& path);

private:
    explicit ModuleLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The waiting time of the locks taken without an explicit wait; tests shorten it.
void SetModuleLockWait(std::chrono::milliseconds wait);
std::chrono::milliseconds ModuleLockWait();

} // namespace ov
