#pragma once
// Help for the whole program: the User's Manual, the References menu's topics and any other
// topic string, shown in the help window over the help file beside the program.

#include "engine/Language.h"
#include "platform/HelpFile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace ov {

class CommandTable;
class HelpWindow;
class InterfaceStrings;
class Settings;

// The References menu's Correspondence item of a language. Norwegian and Latin would get
// 16007 and 16008 by adding the code, which are the English and French grammars: they have
// ids of their own.
unsigned correspondenceCommand(LanguageCode code);

class HelpCommands : public QObject {
    Q_OBJECT

public:
    // dialogParent gives the window that messages and the file dialog belong to.
    HelpCommands(InterfaceStrings& strings, Settings& settings, QString programFolder,
                 std::function<QWidget*()> dialogParent, QObject* parent = nullptr);
    ~HelpCommands() override;

    // User's Manual (11700) and the topics 16000-16100; F1 is the manual's key.
    void registerCommands(CommandTable& commands);

    // Shows the page of a topic string ("::/ovhelp/..."); false when the help file could
    // not be found or read, or lacks the page (the user has been told).
    bool openTopic(const QString& topic);
    // The topic is the string with this id.
    bool openTopicOfString(int stringId);

    // The help window closes with the program's main window: a help window left open would
    // keep the program running without it.
    void closeWithWindow(QWidget* mainWindow);

    // Replaces the message boxes and the file dialog (tests).
    void setQuestions(LocateQuestions questions, std::function<void(const QString&)> message);

    HelpWindow* window() const { return window_.get(); }
    const HelpFile& file() const { return file_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool openFile();
    void message(const QString& text) const;

    InterfaceStrings& strings_;
    Settings& settings_;
    QString programFolder_;
    std::function<QWidget*()> dialogParent_;
    LocateQuestions questions_;
    std::function<void(const QString&)> message_;
    HelpFile file_;
    std::unique_ptr<HelpWindow> window_;
    QObject* mainWindow_ = nullptr;
};

} // namespace ov
