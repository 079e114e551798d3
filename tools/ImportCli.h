#pragma once
// The orvanda-import command: turns the installed dictionary packages into source lines
// for "orvanda build". One entry point that tests call in-process.

#include "cli/Cli.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace ov::tools {

// args excludes the program name: {"ding", "de-en.index", "out.txt"}. Exit codes as
// orvanda's.
int RunImport(const std::vector<std::string>& args, cli::Io io);

// "usage: orvanda-import <the command's usage>".
void PrintImportUsage(std::string_view command, std::ostream& out);

} // namespace ov::tools
