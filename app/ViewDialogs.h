#pragma once
// The view's commands that open a dialog: Add Entry, Add Entries From File, Delete Entry,
// Translate Numbers, Conjugation, Internet examples, and "Other..." of the pair menu.

#include "engine/Language.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace ov {

class CommandTable;
class InterfaceStrings;
class LanguageModule;
class OVDoc;
class OVView;
class ResultsPane;

class ViewDialogs {
public:
    using MessageSink = std::function<void(const QString& text)>;
    using AddressOpener = std::function<bool(const QString& address)>;
    using TopicOpener = std::function<void(const QString& topic)>;

    // Registers the commands in the table; they go again with this object.
    ViewDialogs(OVView& view, OVDoc& doc, const InterfaceStrings& strings, CommandTable& commands);
    ~ViewDialogs();
    ViewDialogs(const ViewDialogs&) = delete;
    ViewDialogs& operator=(const ViewDialogs&) = delete;

    // Messages to the user (a box titled with the product name) and web addresses (the
    // desktop's browser) by default.
    void setMessageSink(MessageSink sink) { messages_ = std::move(sink); }
    void setAddressOpener(AddressOpener opener) { opener_ = std::move(opener); }
    // Help topics (the conjugation window's model pages); none opens without it.
    void setTopicOpener(TopicOpener opener) { topics_ = std::move(opener); }

    // An import is running: the module set must not change meanwhile.
    bool busy() const { return busy_; }

    void addEntry();
    void addEntriesFromFile();
    // Adds the file's lines (left language on the left of "=") and shows the first word
    // added and a report.
    void importFile(const QString& path, LanguageCode left, LanguageCode right);
    void deleteEntry();
    void translateNumbers();
    // Opens the conjugation window on the selected word and its language.
    void conjugation();
    void internetExamples();
    void offerOtherPairs();

    QString programFolder() const;

private:
    void message(const QString& text) const;
    void message(int stringId) const;
    std::string additionsFolder() const;
    // The pair's additions module, or a message saying why there is none.
    LanguageModule* openAdditions(LanguageCode a, LanguageCode b);
    // The panes' cursors point into modules that an addition rewrites.
    void forgetPanes();
    ResultsPane* paneForDelete() const;

    OVView& view_;
    OVDoc& doc_;
    const InterfaceStrings& strings_;
    QPointer<CommandTable> commands_;
    MessageSink messages_;
    AddressOpener opener_;
    TopicOpener topics_;
    bool busy_ = false;
};

} // namespace ov
