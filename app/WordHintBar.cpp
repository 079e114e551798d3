/*
 * Shows a line of clickable words derived from the search text and emits the word the user
 * chooses. searchTextChanged decides at once whether the text is a verb form the form index knows
 * and that no headword matches exactly. Otherwise a single-shot pause timer later runs
 * showSuggestions, which offers spelling suggestions unless some headword begins with the text.
 * Form indexes are read one at a time through std::async and picked up by a 20 ms poll on the GUI
 * thread, and render turns the current kind into HTML whose links are indexes into targets_.
 */
#include "app/WordHintBar.h"

#include "app/InterfaceStrings.h"
#include "app/OVDoc.h"
#include "app/StringIds.h"
#include "engine/FormHint.h"
#include "engine/FormIndexSet.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Suggester.h"
#include "platform/Cp1252.h"

#include <QTimer>

#include <chrono>

namespace ov {

namespace {

// Typing pauses this long before misspellings are looked for.
constexpr int kSuggestionPauseMs = 350;
constexpr int kReadPollMs = 20;

QString link(int i, const QString& word) {
    // The href is the word's index in targets_, which the linkActivated handler turns back into
    // the word; the visible word is HTML-escaped.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(i).arg(word.toHtmlEscaped());
}

} // namespace

WordHintBar::WordHintBar(OVDoc& doc, const InterfaceStrings& strings, QWidget* parent)
    : QLabel(parent), doc_(doc), strings_(strings) {
    setObjectName(QStringLiteral("word-hint"));
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(4, 1, 4, 1);
    hide();
    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(kSuggestionPauseMs);
    connect(pause_, &QTimer::timeout, this, &WordHintBar::showSuggestions);
    readPoll_ = new QTimer(this);
    readPoll_->setInterval(kReadPollMs);
    connect(readPoll_, &QTimer::timeout, this, &WordHintBar::collectLoaded);
    connect(this, &QLabel::linkActivated, this, [this](const QString& href) {
        bool ok = false;
        // An href that is not a number, or lies outside targets_, is ignored.
        const int i = href.toInt(&ok);
        if (ok && i >= 0 && i < targets_.size()) emit chosen(targets_[i]);
    });
}

WordHintBar::~WordHintBar() {
    // Waits for a read still running so that it ends before the bar's members are destroyed.
    if (pending_.valid()) pending_.wait();
}

void WordHintBar::setConjugatorsFolder(const QString& folder) {
    // Indexes read from the previous folder no longer apply, so a running read is waited for and
    // every result, failed ones included, is dropped.
    if (pending_.valid()) pending_.wait();
    pending_ = {};
    reading_ = 0;
    indexes_.clear();
    conjugators_ = folder.toStdString();
}

void WordHintBar::prepare(LanguageCode language) {
    // Only one read runs at a time: a request made during a read returns, and collectLoaded starts
    // the text's language afterwards if it still lacks an index.
    if (language == 0 || conjugators_.empty() || indexes_.contains(language) || pending_.valid())
        return;
    reading_ = language;
    const std::string path = conjugators_ + "/" + FormIndexSet::FileName(language);
    pending_ = std::async(std::launch::async, [path, language]() -> std::optional<FormIndex> {
        Result<FormIndex> index = FormIndex::Read(path);
        // A file that fails to read, or holds another language's index, gives nullopt; that is
        // stored and not retried until the folder changes.
        if (!index || index->Language() != language) return std::nullopt;
        return std::move(*index);
    });
    readPoll_->start();
}

void WordHintBar::collectLoaded() {
    // The poll timer calls this; wait_for with zero seconds never blocks, so nothing happens until
    // the future is ready.
    if (!pending_.valid() ||
        pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    readPoll_->stop();
    // get leaves the future invalid; resetting it and reading_ lets prepare start the next read.
    indexes_[reading_] = pending_.get();
    pending_ = {};
    reading_ = 0;
    // The index the text needs came in, or another language waits for its turn.
    if (language_ != 0 && !indexes_.contains(language_))
        prepare(language_);
    else if (kind_ == Kind::None)
        searchTextChanged(text_, language_);
}

const FormIndex* WordHintBar::formIndex(LanguageCode language) {
    auto it = indexes_.find(language);
    if (it == indexes_.end()) {
        prepare(language);
        return nullptr;
    }
    // A stored nullopt means the read was tried and failed, which also gives null.
    return it->second ? &*it->second : nullptr;
}

void WordHintBar::searchTextChanged(const std::string& text, LanguageCode language) {
    pause_->stop();
    text_ = text;
    language_ = language;
    kind_ = Kind::None;
    // With no language, no open document or an empty folded key, kind stays None, and render then
    // clears any earlier hint.
    if (language_ != 0 && doc_.isOpen() && !FormIndex::FoldKey(text_).empty()) {
        const FormIndex* index = formIndex(language_);
        // Forms needs the index loaded, the text listed in it, and no exact headword; a missing
        // index, like any other miss, falls through to the pause timer and a later spelling check.
        if (index && !index->Find(text_).empty() &&
            !MatchHeadwords(doc_.moduleSet().Find(text_.c_str(), language_), text_).exact)
            kind_ = Kind::Forms;
        else
            pause_->start();
    }
    render();
}

void WordHintBar::showSuggestions() {
    if (language_ == 0 || !doc_.isOpen()) return;
    const ModuleSet& set = doc_.moduleSet();
    // A headword beginning with the text means the text is not a misspelling, so no suggestions
    // are shown.
    if (MatchHeadwords(set.Find(text_.c_str(), language_), text_).prefix) return;
    kind_ = Kind::Suggestions;
    render();
}

void WordHintBar::relabel() {
    render();
}

void WordHintBar::render() {
    QStringList targets;
    QString html;
    if (kind_ == Kind::Forms) {
        if (const FormIndex* index = formIndex(language_)) {
            QStringList parts;
            for (const VerbOfForm& v : VerbsOfForm(*index, text_, strings_.interfaceLanguage())) {
                const QString verb = fromCp1252(v.verb);
                QString part = link(static_cast<int>(targets.size()), verb);
                if (!v.forms.empty())
                    part += QStringLiteral(", ") + fromCp1252(v.forms).toHtmlEscaped();
                parts << part;
                targets << verb;
            }
            // The template is escaped before the placeholders are replaced, so they are searched
            // for in their escaped form, and the inserted text and links, already escaped or
            // built, are not escaped again.
            html = strings_.loadInterfaceString(str::kHintForm)
                       .toHtmlEscaped()
                       .replace(QStringLiteral("&lt;TEXT&gt;"), fromCp1252(text_).toHtmlEscaped())
                       .replace(QStringLiteral("&lt;ENTRY&gt;"), parts.join(QStringLiteral("; ")));
        }
    } else if (kind_ == Kind::Suggestions && doc_.isOpen()) {
        QStringList parts;
        for (const Suggestion& s : Suggest(doc_.moduleSet(), text_, language_)) {
            const QString word = fromCp1252(s.word);
            parts << link(static_cast<int>(targets.size()), word);
            targets << word;
        }
        html = strings_.loadInterfaceString(str::kHintSuggestions)
                   .toHtmlEscaped()
                   .replace(QStringLiteral("&lt;TEXT&gt;"), parts.join(QStringLiteral(", ")));
    }
    // A hint with no words is not shown at all, even when its template text was built.
    if (targets.isEmpty()) html.clear();
    setTargets(std::move(targets), std::move(html));
}

void WordHintBar::setTargets(QStringList targets, QString html) {
    const bool wasShown = !targets_.isEmpty();
    targets_ = std::move(targets);
    setText(html);
    setToolTip(targets_.isEmpty() ? QString() : strings_.loadInterfaceString(str::kHintTooltip));
    // shownChanged fires only when the hint appears or disappears, not when its words change.
    if (wasShown != !targets_.isEmpty()) emit shownChanged();
}

void WordHintBar::placeOver(QWidget* pane) {
    const bool shown = !targets_.isEmpty() && !pane->isHidden();
    setVisible(shown);
    if (!shown) return;
    const QRect r = pane->geometry();
    // Example: a 16-pixel font with margins of 1 and 1 gives a bar 20 pixels high; a pane of 40
    // pixels or less is left whole and the bar is hidden.
    const int h = fontMetrics().height() + contentsMargins().top() + contentsMargins().bottom() + 2;
    if (r.height() <= 2 * h) {
        hide();
        return;
    }
    setGeometry(r.x(), r.y(), r.width(), h);
    // The bar takes the pane's top strip, and the pane shrinks by the same height.
    pane->setGeometry(r.adjusted(0, h, 0, 0));
    raise();
}

bool WordHintBar::takeFirst() {
    if (targets_.isEmpty()) return false;
    emit chosen(targets_.first());
    return true;
}

} // namespace ov
