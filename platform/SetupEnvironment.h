#pragma once
// The desktop as the setup programs see it: the application's settings store, the
// freedesktop folders that stand in for the shell folders, and the file of the machine keys.

#include "platform/Settings.h"
#include "setup/SetupPlatform.h"

#include <QIcon>
#include <QSize>
#include <QString>

class QWidget;

namespace ov {

// The application's "Settings" section, written at once so that a failure shows.
class SettingsSection : public UserSettings {
public:
    explicit SettingsSection(Settings& settings) : settings_(settings) {}
    std::string ReadText(const std::string& name) const override;
    bool WriteText(const std::string& name, const std::string& value) override;

private:
    Settings& settings_;
};

// $XDG_DATA_HOME (~/.local/share): per-user programs and data.
QString dataHome();
// The menu entries below $XDG_DATA_HOME/applications, the desktop of the user's folders,
// the icon theme and activation folders below $XDG_DATA_HOME, and the machine keys in
// $XDG_CONFIG_HOME/Orvanda/Machine.conf beside the application's settings.
DesktopFolders desktopFolders();

// The user's own settings store and folders, as both setup programs use them.
class SetupDesktop {
public:
    SetupDesktop() : section_(settings_), platform_(section_, desktopFolders()) {}
    SetupPlatform& platform() { return platform_; }

private:
    Settings settings_;
    SettingsSection section_;
    SetupPlatform platform_;
};

// A modal box with one OK button, the setup programs' way of saying anything.
void setupMessageBox(const std::string& title, const std::string& text);

// The program's icon, drawn from the SVG the setup programs carry.
QIcon setupIcon();

// A size in the dialog units of the widget's font (a quarter of the average character
// width, an eighth of the line height), as the setup windows' layouts are given.
QSize dialogUnits(const QWidget& widget, int width, int height);

} // namespace ov
