#pragma once
// Texts of the main view that the program's string table lacks, kept in the same format.

#include <QString>

namespace ov {

class InterfaceStrings;

namespace vstr {
constexpr int kInvalidExpression = 14350;
constexpr int kSearchStopped = 14360;
} // namespace vstr

// The text of an interface group in the current interface language: from the program's
// table when it has it, else from the view's own.
QString viewString(const InterfaceStrings& strings, int baseId);

} // namespace ov
