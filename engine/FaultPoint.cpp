/*
 * Stores a process-wide fault hook atomically. FaultPoint calls the hook, when one is set, with
 * the step name.
 */
#include "engine/FaultPoint.h"

#include <atomic>

namespace ov {

namespace {

std::atomic<FaultHook> gHook{nullptr};

} // namespace

void SetFaultHook(FaultHook hook) {
    gHook.store(hook);
}

void FaultPoint(const char* step) {
    if (FaultHook hook = gHook.load()) hook(step);
}

} // namespace ov
