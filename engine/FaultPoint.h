#pragma once
// Named steps of the writes that a kill may interrupt. The tests install a hook that
// ends the process at one of them, as a kill would, and then check what a new start
// finds; in the programs the hook is empty and a step costs one load.

namespace ov {

using FaultHook = void (*)(const char* step);

void SetFaultHook(FaultHook hook);
void FaultPoint(const char* step);

} // namespace ov
