#pragma once
// Small modules built from source lines for tests.

#include "engine/ModuleBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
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

// Sets (or with nullopt unsets) an environment variable for one test.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A folder made read-only for the test, writable again afterwards so it can be removed.
class ReadOnly {
public:
    explicit ReadOnly(std::string path) : path_(std::move(path)) {
        namespace fs = std::filesystem;
        fs::permissions(path_,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    ~ReadOnly() {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add, ec);
    }

private:
    std::string path_;
};

} // namespace ov::test
