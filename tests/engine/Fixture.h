#pragma once
// Small modules built from source lines for tests.

#include "engine/ModuleBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ov::test {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string templ = (std::filesystem::temp_directory_path() / "orvanda-test-XXXXXX").string();
        path_ = ::mkdtemp(templ.data()) ? templ : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline BuildReport BuildModule(const std::string& path, LanguageCode a, LanguageCode b,
                               const std::vector<std::string>& lines, bool user = false) {
    BuildOptions options;
    options.first = a;
    options.second = b;
    options.userModule = user;
    ModuleBuilder builder(options);
    for (const std::string& l : lines) builder.AddLine(l);
    BuildReport report;
    Status written = builder.Write(path, report);
    EXPECT_TRUE(written) << written.Message();
    return report;
}

} // namespace ov::test
