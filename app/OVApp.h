#pragma once
// The application object: product title, program folder, interface language, settings and
// the commands that belong to the whole program (about box, web pages).

#include "app/InterfaceStrings.h"
#include "engine/Language.h"
#include "platform/Settings.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace ov {

class CommandTable;
class ExitSignals;
class HelpCommands;
class IpcService;
class OVDoc;
class OVFrame;
class QtTranslations;
class Speech;
class SpeechCommands;

// The executable's folder: its path cut at the last separator ("/" or "\"), without
// trailing separators and surrounding blanks; "." for a bare file name.
QString programFolderFromPath(const QString& executablePath);
// "Interface Language" holds an English language name; anything else means English.
LanguageCode interfaceLanguageFromSetting(const QString& value, const InterfaceStrings& strings);
// The value written at exit: the English name, "English" for codes without one.
QString interfaceLanguageSettingValue(LanguageCode code, const InterfaceStrings& strings);
// A product version "2, 1, 5, 0" is shown as "2.1.5".
QString versionForAbout(const QString& productVersion);

class OVApp : public QObject {
    Q_OBJECT

public:
    // The settings store to use; the user's own when null.
    explicit OVApp(std::unique_ptr<Settings> settings = nullptr, QObject* parent = nullptr);
    ~OVApp() override;

    // The program: one instance per session, then the main window until it closes.
    static int run(int argc, char** argv);

    // Start-up up to the shown main window; false ends the program.
    bool start();
    // Closes the window if it is still open and writes what the application keeps.
    void exit();
    // Raises the window and looks the text up in the current pair (--lookup, --selection,
    // the session bus's LookUp).
    void lookUp(const QString& text);

    const QString& productTitle() const { return productTitle_; }
    const QString& programFolder() const { return programFolder_; }
    Settings& settings() { return *settings_; }
    InterfaceStrings& strings() { return strings_; }
    OVFrame* frame() const { return frame_.get(); }
    // The session-bus service; the view becomes its pair controller.
    IpcService& ipc() { return *ipc_; }

    // A modal box with one OK button and the product name as title.
    void messageBox(const QString& text) const;
    void messageBox(int stringId) const;
    // Shell "open" of a web address or document.
    bool openAddress(const QString& address) const;

    // Shows a help topic ("::/ovhelp/...") in the help window; false when it could not.
    bool openHelpTopic(const QString& topic);
    HelpCommands& help() { return *help_; }
    // Null when speech could not be set up.
    Speech* speech() const { return speech_.get(); }

    QString aboutText() const;
    void showAbout() const;

    // The application's own commands, in the frame's table.
    void registerCommands(CommandTable& commands);

private:
    QWidget* dialogParent() const;

    std::unique_ptr<Settings> settings_;
    InterfaceStrings strings_;
    QString productTitle_;
    QString programFolder_;
    std::unique_ptr<IpcService> ipc_;
    // Qt's own texts (standard dialogs, edit menus, key names) follow the interface language.
    std::unique_ptr<QtTranslations> qtTexts_;
    std::unique_ptr<ExitSignals> exitSignals_;
    std::unique_ptr<Speech> speech_;
    std::unique_ptr<HelpCommands> help_;
    // The document outlives the frame and the view, whose cursors point into its modules.
    std::unique_ptr<OVDoc> doc_;
    std::unique_ptr<OVFrame> frame_;
    std::unique_ptr<SpeechCommands> speechCommands_;
};

} // namespace ov
