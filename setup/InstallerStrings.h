#pragma once
// The installer's string table.

#include "setup/SetupStrings.h"

namespace ov {

namespace inst {
// The same in every language.
inline constexpr int kKeyName = 10001; // also the message boxes' title and the medium's folder
inline constexpr int kProductName = 10002;
inline constexpr int kSettingsSection = 10003;
inline constexpr int kInterfaceLanguage = 10004;
inline constexpr int kProductFolder = 10007; // below the proposed parent folder
inline constexpr int kInstallationFolder = 10010;
inline constexpr int kScriptName = 10011;
inline constexpr int kProgramFile = 10013;
inline constexpr int kUninstallKeyName = 10015;
inline constexpr int kUninstallerFile = 10016;
inline constexpr int kInstallationLanguage = 10025;
inline constexpr int kMachineKey = 10028;
inline constexpr int kSupportAddress = 10029;
// Base ids, translated.
inline constexpr int kLanguageNames = 11002; // 11002-11007: English ... Portuguese
inline constexpr int kCancel = 11010;
inline constexpr int kNext = 11011;
inline constexpr int kBrowse = 11012;
inline constexpr int kScriptMissing = 11013;
inline constexpr int kChooseLanguage = 11014;
inline constexpr int kFolderCaption = 11016;
inline constexpr int kFolderPrompt = 11017;
inline constexpr int kFolderNotCreated = 11018;
inline constexpr int kCopyFailures = 11020;
inline constexpr int kInstalled = 11021;
inline constexpr int kProgressCaption = 11022;
inline constexpr int kPickerTitle = 11023;
inline constexpr int kCreatingFolders = 11024;
inline constexpr int kCopying = 11025;
inline constexpr int kUpdatingSettings = 11026;
inline constexpr int kAddingToMenu = 11027;
inline constexpr int kSettingsFailed = 11035;
} // namespace inst

const SetupStrings& InstallerStrings();

} // namespace ov
