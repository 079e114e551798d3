#pragma once
// The speech commands of the window: Speak selection, the Voices menu and its choices.

#include "engine/Language.h"

#include <QObject>
#include <QString>

#include <functional>

class QMenu;

namespace ov {

class CommandTable;
class InterfaceStrings;
class OVView;
class Speech;

struct SpeechSelection {
    QString text;
    LanguageCode language = kNeutral;
};

// What Speak selection reads: the reverse or PowerSearch pane's selection while that pane
// has the focus, else the main pane's, with the language it is in.
SpeechSelection speechSelection(const OVView& view);

class SpeechCommands : public QObject {
    Q_OBJECT

public:
    // Without a speech service every attempt to speak explains why nothing is heard.
    SpeechCommands(Speech* speech, InterfaceStrings& strings,
                   std::function<void(const QString&)> message, QObject* parent = nullptr);

    // Speak selection (11510) and the voices 5017-5047: every voice the menu can hold.
    void registerCommands(CommandTable& commands);
    void setSelectionSource(std::function<SpeechSelection()> source) {
        selection_ = std::move(source);
    }

    // Fills Tools > Voices: one item per voice, "name (Language)", the placeholder "None"
    // only while there is no voice.
    void fillVoicesMenu(QMenu* menu, CommandTable& commands);

    void speakSelection();

private:
    void explain();

    Speech* speech_;
    InterfaceStrings& strings_;
    std::function<void(const QString&)> message_;
    std::function<SpeechSelection()> selection_;
};

} // namespace ov
