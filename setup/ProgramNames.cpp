/*
 * Translates script file names into this platform's names through kProgramNames, and builds
 * shortcut file names from titles.
 */
#include "setup/ProgramNames.h"

namespace ov {

std::string_view PlatformFileName(std::string_view name) {
    for (const ProgramName& p : kProgramNames)
        if (name == p.script) return p.here;
    return name;
}

std::string ShortcutFileName(std::string_view title) {
    return std::string(title) + std::string(kShortcutExtension);
}

} // namespace ov
