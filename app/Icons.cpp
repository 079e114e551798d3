/*
 * Maps command ids to icons through a fixed table. Each entry names an optional theme icon and an
 * SVG bundled in the program's resources, which serves as the fallback.
 */
#include "app/Icons.h"

#include "app/CommandIds.h"

namespace ov {

namespace {

struct IconSource {
    unsigned command;
    const char* theme; // freedesktop icon name, or nullptr
    const char* file;  // in the program's resources
};

// Searched linearly: the first matching entry wins, and unlisted commands get a null icon.
constexpr IconSource kIcons[] = {
    {cmd::kAddEntry, nullptr, "add-entry.svg"},
    {cmd::kTranslateNumbers, nullptr, "numbers.svg"},
    {cmd::kFont, "preferences-desktop-font", "font.svg"},
    {cmd::kFloat, nullptr, "float.svg"},
    {cmd::kDontFloat, nullptr, "unfloat.svg"},
    {cmd::kInternetExamples, nullptr, "examples.svg"},
    {cmd::kWebTranslation, nullptr, "web-translate.svg"},
    {cmd::kUpdates, "system-software-update", "updates.svg"},
    {cmd::kReferences, "help-contents", "references.svg"},
    {cmd::kClear, "edit-clear", "clear.svg"},
    {cmd::kWildcardsMenu, nullptr, "wildcards.svg"},
    {cmd::kPairMenu, nullptr, "pair-menu.svg"},
};

QIcon ownIcon(const char* file) {
    // Every bundled icon lives under this resource prefix; table entries give only the file name.
    return QIcon(QStringLiteral(":/orvanda/icons/") + QLatin1String(file));
}

} // namespace

QIcon commandIcon(unsigned command) {
    for (const IconSource& s : kIcons)
        if (s.command == command)
            return s.theme ? QIcon::fromTheme(QLatin1String(s.theme), ownIcon(s.file))
                           : ownIcon(s.file);
    return {};
}

QIcon applicationIcon() {
    return ownIcon("orvanda.svg");
}

} // namespace ov
