#pragma once
// The per-user settings store: one section of value names, each with its type and default.

#include <QSettings>
#include <QString>
#include <QTimer>

#include <memory>
#include <span>

namespace ov {

enum class Setting {
    WindowTop,
    WindowLeft,
    WindowHeight,
    WindowWidth,
    Maximize,
    Topmost,
    HideToolbar,
    InterfaceLanguage,
    SearchLanguage,
    TranslationLanguage,
    Font,
    FontSize,
    History,
    HideReverse,
    SearchTab,
    WholeWords,
    MatchCase,
    MatchAccents,
    DisplayDefinitions,
    Speechless,
    EnglishVoice,
    FrenchVoice,
    SpanishVoice,
    GermanVoice,
    ItalianVoice,
    PortugueseVoice,
    HelpFolder,
};

enum class SettingType { Number, Text };

struct SettingInfo {
    Setting key;
    int stringId; // the value name's entry in the string table
    const char* name;
    SettingType type;
    int numberDefault;
    const char* textDefault;
};

// Every value the program keeps, in one table.
std::span<const SettingInfo> settingsTable();
const SettingInfo& settingInfo(Setting key);
// nullptr when no value has that string id.
const SettingInfo* settingInfoByStringId(int stringId);

class Settings {
public:
    // The user's own store: organisation "Orvanda", application "Orvanda Standard".
    Settings();
    // A store in one INI file (tests, portable use).
    explicit Settings(const QString& iniFile);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int number(Setting key) const;
    QString text(Setting key) const;
    void setNumber(Setting key, int value);
    void setText(Setting key, const QString& value);

    // Access by the value name's string id or by a literal name. An absent value reads as
    // the table's default (empty text or 0 for names outside the table); an unknown string id
    // reads as empty or 0 and is not written.
    QString readText(int stringId) const;
    QString readText(const QString& name) const;
    int readNumber(int stringId) const;
    bool writeText(int stringId, const QString& value);
    void writeText(const QString& name, const QString& value);
    bool writeNumber(int stringId, int value);

    // Writes pending changes (atomically: the file is replaced whole); returns a description
    // of the failure, or an empty text.
    QString sync();
    QString fileName() const;

    // With a delay above 0, changes are written that long after the last of a burst, so that
    // a crash or a kill loses at most that much. 0 (the default) writes only in sync().
    void setSaveDelay(int milliseconds);

private:
    void changed();

    int readNumber(const QString& name, int fallback) const;
    QString readText(const QString& name, const QString& fallback) const;

    std::unique_ptr<QSettings> store_;
    std::unique_ptr<QTimer> saveTimer_;
};

} // namespace ov
