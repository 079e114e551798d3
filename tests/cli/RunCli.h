#pragma once
// Runs the orvanda command in-process with its output captured.

#include "cli/Cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace ov::test {

struct Result {
    int code;
    std::string out;
    std::string err;
};

inline Result RunCli(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    int code = cli::Run(args, {in, out, err});
    return {code, out.str(), err.str()};
}

} // namespace ov::test
