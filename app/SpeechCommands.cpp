/*
 * Connects the speech service to the window's commands. speechSelection picks the results pane
 * whose selected text and language are read. SpeechCommands registers Speak selection and a range
 * of voice commands, fills the Voices menu from the service's voice list, and sends each failure
 * to explain, which passes the about-speech interface string to the message callback.
 * setSelectionSource must be called before speakSelection can read anything; until then the
 * selection is empty and speaking does nothing.
 */
#include "app/SpeechCommands.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/InterfaceStrings.h"
#include "app/Menus.h"
#include "app/OVView.h"
#include "app/ResultsPane.h"
#include "app/StringIds.h"
#include "platform/Speech.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QtDebug>

namespace ov {

namespace {

// Walks up the parent chain, so focus on a child widget inside a pane still counts as that pane; a
// null widget yields null.
ResultsPane* paneOf(QWidget* widget) {
    for (QObject* o = widget; o; o = o->parent())
        if (auto* pane = qobject_cast<ResultsPane*>(o)) return pane;
    return nullptr;
}

} // namespace

SpeechSelection speechSelection(const OVView& view) {
    ResultsPane* pane = paneOf(QApplication::focusWidget());
    // Focus anywhere else, or no focus at all, falls back to the main pane; null comes back only
    // when the view has no main pane.
    if (pane != view.reversePane() && pane != view.powerPane()) pane = view.mainPane();
    if (!pane) return {};
    return SpeechSelection{pane->selectedText(), pane->selectionLanguage()};
}

SpeechCommands::SpeechCommands(Speech* speech, InterfaceStrings& strings,
                               std::function<void(const QString&)> message, QObject* parent)
    : QObject(parent), speech_(speech), strings_(strings), message_(std::move(message)) {
    if (speech_) {
        // Problems the service reports later, outside any call made here, are logged and then
        // explained to the user in the same way as a missing voice.
        connect(speech_, &Speech::problem, this, [this](SpeechProblem, const QString& detail) {
            qWarning("Speech: %s", qPrintable(detail));
            explain();
        });
    }
}

void SpeechCommands::registerCommands(CommandTable& commands) {
    commands.add(cmd::kSpeakSelection, [this](unsigned) { speakSelection(); });
    commands.addRange(
        cmd::kVoiceFirst, cmd::kVoiceLast,
        [this](unsigned id) {
            if (speech_) speech_->selectVoice(int(id - cmd::kVoiceFirst));
        },
        [this](unsigned id, CommandState& s) {
            const int index = int(id - cmd::kVoiceFirst);
            // The range covers every slot the menu can hold, so slots past the current voice count
            // stay disabled and unchecked. For example, with 3 voices the id kVoiceFirst + 5 gives
            // index 5, and 5 is not below 3.
            s.enabled = speech_ && index < int(speech_->voices().size());
            s.checked = s.enabled && speech_->isChosen(index);
        });
}

void SpeechCommands::fillVoicesMenu(QMenu* menu, CommandTable& commands) {
    if (!menu || !speech_ || speech_->voices().empty()) return;
    const auto& voices = speech_->voices();
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const unsigned id = cmd::kVoiceFirst + unsigned(i);
        QAction* action =
            menu->addAction(voices[i].voice.name + QStringLiteral(" (") +
                            strings_.localizedLanguageName(voices[i].language) + u')');
        action->setObjectName(QStringLiteral("command-%1").arg(id));
        action->setCheckable(true);
        applyCommandTexts(action, id, strings_);
        commands.bind(action, id);
    }
    // The menu's first action is removed once more than one action is present; it is unbound from
    // the table before it is deleted.
    const QList<QAction*> items = menu->actions();
    if (items.size() > 1) {
        commands.unbind(items.first());
        menu->removeAction(items.first());
        delete items.first();
    }
}

void SpeechCommands::speakSelection() {
    // With no selection source the selection is empty and the blank check below returns at once.
    const SpeechSelection s = selection_ ? selection_() : SpeechSelection{};
    // Nothing selected: nothing to read and nothing to explain.
    if (s.text.trimmed().isEmpty()) return;
    if (!speech_) {
        explain();
        return;
    }
    // Only NoVoice explains itself to the user; Guarded means speech was switched off after an
    // engine failure, so it is only logged.
    switch (speech_->speak(s.text, s.language)) {
    case Speech::Result::NoVoice:
        explain();
        break;
    case Speech::Result::Guarded:
        qWarning("Speech is off since a speech engine failed; Ctrl+Shift+S turns it on at the "
                 "next start");
        break;
    case Speech::Result::Started:
    case Speech::Result::Nothing:
        break;
    }
}

void SpeechCommands::explain() {
    if (message_) message_(strings_.loadInterfaceString(str::kAboutSpeech));
}

} // namespace ov
