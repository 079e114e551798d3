// orvanda conjugate, in-process.

#include "RunCli.h"
#include "cli/Cli.h"

#include <gtest/gtest.h>

namespace ov::cli {
namespace {

using test::Result;
using test::RunCli;

TEST(ConjugateCommand, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"conjugate", "parler"},                                 // no language
        {"conjugate", "--lang", "klingon", "parler"},            // unknown language
        {"conjugate", "--lang", "fr"},                           // no verb
        {"conjugate", "--lang", "fr", "a", "b"},                 // two verbs
        {"conjugate", "--lang", "fr", "--tense", "x", "parler"}, // not a number
        {"conjugate", "--lang", "fr", "--all", "--tense", "3", "parler"},
        {"conjugate", "--lang", "fr", "--labels", "de", "parler"},
        {"conjugate", "--lang", "fr", "--bogus", "parler"},
    };
    for (const auto& args : cases) {
        Result r = RunCli(args);
        EXPECT_EQ(r.code, kUsage) << args.back();
        EXPECT_NE(r.err.find("orvanda conjugate: "), std::string::npos) << args.back();
    }
}

TEST(ConjugateCommand, LanguageWithoutAConjugator) {
    for (const char* language : {"no", "la", "0"}) {
        Result r = RunCli({"conjugate", "--lang", language, "amare"});
        EXPECT_EQ(r.code, kFailure) << language;
        EXPECT_NE(r.err.find("no conjugator for"), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace ov::cli
