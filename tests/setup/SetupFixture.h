/*
 * Gives the setup tests a temporary home, small file helpers, and scripted implementations of the
 * settings store and both UIs. SetupHome owns one of each, points DesktopFolders into the home,
 * and offers MakeMedium, Install and Uninstall. Each Install or Uninstall call builds a fresh
 * SetupPlatform and runner over the same members. So answers set on ui or uui before a call steer
 * it, and what the windows showed stays readable afterwards. The recorded lists keep growing
 * across calls unless a test clears them.
 */
#pragma once
// A temporary home with a medium, the desktop's folders and a settings store in memory, for
// the setup library's tests.

#include "setup/ContainedFolder.h"
#include "setup/Installer.h"
#include "setup/SetupPlatform.h"
#include "setup/Uninstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ov::test {

namespace fs = std::filesystem;

class TempFolder {
public:
    // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder, so
    // each fixture gets its own home.
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "orvanda-setup-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    // Parent folders are created first, so any nested path can be written. Binary mode writes the
    // bytes unchanged.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    // When ReadWholeFile gives no value, the result compares as "<missing>", so a failed
    // expectation still shows a readable value.
    return ReadWholeFile(path).value_or("<missing>");
}

// Every path below a folder, relative to it, sorted.
inline std::vector<std::string> Tree(const std::string& folder) {
    std::vector<std::string> paths;
    // With an error_code, a missing folder gives an empty list instead of throwing. Tests rely on
    // this to check that a folder was never created.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        paths.push_back(it->path().lexically_relative(folder).string());
    // Sorting makes the result independent of directory order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

class MemorySettings : public UserSettings {
public:
    std::string ReadText(const std::string& name) const override {
        const auto it = values.find(name);
        // Unknown names read as an empty string.
        return it == values.end() ? std::string() : it->second;
    }
    bool WriteText(const std::string& name, const std::string& value) override {
        // Names in failing are refused and leave values unchanged, which lets a test make single
        // writes fail.
        if (failing.count(name)) return false;
        values[name] = value;
        return true;
    }
    std::map<std::string, std::string> values;
    std::set<std::string> failing;
};

// Answers the installer's windows from a script and records what they showed.
class ScriptedInstallerUi : public InstallerUi {
public:
    // Each window stores what it was shown and returns the preset answer. An empty optional
    // cancels the window.
    std::optional<int> ChooseLanguage(const LanguageChoice& choice) override {
        languageChoice = choice;
        return language;
    }
    std::optional<std::string> ChooseFolder(const FolderChoice& choice) override {
        folderChoice = choice;
        return folder;
    }
    void ShowProgress(const std::string& caption) override { progressCaption = caption; }
    void SetStatus(const std::string& status) override { statuses.push_back(status); }
    void SetProgress(int position) override { positions.push_back(position); }
    void CloseProgress() override {}
    void Message(const std::string& title, const std::string& text) override {
        // Every message must carry the product's title.
        EXPECT_EQ(title, "Orvanda");
        messages.push_back(text);
    }

    // By default the language window gets position 0 and the folder window gets no folder. That
    // cancels the run unless a test sets a folder.
    std::optional<int> language = 0;
    std::optional<std::string> folder;

    LanguageChoice languageChoice;
    FolderChoice folderChoice;
    std::string progressCaption;
    std::vector<std::string> statuses;
    std::vector<int> positions;
    std::vector<std::string> messages;
};

class ScriptedUninstallerUi : public UninstallerUi {
public:
    bool Confirm(const Confirmation& c) override {
        confirmation = c;
        // confirmations counts the calls, while confirmation keeps only the last one shown.
        ++confirmations;
        return answer;
    }
    void Message(const std::string& title, const std::string& text) override {
        EXPECT_EQ(title, "Orvanda");
        messages.push_back(text);
    }

    bool answer = true;
    int confirmations = 0;
    Confirmation confirmation;
    std::vector<std::string> messages;
};

// A home folder with the desktop's folders, a medium ("medium/orvanda-install" beside
// "medium/Orvanda") and the place to install to.
class SetupHome : public ::testing::Test {
protected:
    SetupHome() {
        folders.programFiles = home() + "/.local/share";
        folders.programs = home() + "/.local/share/applications";
        folders.desktop = home() + "/Desktop";
        folders.icons = home() + "/.local/share/icons/hicolor/scalable/apps";
        folders.dbusServices = home() + "/.local/share/dbus-1/services";
        folders.machineKeys = home() + "/.config/Orvanda/Machine.conf";
        // Only the desktop folder exists beforehand. The others, including the key store's parent,
        // are left to the code under test.
        fs::create_directories(folders.desktop);
    }

    const std::string& home() const { return temp_.path(); }
    std::string medium() const { return home() + "/medium"; }
    std::string installer() const { return medium() + "/orvanda-install"; }
    std::string product() const { return medium() + "/Orvanda"; }
    std::string target() const { return home() + "/apps/Orvanda"; }

    // A medium holding the script and each listed file (its path as its content).
    void MakeMedium(const std::string& script, const std::vector<std::string>& files) {
        WriteFile(installer(), "installer");
        WriteFile(product() + "/install.txt", script);
        for (const std::string& file : files)
            WriteFile(product() + "/" + file, file);
    }

    InstallResult Install(int language = 0) {
        // Answers the language window with the given position and the folder window with target().
        ui.language = language;
        ui.folder = target();
        SetupPlatform platform(settings, folders);
        Installer installer_(platform, ui, installer());
        // A fixed clock makes the stamp in the installed script predictable.
        installer_.SetClock([] {
            std::tm t{};
            t.tm_hour = 9;
            t.tm_min = 5;
            t.tm_wday = 2;
            t.tm_mon = 2;
            t.tm_mday = 4;
            t.tm_year = 125;
            return t;
        });
        const InstallResult result = installer_.Run();
        // Copied out before the runner is destroyed, so tests can check the refused entries
        // afterwards.
        refused = installer_.RefusedEntries();
        return result;
    }

    UninstallResult Uninstall(const std::string& ownPath, const std::string& current = "/") {
        SetupPlatform platform(settings, folders);
        Uninstaller uninstaller(platform, uui, ownPath, current);
        const UninstallResult result = uninstaller.Run();
        refused = uninstaller.RefusedEntries();
        return result;
    }

    TempFolder temp_;
    DesktopFolders folders;
    MemorySettings settings;
    ScriptedInstallerUi ui;
    ScriptedUninstallerUi uui;
    // Entries refused by the last Install or Uninstall.
    std::vector<std::string> refused;
};

} // namespace ov::test
