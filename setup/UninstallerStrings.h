#pragma once
// The uninstaller's string table.

#include "setup/SetupStrings.h"

namespace ov {

namespace uninst {
// The same in every language.
inline constexpr int kKeyName = 10001; // also the message boxes' title
inline constexpr int kSettingsSection = 10003;
inline constexpr int kInterfaceLanguage = 10004;
inline constexpr int kInstallationFolder = 10006;
inline constexpr int kScriptName = 10009;
inline constexpr int kUninstallKeyName = 10014;
// Base ids, translated.
inline constexpr int kYes = 11006;
inline constexpr int kNo = 11007;
inline constexpr int kScriptMissing = 11009;
inline constexpr int kConfirmCaption = 11010;
inline constexpr int kConfirmQuestion = 11011;
inline constexpr int kUninstalled = 11012;
inline constexpr int kFolderLeftOver = 11013;
inline constexpr int kNotInstalled = 11014;
} // namespace uninst

const SetupStrings& UninstallerStrings();

} // namespace ov
