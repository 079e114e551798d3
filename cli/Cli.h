#pragma once
// The orvanda command: one entry point that tests call in-process.

#include <iosfwd>
#include <span>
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

// A command and its help: the usage lines (without "orvanda "), a one-line summary and
// the explanation of its arguments and options (see Cli.cpp for the layout).
struct CommandHelp {
    std::string_view name;
    CommandFn run;
    std::string_view usage;
    std::string_view summary;
    std::string_view details;
};
std::span<const CommandHelp> Commands();
std::string_view Version();

// The command's help: "usage: orvanda <usage>" and its explanation. --help prints it, and
// so does a usage error after its message.
void PrintCommandUsage(std::string_view command, std::ostream& out);

// The manual page orvanda(1) in roff, made from the same help texts.
void WriteManPage(std::ostream& out);

// Commands, each in its own file.
int BuildCommand(const std::vector<std::string>& args, Io io);
int ExportCommand(const std::vector<std::string>& args, Io io);
int InfoCommand(const std::vector<std::string>& args, Io io);
int LookupCommand(const std::vector<std::string>& args, Io io);
int PowerSearchCommand(const std::vector<std::string>& args, Io io);
int PairsCommand(const std::vector<std::string>& args, Io io);
int SpellCommand(const std::vector<std::string>& args, Io io);
int AddCommand(const std::vector<std::string>& args, Io io);
int ImportCommand(const std::vector<std::string>& args, Io io);
int DeleteCommand(const std::vector<std::string>& args, Io io);
int UpdateFormatCommand(const std::vector<std::string>& args, Io io);
int ConjugateCommand(const std::vector<std::string>& args, Io io);
int LemmaCommand(const std::vector<std::string>& args, Io io);

} // namespace ov::cli
