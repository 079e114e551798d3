#pragma once
// The one-line hint above the main results: when no entry is the search text, the verbs it
// is a form of (at once: the form index answers in microseconds), or, when no word of the
// index even begins with it, the words it may be a misspelling of (after a pause in typing,
// never on the keystroke). A click on a word, or Ctrl+Enter for the first, looks it up; the
// hint itself never changes the search text.

#include "engine/FormIndexSet.h"
#include "engine/Language.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#include <string>

class QTimer;

namespace ov {

class InterfaceStrings;
class OVDoc;

class WordHintBar : public QLabel {
    Q_OBJECT

public:
    WordHintBar(OVDoc& doc, const InterfaceStrings& strings, QWidget* parent);

    // The conjugators folder whose form indexes are used (beside the dictionaries folder).
    void setConjugatorsFolder(const QString& folder);
    // Reads the language's form index now, so that the first keystroke does not.
    void prepare(LanguageCode language);
    // The main pane looked the text up in the language; an empty language hides the hint.
    void searchTextChanged(const std::string& text, LanguageCode language);
    // The interface language changed: the same hint in the new one.
    void relabel();
    // When shown, takes the top line of the pane's place.
    void placeOver(QWidget* pane);

    bool hasHint() const { return !targets_.isEmpty(); }
    // The words a click may look up, first first.
    const QStringList& targets() const { return targets_; }
    // Looks up the first word: false without a hint.
    bool takeFirst();

signals:
    void chosen(const QString& word);
    // Shown or hidden: the view places its panes again.
    void shownChanged();

private:
    void showSuggestions();
    void render();
    void setTargets(QStringList targets, QString html);

    OVDoc& doc_;
    const InterfaceStrings& strings_;
    FormIndexSet forms_;
    QTimer* pause_;
    std::string text_;
    LanguageCode language_ = 0;
    enum class Kind { None, Forms, Suggestions } kind_ = Kind::None;
    QStringList targets_;
};

} // namespace ov
