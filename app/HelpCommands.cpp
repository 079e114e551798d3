/*
 * Opens help topics. The manual and topic commands resolve a topic string, then locate the help
 * file beside the program, asking the user through questions_ when it is missing, and open it into
 * file_. The page is shown in a HelpWindow made on first use and reused afterwards. Messages go to
 * the injected sink or, without one, to a message box. Watching the main window's close event
 * closes the help window with it.
 */
#include "app/HelpCommands.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/InterfaceStrings.h"
#include "app/StringIds.h"
#include "platform/HelpWindow.h"

#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>

namespace ov {

namespace {

// Own ids of the Correspondence items for the two languages whose code offset would land on other
// items.
constexpr unsigned kNorwegianCorrespondence = 16017;
constexpr unsigned kLatinCorrespondence = 16018;

} // namespace

unsigned correspondenceCommand(LanguageCode code) {
    switch (code) {
    case kNorwegian:
        return kNorwegianCorrespondence;
    case kLatin:
        return kLatinCorrespondence;
    default:
        // Every other code maps to its offset from kHelpTopicFirst.
        return cmd::kHelpTopicFirst + code;
    }
}

HelpCommands::HelpCommands(InterfaceStrings& strings, Settings& settings, QString programFolder,
                           std::function<QWidget*()> dialogParent, QObject* parent)
    : QObject(parent), strings_(strings), settings_(settings),
      programFolder_(std::move(programFolder)), dialogParent_(std::move(dialogParent)) {
    // Default questions: a missing file is reported as a message. The user is asked for the file
    // with a dialog that opens in the program folder, and its filter "name (name)" matches only
    // that file name.
    questions_.notFound = [this](const QString& fileName, const QString& folder) {
        QString text = strings_.loadInterfaceString(str::kCannotFindFile);
        text.replace(QStringLiteral("<FILE>"), fileName);
        text.replace(QStringLiteral("<FOLDER>"), folder);
        message(text);
    };
    questions_.askForFile = [this](const QString& fileName) {
        QString title = strings_.loadInterfaceString(str::kPleaseFindFile);
        title.replace(QStringLiteral("<FILE>"), fileName);
        return QFileDialog::getOpenFileName(
            dialogParent_ ? dialogParent_() : nullptr, title, programFolder_,
            fileName + QStringLiteral(" (") + fileName + QStringLiteral(")"));
    };
}

HelpCommands::~HelpCommands() {
    // The window shows pages of the file: it goes first.
    window_.reset();
}

void HelpCommands::registerCommands(CommandTable& commands) {
    commands.add(cmd::kUsersManual, [this](unsigned) { openTopicOfString(str::kManualTopic); });
    // Each topic command's id is also the id of its topic string. Ids without a string are
    // disabled.
    commands.addRange(
        cmd::kHelpTopicFirst, cmd::kHelpTopicLast,
        [this](unsigned id) { openTopicOfString(int(id)); },
        [this](unsigned id, CommandState& s) { s.enabled = strings_.contains(int(id)); });
}

void HelpCommands::closeWithWindow(QWidget* mainWindow) {
    // The previous window is unhooked before switching; passing null just stops watching.
    if (mainWindow_) mainWindow_->removeEventFilter(this);
    mainWindow_ = mainWindow;
    if (mainWindow_) mainWindow_->installEventFilter(this);
}

bool HelpCommands::eventFilter(QObject* watched, QEvent* event) {
    // The close event is not consumed; the main window still closes.
    if (watched == mainWindow_ && event->type() == QEvent::Close && window_) window_->close();
    return QObject::eventFilter(watched, event);
}

void HelpCommands::setQuestions(LocateQuestions questions,
                                std::function<void(const QString&)> message) {
    questions_ = std::move(questions);
    message_ = std::move(message);
}

void HelpCommands::message(const QString& text) const {
    if (message_) {
        message_(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, strings_.raw(str::kProductName), text, QMessageBox::Ok,
                    dialogParent_ ? dialogParent_() : nullptr);
    box.exec();
}

bool HelpCommands::openTopicOfString(int stringId) {
    return openTopic(strings_.raw(stringId));
}

bool HelpCommands::openFile() {
    const QString fileName = strings_.raw(str::kHelpFile);
    // Empty when the file was neither found nor chosen by the user; the user has already been
    // told.
    const QString path = locateFileNextToProgram(fileName, programFolder_, settings_, questions_);
    if (path.isEmpty()) return false;
    if (file_.open(path)) return true;
    QString text = strings_.loadInterfaceString(str::kUnreadableHelpFile);
    text.replace(QStringLiteral("<FILE>"), path);
    message(text);
    return false;
}

bool HelpCommands::openTopic(const QString& topic) {
    if (!openFile()) return false;
    const QUrl page = file_.topicUrl(topic);
    // An invalid URL means the file has no page for this topic.
    if (!page.isValid()) {
        QString text = strings_.loadInterfaceString(str::kMissingHelpPage);
        text.replace(QStringLiteral("<FILE>"), file_.path());
        text.replace(QStringLiteral("<TEXT>"), topic);
        message(text);
        return false;
    }
    // The texts are set on every call, so a reused window follows a change of interface language.
    if (!window_) window_ = std::make_unique<HelpWindow>();
    window_->setTexts(HelpWindowTexts{strings_.loadInterfaceString(str::kHelpTitle),
                                      strings_.loadInterfaceString(str::kHelpBack),
                                      strings_.loadInterfaceString(str::kHelpForward),
                                      strings_.loadInterfaceString(str::kHelpContents)});
    // Home is always the manual's page, whatever topic was asked for.
    window_->setHome(file_.topicUrl(strings_.raw(str::kManualTopic)));
    window_->showPage(page);
    return true;
}

} // namespace ov
