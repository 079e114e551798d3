/*
 * Carries out the view's dialog commands and the changes they make to the user's additions. The
 * constructor registers six commands in the CommandTable, and the destructor removes them unless
 * the table is already gone. Adding, importing and deleting each open the pair's user module
 * through openAdditions, or reach it through the pane's selection cursor. Then forgetPanes drops
 * every pane's languages, the main pane gets the pair again and the search text is reset, so the
 * results are read afresh. An import runs on a worker thread while busy_ is set, and messages and
 * web addresses go through replaceable callbacks.
 */
#include "app/ViewDialogs.h"

#include "app/AddEntriesFromFileDialog.h"
#include "app/AddEntryDialog.h"
#include "app/AdditionsImport.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/DialogParts.h"
#include "app/InterfaceStrings.h"
#include "app/InternetExamplesDialog.h"
#include "app/MessageDialog.h"
#include "app/OVDoc.h"
#include "app/OVView.h"
#include "app/ResultsPane.h"
#include "app/StringIds.h"
#include "conjugation/ConjugationDialog.h"
#include "engine/Additions.h"
#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "numbers/TranslateNumbersDialog.h"
#include "platform/Cp1252.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <thread>

namespace ov {

namespace {

// String id of the message shown when deleting the selected entry fails; its text names the entry
// through <ENTRY>.
constexpr int kDeleteFailed = 18720;

// Every command the constructor adds; the destructor removes exactly these, so the two lists must
// change together.
constexpr unsigned kCommands[] = {cmd::kAddEntry,    cmd::kAddEntriesFromFile,
                                  cmd::kDeleteEntry, cmd::kTranslateNumbers,
                                  cmd::kConjugation, cmd::kInternetExamples};

// Runs work on a worker thread while the windows stay painted; input waits until it ends
// and the busy cursor shows meanwhile.
void runWhileBusy(const std::function<void()>& work) {
    QEventLoop loop;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::thread worker([&] {
        work();
        // The quit is posted with a queued connection, so even when the work ends before exec
        // starts, the event stays queued and ends the loop once it runs.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Paint and timer events are still handled, but keyboard and mouse input is held back until
    // the loop quits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Joining after the loop means the work, and anything it captured by reference, is finished
    // before the function returns.
    worker.join();
    QApplication::restoreOverrideCursor();
}

} // namespace

ViewDialogs::ViewDialogs(OVView& view, OVDoc& doc, const InterfaceStrings& strings,
                         CommandTable& commands)
    : view_(view), doc_(doc), strings_(strings), commands_(&commands) {
    // Defaults are a message box over the view and the shell for addresses; the setters can
    // replace both.
    messages_ = [this](const QString& text) { showMessage(&view_, strings_, text); };
    opener_ = [](const QString& address) { return Shell::open(address); };

    commands.add(cmd::kAddEntry, [this](unsigned) { addEntry(); });
    commands.add(cmd::kAddEntriesFromFile, [this](unsigned) { addEntriesFromFile(); });
    commands.add(
        cmd::kDeleteEntry, [this](unsigned) { deleteEntry(); },
        [this](unsigned, CommandState& s) {
            // A pair with a search language but no target is a thesaurus pair, whose entries
            // cannot be deleted; otherwise deleting also needs both search-tab panes and the
            // search tab selected.
            const bool thesaurus = view_.searchLanguage() != 0 && view_.targetLanguage() == 0;
            s.enabled = view_.mainPane() && view_.reversePane() &&
                        view_.currentTab() == kSearchTab && !thesaurus;
        });
    commands.add(cmd::kTranslateNumbers, [this](unsigned) { translateNumbers(); });
    commands.add(cmd::kConjugation, [this](unsigned) { conjugation(); });
    commands.add(cmd::kInternetExamples, [this](unsigned) { internetExamples(); });
}

ViewDialogs::~ViewDialogs() {
    // commands_ is a QPointer, so it is null when the table was destroyed before this object, and
    // then there is nothing to remove.
    if (commands_)
        for (unsigned id : kCommands)
            commands_->remove(id);
}

QString ViewDialogs::programFolder() const {
    // QFileInfo::path drops the last part of the module folder, giving the folder that holds it.
    return QFileInfo(doc_.moduleFolder()).path();
}

std::string ViewDialogs::additionsFolder() const {
    return doc_.folders().Additions();
}

void ViewDialogs::message(const QString& text) const {
    if (messages_) messages_(text);
}

void ViewDialogs::message(int stringId) const {
    message(strings_.loadInterfaceString(stringId));
}

void ViewDialogs::forgetPanes() {
    // Dereferences all three panes, so it must run only while the view has created them.
    for (ResultsPane* pane : {view_.mainPane(), view_.reversePane(), view_.powerPane()})
        pane->setLanguages(0, 0);
}

// ---- additions ---------------------------------------------------------------------------

LanguageModule* ViewDialogs::openAdditions(LanguageCode a, LanguageCode b) {
    const std::string fileName = AdditionsFileName(a, b);
    // Starts as a failure so that either branch only has to overwrite it; a failed attempt to
    // create the folder becomes the result and the module is never opened.
    Result<LanguageModule*> opened = Status::Failure("");
    if (Status made = doc_.folders().MakeAdditionsFolder(); !made)
        opened = made;
    else
        opened = OpenAdditionsModule(doc_.moduleSet(), a, b, additionsFolder());
    std::string problem = opened.Message();
    LanguageModule* module = opened ? *opened : nullptr;
    // A maker's module under the additions' name would take nothing and say it did.
    if (module && !module->IsUserModule()) {
        problem = fileName + " is not a user module";
        module = nullptr;
    }
    if (!module) {
        // The reason goes to the debug log; the user sees message 13740 with the file name and the
        // folder filled in.
        qWarning("%s", problem.c_str());
        QString text = strings_.loadInterfaceString(13740);
        text.replace(QStringLiteral("<FILE>"), QString::fromStdString(fileName));
        // The program's own folder by its name; the user's, beside a read-only one, in full.
        const bool own = doc_.folders().user.empty();
        text.replace(QStringLiteral("<FOLDER>"),
                     own ? strings_.raw(str::kDictionariesFolder)
                         : QDir::toNativeSeparators(doc_.additionsFolder()));
        message(text);
    }
    return module;
}

void ViewDialogs::addEntry() {
    const LanguageCode search = view_.searchLanguage();
    const LanguageCode target = view_.targetLanguage();
    // A search language with no target is a thesaurus pair, which takes no additions, so the user
    // is told; with no search language or no open document nothing happens.
    if (search != 0 && target == 0) {
        message(13750);
        return;
    }
    if (search == 0 || !doc_.isOpen()) return;
    std::string fileName, problem;
    LanguageModule* module = openAdditions(search, target);
    if (!module) return;
    AddEntryDialog dialog(strings_, module, search, target, &view_);
    const int code = dialog.exec();
    // After an addition the panes are reset and the new entry is brought up by searching its word
    // in the search language on the search tab; any code other than kAdded or kFailed leaves the
    // view as it was.
    if (code == AddEntryDialog::kAdded) {
        forgetPanes();
        view_.mainPane()->setLanguages(search, target);
        view_.selectTab(kSearchTab);
        view_.setSearchText(dialog.wordOf(search));
    } else if (code == AddEntryDialog::kFailed) {
        message(13760);
    }
}

void ViewDialogs::addEntriesFromFile() {
    // The dialog starts on the current pair and the program folder, and the import uses the
    // languages chosen in it rather than the view's.
    AddEntriesFromFileDialog dialog(strings_, view_.searchLanguage(), view_.targetLanguage(),
                                    programFolder(), &view_);
    if (dialog.exec() != AddEntriesFromFileDialog::kAdd) return;
    importFile(dialog.path(), dialog.firstLanguage(), dialog.secondLanguage());
}

void ViewDialogs::importFile(const QString& path, LanguageCode left, LanguageCode right) {
    // busy_ stays true while the worker runs, so a second import reached through events handled
    // meanwhile returns here at once.
    if (!doc_.isOpen() || busy_) return;
    ModuleSet& set = doc_.moduleSet();
    // The folder is read here on the main thread, before the worker starts.
    const std::string folder = additionsFolder();
    // Registering the module is the import's only change to the set: it is made here,
    // before the worker starts, while nothing else can look at the set.
    if (!openAdditions(left, right)) return;

    forgetPanes();
    ImportOutcome outcome;
    busy_ = true;
    // The lambda captures outcome, path, set and folder by reference; runWhileBusy joins the
    // worker before returning, so all of them outlive it.
    runWhileBusy([&] { outcome = importAdditionsFile(path, set, folder, left, right); });
    busy_ = false;

    // forgetPanes cleared the languages before the import, so the main pane gets the view's pair
    // back whatever the outcome.
    view_.mainPane()->setLanguages(view_.searchLanguage(), view_.targetLanguage());
    // When a first word was added, the view switches to the imported pair and shows that word.
    // Otherwise setting the same search text again reloads the results, and an open PowerSearch
    // tab reruns its search.
    if (!outcome.firstWord.empty()) {
        view_.choosePair(left, right);
        view_.selectTab(kSearchTab);
        view_.setSearchText(fromCp1252(outcome.firstWord));
    } else {
        view_.setSearchText(view_.searchText());
        if (view_.currentTab() == kPowerSearchTab) view_.runPowerSearch();
    }
    message(importSummary(strings_, QDir::toNativeSeparators(path), outcome));
}

ResultsPane* ViewDialogs::paneForDelete() const {
    ResultsPane* reverse = view_.reversePane();
    const QWidget* focus = QApplication::focusWidget();
    // The reverse pane is chosen only when it or one of its children has focus; any other focus,
    // or none, falls back to the main pane.
    if (focus && (focus == reverse || reverse->isAncestorOf(focus))) return reverse;
    return view_.mainPane();
}

void ViewDialogs::deleteEntry() {
    ResultsPane* pane = paneForDelete();
    bool user = false;
    const QString entry = pane->selectedEntryText(&user);
    const QString headword = pane->selectedHeadword();
    // Only entries from a user module can be deleted; selectedEntryText sets the flag.
    if (!user) {
        message(13840);
        return;
    }
    QString question = strings_.loadInterfaceString(13830);
    question.replace(QStringLiteral("<ENTRY>"), entry);
    const int answer = MessageDialog::ask(&view_, strings_.raw(str::kProductName), question,
                                          strings_.loadInterfaceString(str::kYes),
                                          strings_.loadInterfaceString(str::kNo));
    // kFirst is the Yes button; any other answer cancels.
    if (answer != MessageDialog::kFirst) return;
    // The cursor stands on the pane's selection and deletes the entry it points to.
    MergedCursor line = pane->layout().SelectionCursor();
    const bool deleted = line.DeleteCurrentEntry().Ok();
    // The panes are reset and the search is rerun on the deleted headword even when deleting
    // failed, so the view shows what the module now holds.
    forgetPanes();
    view_.mainPane()->setLanguages(view_.searchLanguage(), view_.targetLanguage());
    view_.setSearchText(headword);
    if (!deleted) {
        QString text = strings_.loadInterfaceString(kDeleteFailed);
        message(text.replace(QStringLiteral("<ENTRY>"), entry));
    }
}

// ---- other windows -----------------------------------------------------------------------

void ViewDialogs::translateNumbers() {
    // The callback lets the dialog ask which languages have a module in the open document.
    TranslateNumbersDialog dialog(
        view_.searchLanguage(), strings_,
        [this](LanguageCode language) { return doc_.hasModuleForLanguage(language); }, &view_);
    dialog.exec();
}

void ViewDialogs::conjugation() {
    // The focused main or reverse pane's selection, else that of the tab's pane; else the
    // search language and no word.
    const QWidget* focus = QApplication::focusWidget();
    auto holdsFocus = [focus](const ResultsPane* pane) {
        return focus && (focus == pane || pane->isAncestorOf(focus));
    };
    // Focus in the reverse pane wins over focus in the main pane; the tab's own pane, PowerSearch
    // or main, is the fallback.
    ResultsPane* focused = holdsFocus(view_.reversePane()) ? view_.reversePane()
                           : holdsFocus(view_.mainPane())  ? view_.mainPane()
                                                           : nullptr;
    ResultsPane* tabPane =
        view_.currentTab() == kPowerSearchTab ? view_.powerPane() : view_.mainPane();
    LanguageCode language = view_.searchLanguage();
    QString word;
    for (ResultsPane* pane : {focused, tabPane}) {
        if (!pane) continue;
        const QString selected = pane->selectedText();
        // A pane whose selection is empty or has no language is skipped and the next is tried. For
        // example, with focus in the reverse pane but nothing selected there, and a word selected
        // in the main pane on the search tab, the main pane's word and language are used.
        if (selected.isEmpty() || pane->selectionLanguage() == 0) continue;
        word = selected;
        language = pane->selectionLanguage();
        break;
    }
    ConjugationDialog dialog(
        language, word, view_.mainPane()->resultsFont(), strings_, programFolder(),
        [this](LanguageCode code) { return doc_.hasModuleForLanguage(code); }, topics_, &view_);
    dialog.exec();
}

void ViewDialogs::internetExamples() {
    InternetExamplesDialog dialog(strings_, opener_, &view_);
    dialog.exec();
}

void ViewDialogs::offerOtherPairs() {
    const int answer = MessageDialog::ask(&view_, strings_.raw(str::kProductName),
                                          strings_.loadInterfaceString(str::kOtherPairsMessage),
                                          strings_.loadInterfaceString(str::kOk), QString(),
                                          strings_.loadInterfaceString(str::kCancel));
    // The second button has no text; only the first, OK, opens the products address, and only when
    // an opener is set.
    if (answer == MessageDialog::kFirst && opener_) opener_(strings_.raw(str::kProductsAddress));
}

} // namespace ov
