#pragma once
// Icons of commands and controls: the desktop theme's where it has one, else our own SVG,
// which stays sharp at any scale.

#include <QIcon>

namespace ov {

// The icon of a toolbar command or a view control (Clear, Wildcards, ">"); a null icon
// when it has none.
QIcon commandIcon(unsigned command);
QIcon applicationIcon();

} // namespace ov
