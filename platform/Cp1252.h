#pragma once
// The one conversion between the engine's Windows-1252 text and the windows' QString.

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace ov {

// Every byte has a character, so every byte string comes back from toCp1252 unchanged.
QString fromCp1252(std::string_view text);
QChar cp1252Char(unsigned char byte);

// Characters without a Windows-1252 byte become '?'; unmapped, when given, counts them.
std::string toCp1252(QStringView text, std::size_t* unmapped = nullptr);

} // namespace ov
