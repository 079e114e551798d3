#pragma once
// The one-line hint above the main results: when no entry is the search text, the verbs it
// is a form of (at once: the form index answers in microseconds), or, when no word of the
// index even begins with it, the words it may be a misspelling of (after a pause in typing,
// never on the keystroke). A click on a word, or Ctrl+Enter for the first, looks it up; the
// hint itself never changes the search text.

#include "engine/FormIndex.h"
#include "engine/Language.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#include <future>
#include <map>
#include <optional>
#include <string>

class QTimer;

namespace ov {

class InterfaceStrings;
class OVDoc;

class WordHintBar : public QLabel {
    Q_OBJECT

public:
    WordHintBar(OVDoc& doc, const InterfaceStrings& strings, QWidget* parent);
    ~WordHintBar() override;

    // The conjugators folder whose form indexes are used (beside the dictionaries folder).
    void setConjugatorsFolder(const QString& folder);
    // Starts reading the language's form index on a worker thread (a large one takes tens
    // of milliseconds); until it is read, the hint offers no verbs.
    void prepare(LanguageCode language);
    // The language's index when it has been read; null while it is read, or when the folder
    // has none that can be used.
    const FormIndex* formIndex(LanguageCode language);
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
    void collectLoaded();
    void render();
    void setTargets(QStringList targets, QString html);

    OVDoc& doc_;
    const InterfaceStrings& strings_;
    std::string conjugators_;
    std::map<LanguageCode, std::optional<FormIndex>> indexes_; // read, or tried and absent
    LanguageCode reading_ = 0;
    std::future<std::optional<FormIndex>> pending_;
    QTimer* readPoll_;
    QTimer* pause_;
    std::string text_;
    LanguageCode language_ = 0;
    enum class Kind { None, Forms, Suggestions } kind_ = Kind::None;
    QStringList targets_;
};

} // namespace ov
