#pragma once
// Writes a module back out as source lines, one line per link.

#include <functional>
#include <string>

namespace ov {

class LanguageModule;

// Calls emit with each line (Windows-1252, without the line feed). Texts carry line
// breaks escaped as the builder reads them. False when the module is not open.
bool ExportModule(LanguageModule& module, const std::function<void(const std::string&)>& emit);

} // namespace ov
