/*
 * Checks how SearchHistory turns each text of the search box into history changes and stores the
 * history in one string. updateHistory takes the text, two language codes and a tab flag. It
 * returns a ListChange telling the view list to insert, replace, select, or replace while removing
 * another row, or an empty change when nothing happens. entries() keeps the oldest first and
 * list() gives the texts newest first, so list indexes count from the newest. saveHistory writes
 * four colon-ended fields per entry, and restoreHistory reads them back, replacing the whole
 * history and returning the newest entry.
 */
#include "app/SearchHistory.h"

#include <QTest>

using namespace ov;
using Kind = ListChange::Kind;

namespace {

// Feeds the edit text letter by letter, as typing does.
void type(SearchHistory& h, std::string_view word, LanguageCode a = 2, LanguageCode b = 1) {
    // Sends every prefix, from one letter up to the whole word, each with the tab flag false.
    for (std::size_t n = 1; n <= word.size(); ++n)
        h.updateHistory(word.substr(0, n), a, b, false);
}

// Texts in entries() order, which is oldest first.
std::vector<std::string> texts(const SearchHistory& h) {
    std::vector<std::string> out;
    for (const HistoryEntry& e : h.entries())
        out.push_back(e.text);
    return out;
}

using Texts = std::vector<std::string>;

} // namespace

class SearchHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingExtendsOneEntry() {
        SearchHistory h;
        // The first letter inserts at list index 0, and each longer prefix replaces that same row
        // instead of adding one.
        QCOMPARE(h.updateHistory("h", 1, 2, false), (ListChange{Kind::Insert, 0, "h"}));
        QCOMPARE(h.updateHistory("ho", 1, 2, false), (ListChange{Kind::Replace, 0, "ho"}));
        type(h, "house", 1, 2);
        QCOMPARE(texts(h), Texts{"house"});
        QCOMPARE(h.list(), Texts{"house"});
    }

    void backspaceKeepsTheLongerEntry() {
        SearchHistory h;
        type(h, "house");
        // Shorter texts, down to the empty box, change nothing, so the longest form typed stays.
        QCOMPARE(h.updateHistory("hous", 2, 1, false), ListChange{});
        QCOMPARE(h.updateHistory("hou", 2, 1, false), ListChange{});
        QCOMPARE(h.updateHistory("", 2, 1, false), ListChange{});
        QCOMPARE(texts(h), Texts{"house"});
        // Typing it out again selects it rather than adding it twice.
        QCOMPARE(h.updateHistory("house", 2, 1, false), (ListChange{Kind::Select, 0, {}}));
        QCOMPARE(texts(h), Texts{"house"});
    }

    void aNewWordGoesOnTop() {
        SearchHistory h;
        type(h, "house");
        h.updateHistory("hou", 2, 1, false);
        h.updateHistory("", 2, 1, false);
        type(h, "cat", 1, 2);
        QCOMPARE(texts(h), (Texts{"house", "cat"}));
        QCOMPARE(h.list(), (Texts{"cat", "house"}));
        // The newest entry is last in entries() and carries the codes passed in, 1 and 2 here.
        QCOMPARE(h.entries().back(), (HistoryEntry{1, 2, "cat", false}));
    }

    void aWordAlreadyInTheHistoryIsSelected() {
        SearchHistory h;
        for (std::string_view w : {"apple", "", "pear", "", "plum", ""})
            type(h, w);
        QCOMPARE(h.list(), (Texts{"plum", "pear", "apple"}));
        // Pasted or chosen whole, it is selected where it stands.
        QCOMPARE(h.updateHistory("pear", 2, 1, false), (ListChange{Kind::Select, 1, {}}));
        QCOMPARE(h.list(), (Texts{"plum", "pear", "apple"}));
    }

    void typingOutAWordOfTheHistoryLeavesOneCopy() {
        SearchHistory h;
        for (std::string_view w : {"apple", "", "pear", "", "plum", ""})
            type(h, w);
        h.updateHistory("pe", 2, 1, false); // not a prefix of "plum": a new entry
        h.updateHistory("pea", 2, 1, false);
        // Worked: the list is plum, pear, apple; "pe" inserts at 0 and "pea" replaces it. "pear"
        // then completes a word already at list index 2, so ReplaceRemoving puts "pear" in row 0
        // and removes that old row.
        QCOMPARE(h.updateHistory("pear", 2, 1, false),
                 (ListChange{Kind::ReplaceRemoving, 2, "pear"}));
        QCOMPARE(texts(h), (Texts{"apple", "plum", "pear"}));
        QCOMPARE(h.list(), (Texts{"pear", "plum", "apple"}));
        // Backspacing over it still keeps it.
        QCOMPARE(h.updateHistory("pea", 2, 1, false), ListChange{});
        QCOMPARE(texts(h), (Texts{"apple", "plum", "pear"}));
    }

    // A word in the history before the user began typing stays in it, whatever is typed
    // after it; "" is the search box emptied (Clear).
    void wordsLookedUpEarlierStay_data() {
        // Each row types its words in order, with "" meaning a cleared box, and gives the list
        // expected afterwards.
        QTest::addColumn<QByteArrayList>("typed");
        QTest::addColumn<QByteArrayList>("list"); // newest first
        QTest::newRow("chat, chien, chats") << QByteArrayList{"chat", "", "chien", "", "chats"}
                                            << QByteArrayList{"chats", "chat", "chien"};
        QTest::newRow("house, housex")
            << QByteArrayList{"house", "", "housex"} << QByteArrayList{"housex", "house"};
        QTest::newRow("typed on without clearing")
            << QByteArrayList{"chat", "", "chien", "cha", "chats"}
            << QByteArrayList{"chats", "chat", "chien"};
        QTest::newRow("the word being typed still grows")
            << QByteArrayList{"chat", "", "chi", "chien", "chiens"}
            << QByteArrayList{"chiens", "chat"};
        QTest::newRow("extended onto a word already there")
            << QByteArrayList{"chats", "", "dog", "", "chat", "", "chats"}
            << QByteArrayList{"chat", "dog", "chats"};
    }
    void wordsLookedUpEarlierStay() {
        QFETCH(QByteArrayList, typed);
        QFETCH(QByteArrayList, list);
        SearchHistory h;
        for (const QByteArray& word : typed) {
            // An empty word is sent once as the cleared box instead of being typed.
            if (word.isEmpty())
                h.updateHistory("", 2, 1, false);
            else
                type(h, word.toStdString());
        }
        Texts expected;
        for (const QByteArray& t : list)
            expected.push_back(t.toStdString());
        QCOMPARE(h.list(), expected);
        // entries() must hold the same texts in the opposite order.
        QCOMPARE(texts(h), Texts(expected.rbegin(), expected.rend()));
    }

    void aRestoredWordStaysWhenExtended() {
        SearchHistory h;
        // Restored entries count as looked up earlier, so extending "chat" adds "chats" as a new
        // row instead of replacing it.
        h.restoreHistory("0:2:1:chien:0:2:1:chat:");
        h.updateHistory("chat", 2, 1, false); // the view shows the newest entry
        QCOMPARE(h.updateHistory("chats", 2, 1, false), (ListChange{Kind::Insert, 0, "chats"}));
        QCOMPARE(h.list(), (Texts{"chats", "chat", "chien"}));
    }

    void selectIndexCountsFromTheNewest() {
        SearchHistory h;
        for (std::string_view w : {"one", "", "two", "", "three", ""})
            type(h, w);
        // "one" is the oldest (k = 0), at list index 2.
        QCOMPARE(h.updateHistory("one", 2, 1, false), (ListChange{Kind::Select, 2, {}}));
        QCOMPARE(h.updateHistory("two", 2, 1, false), (ListChange{Kind::Select, 1, {}}));
        QCOMPARE(texts(h).size(), std::size_t(3));
    }

    void emptyTextOnEmptyHistoryDoesNothing() {
        SearchHistory h;
        QCOMPARE(h.updateHistory("", 1, 2, false), ListChange{});
        QVERIFY(h.entries().empty());
    }

    void entriesRecordPairAndTab() {
        SearchHistory h;
        h.updateHistory("^ma", 2, 1, true);
        QCOMPARE(h.entries().back(), (HistoryEntry{2, 1, "^ma", true}));
    }

    void restoreTheStoredExample() {
        SearchHistory h;
        // Each entry is four colon-ended fields: tab flag, the two codes, then the text. Restoring
        // returns the newest entry, here "roug" with flag 1.
        const auto newest = h.restoreHistory("0:2:1:maison:1:2:1:roug:");
        QVERIFY(newest.has_value());
        QCOMPARE(*newest, (HistoryEntry{2, 1, "roug", true}));
        QCOMPARE(h.entries().front(), (HistoryEntry{2, 1, "maison", false}));
        QCOMPARE(h.list(), (Texts{"roug", "maison"}));
        // Saving writes the same string back, entry by entry in oldest-first order.
        QCOMPARE(h.saveHistory(), std::string("0:2:1:maison:1:2:1:roug:"));
    }

    void restore_data() {
        // Each row gives a stored string and the texts expected, oldest first, after restoring it.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArrayList>("texts");
        QTest::newRow("empty") << QByteArray() << QByteArrayList{};
        // An entry without its closing colon is dropped, while the complete entries before it are
        // kept.
        QTest::newRow("incomplete last entry")
            << QByteArray("0:2:1:a:0:2:1:b") << QByteArrayList{"a"};
        QTest::newRow("missing colon early") << QByteArray("0:2:1") << QByteArrayList{};
        // An entry with a code that is not accepted is skipped, and the entries after it still
        // load.
        QTest::newRow("code 9 skipped") << QByteArray("0:9:1:a:0:2:1:b:") << QByteArrayList{"b"};
        QTest::newRow("target 9 skipped") << QByteArray("0:1:9:a:") << QByteArrayList{};
        QTest::newRow("empty text skipped") << QByteArray("0:2:1::0:2:1:b:") << QByteArrayList{"b"};
        // A repeated text keeps one copy, at the position of its later entry.
        QTest::newRow("duplicate moves up")
            << QByteArray("0:2:1:a:0:2:1:b:0:1:2:a:") << QByteArrayList{"b", "a"};
        // A non-digit flag, a minus sign, a leading space or a letter in a number field makes that
        // entry be skipped.
        QTest::newRow("malformed numbers skipped")
            << QByteArray("0:x:1:a:0:-1:1:b:0: 2:1:c:z:2:1:d:0:2:1:e:") << QByteArrayList{"e"};
        QTest::newRow("huge code skipped") << QByteArray("0:65537:1:a:") << QByteArrayList{};
        QTest::newRow("thesaurus pair") << QByteArray("0:3:0:casa:") << QByteArrayList{"casa"};
        // What an unescaped ":" did to old values: the rest reads as malformed entries.
        QTest::newRow("old value with a colon splits")
            << QByteArray("0:2:1:a:b:0:2:1:c:") << QByteArrayList{"a"};
    }
    void restore() {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArrayList, texts);
        SearchHistory h;
        const auto newest = h.restoreHistory(stored.toStdString());
        Texts expected;
        for (const QByteArray& t : texts)
            expected.push_back(t.toStdString());
        QCOMPARE(::texts(h), expected);
        // A newest entry is returned exactly when something was restored.
        QCOMPARE(newest.has_value(), !expected.empty());
        Texts list(expected.rbegin(), expected.rend());
        QCOMPARE(h.list(), list);
    }

    void restoreReplacesWhatWasThere() {
        SearchHistory h;
        type(h, "house");
        // Restoring an empty string clears what typing added and returns no newest entry.
        QVERIFY(!h.restoreHistory("").has_value());
        QVERIFY(h.entries().empty());
        QVERIFY(h.list().empty());
    }

    void textsWithColonOrPercentSurvive_data() {
        // Texts that hold the field separator, a percent sign, something already shaped like an
        // escape, or high bytes must come back unchanged.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("colon") << QByteArray("re:mail");
        QTest::newRow("only colons") << QByteArray("::");
        QTest::newRow("percent") << QByteArray("50%");
        QTest::newRow("escape look-alike") << QByteArray("%3A%25");
        QTest::newRow("trailing percent") << QByteArray("a%");
        QTest::newRow("cp1252 bytes") << QByteArray("\xE9t\xE9:\x80");
    }
    void textsWithColonOrPercentSurvive() {
        QFETCH(QByteArray, text);
        SearchHistory h;
        // "before" is entered and the box cleared, so the escaped entry is not the only one and
        // the older entry can be checked to load first.
        h.updateHistory("before", 2, 1, false);
        h.updateHistory("", 2, 1, false);
        h.updateHistory(text.toStdString(), 4, 1, true);
        const std::string stored = h.saveHistory();
        SearchHistory back;
        const auto newest = back.restoreHistory(stored);
        QVERIFY(newest.has_value());
        // The newest restored entry must match exactly, including codes 4 and 1 and the tab flag.
        QCOMPARE(*newest, (HistoryEntry{4, 1, text.toStdString(), true}));
        QCOMPARE(back.entries().front().text, std::string("before"));
    }

    // Older readers take the flag "1%" as 1 and keep the escaped text whole: nothing after
    // the entry shifts.
    void escapedEntryIsOneEntryForOldReaders() {
        SearchHistory h;
        h.updateHistory("a:b", 2, 1, true);
        h.updateHistory("", 2, 1, false);
        h.updateHistory("c", 2, 1, false);
        const std::string stored = h.saveHistory();
        // The colon inside the text is written as %3A and the flag gains a "%" suffix, while the
        // plain "c" entry after it is written as usual.
        QCOMPARE(stored, std::string("1%:2:1:a%3Ab:0:2:1:c:"));
    }

    void plainEntriesAreStoredAsBefore() {
        SearchHistory h;
        h.updateHistory("50 percent", 6, 0, false);
        // A text with no colon or percent sign keeps a bare flag and is stored as typed; its
        // spaces need no escape.
        QCOMPARE(h.saveHistory(), std::string("0:6:0:50 percent:"));
    }
};

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(SearchHistoryTest)
#include "SearchHistoryTest.moc"
