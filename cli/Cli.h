#pragma once
// The orvanda command: one entry point that tests call in-process.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace ov::cli {

struct Io {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Exit codes.
constexpr int kOk = 0;
constexpr int kFailure = 1; // unreadable file, invalid module, failed operation
constexpr int kUsage = 2;   // wrong arguments

// args excludes the program name: {"lookup", "--pair", "en-fr", "house"}.
int Run(const std::vector<std::string>& args, Io io);

// One command: its arguments after the command name.
using CommandFn = int (*)(const std::vector<std::string>& args, Io io);

// "usage: orvanda <the command's usage>" and its explanation, from the command table.
void PrintCommandUsage(std::string_view command, std::ostream& out);

// Commands, each in its own file.
int BuildCommand(const std::vector<std::string>& args, Io io);
int ExportCommand(const std::vector<std::string>& args, Io io);
int InfoCommand(const std::vector<std::string>& args, Io io);
int LookupCommand(const std::vector<std::string>& args, Io io);
int PowerSearchCommand(const std::vector<std::string>& args, Io io);
int SpellCommand(const std::vector<std::string>& args, Io io);
int AddCommand(const std::vector<std::string>& args, Io io);
int ImportCommand(const std::vector<std::string>& args, Io io);
int DeleteCommand(const std::vector<std::string>& args, Io io);
int UpdateFormatCommand(const std::vector<std::string>& args, Io io);
int ConjugateCommand(const std::vector<std::string>& args, Io io);

} // namespace ov::cli
