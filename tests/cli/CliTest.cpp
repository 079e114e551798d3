#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov::cli {
namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

Result RunCli(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    int code = Run(args, {in, out, err});
    return {code, out.str(), err.str()};
}

TEST(Cli, UsageErrorsExitWithTwo) {
    EXPECT_EQ(RunCli({}).code, kUsage);
    Result r = RunCli({"frobnicate"});
    EXPECT_EQ(r.code, kUsage);
    EXPECT_NE(r.err.find("unknown command"), std::string::npos);
    EXPECT_EQ(RunCli({"--help"}).code, kOk);
}

} // namespace
} // namespace ov::cli
