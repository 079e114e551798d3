/*
 * Runs the program. run first makes sure this is the only instance on the session bus. start then
 * builds the parts in dependency order: interface language, speech, help, the document with its
 * modules, the main frame, the view and the speech commands. exit closes the window and writes the
 * settings. The free functions turn the executable path, stored language names and product version
 * into the values that start and the about box use. OVApp owns every part through unique pointers,
 * and message boxes are parented to the frame once it exists.
 */
#include "app/OVApp.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ExternalLookup.h"
#include "app/FormatUpdateDialog.h"
#include "app/HelpCommands.h"
#include "app/Icons.h"
#include "app/OVDoc.h"
#include "app/OVFrame.h"
#include "app/OVView.h"
#include "app/SpeechCommands.h"
#include "app/StringIds.h"
#include "app/ViewDialogs.h"
#include "platform/EspeakEngine.h"
#include "platform/ExitSignals.h"
#include "platform/IpcService.h"
#include "platform/QtTranslations.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/Speech.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMessageBox>
#include <QtDebug>

#include <algorithm>

#ifndef ORVANDA_PRODUCT_VERSION
#define ORVANDA_PRODUCT_VERSION "0, 0, 0, 0"
#endif

namespace ov {

namespace {

// A change of settings reaches the disk this long after the last of a burst.
constexpr int kSettingsSaveDelayMs = 500;

// The languages' names as stored in the settings, by language code; never translated. No
// language is stored as English.
constexpr int kEnglishSettingNames[] = {
    str::kEnglishSettingName,    str::kEnglishSettingName,   str::kFrenchSettingName,
    str::kSpanishSettingName,    str::kGermanSettingName,    str::kItalianSettingName,
    str::kPortugueseSettingName, str::kNorwegianSettingName, str::kLatinSettingName,
};

} // namespace

// For example, "/usr/lib/ov/ov" gives "/usr/lib/ov", "C:\ov\ov.exe" gives "C:\ov", a bare "ov"
// gives "." and "/ov" gives "/".
QString programFolderFromPath(const QString& executablePath) {
    const qsizetype cut =
        std::max(executablePath.lastIndexOf(u'/'), executablePath.lastIndexOf(u'\\'));
    if (cut < 0) return QStringLiteral(".");
    QString folder = executablePath.left(cut);
    // Separators doubled before the file name are chopped too, so "/a//ov" gives "/a".
    while (!folder.isEmpty() &&
           (folder.endsWith(u'/') || folder.endsWith(u'\\') || folder.back().isSpace()))
        folder.chop(1);
    folder = folder.trimmed();
    // Cutting the root's separator leaves nothing; the root itself is meant.
    if (folder.isEmpty() && executablePath.startsWith(u'/')) return QStringLiteral("/");
    return folder;
}

LanguageCode interfaceLanguageFromSetting(const QString& value, const InterfaceStrings& strings) {
    const LanguageCode code = strings.localizedLanguageCode(value, kEnglish);
    // A value that the strings resolve to the neutral code is treated as English too.
    return code == kNeutral ? LanguageCode(kEnglish) : code;
}

QString interfaceLanguageSettingValue(LanguageCode code, const InterfaceStrings& strings) {
    // Codes above kLastLanguage fall back to the first entry, the English name.
    const int id = code <= kLastLanguage ? kEnglishSettingNames[code] : kEnglishSettingNames[0];
    return strings.raw(id);
}

// "2, 1, 5, 0" keeps "2, 1, 5", turns its commas into dots and drops the blanks, giving "2.1.5". A
// string without a comma gives an empty version.
QString versionForAbout(const QString& productVersion) {
    const qsizetype lastComma = productVersion.lastIndexOf(u',');
    QString version = lastComma < 0 ? QString() : productVersion.left(lastComma);
    version.replace(u',', u'.');
    version.remove(u' ');
    return version;
}

// A null settings pointer is replaced by a default-made store, so settings_ is never null
// afterwards.
OVApp::OVApp(std::unique_ptr<Settings> settings, QObject* parent)
    : QObject(parent), settings_(settings ? std::move(settings) : std::make_unique<Settings>()),
      strings_(InterfaceStrings::compiledIn()), ipc_(std::make_unique<IpcService>()),
      qtTexts_(std::make_unique<QtTranslations>()) {}

OVApp::~OVApp() = default;

int OVApp::run(int argc, char** argv) {
    // The application object must exist before any widget. OVApp is declared after it, so OVApp is
    // destroyed first.
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvanda"));
    // Desktops match the window to its entry (and icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvanda.Standard"));
    OVApp app;

    const StartRequest request = parseStartArguments(QCoreApplication::arguments().mid(1));
    if (!request.error.isEmpty()) {
        qWarning("%s", qPrintable(request.error));
        // Unusable arguments end the program with code 2, before any instance check.
        return 2;
    }
    // --selection takes the text currently selected on the desktop in place of a --lookup
    // argument.
    const QString lookUpText = request.selection ? currentSelection() : request.lookUp;

    // Two instances would overwrite each other's settings, history and additions.
    QString detail;
    // claimInstance is given the lookup text along with the claim.
    switch (claimInstance(app.ipc(), QDBusConnection::sessionBus(), &detail, lookUpText)) {
    case InstanceCheck::HandedOver:
        // The request went to the running instance, so this one ends with code 0 and no window.
        return 0;
    case InstanceCheck::NotAnswering:
        qWarning("%s", qPrintable(detail));
        app.messageBox(str::kAlreadyRunning);
        return 1;
    case InstanceCheck::NoBus:
        qWarning("%s; a second start of the program will not be noticed", qPrintable(detail));
        // Without a session bus the program still runs, but a second start goes unnoticed.
        break;
    case InstanceCheck::First:
        break;
    }

    if (!app.start()) return 1;
    if (!lookUpText.isEmpty()) app.lookUp(lookUpText);
    const int code = application.exec();
    // exit runs while the application object still exists, so the settings are written before Qt
    // shuts down.
    app.exit();
    return code;
}

bool OVApp::start() {
    // Bursts of setting changes are written together, 500 ms after the last one.
    settings_->setSaveDelay(kSettingsSaveDelayMs);
    productTitle_ = strings_.raw(str::kProductName) + QStringLiteral(" Standard");
    QCoreApplication::setApplicationName(productTitle_);
    // The interface language is set before anything builds translated text.
    strings_.setInterfaceLanguage(
        interfaceLanguageFromSetting(settings_->text(Setting::InterfaceLanguage), strings_));
    qtTexts_->setInterfaceLanguage(strings_.interfaceLanguage());
    // The help commands and the document below both need the program folder.
    programFolder_ = programFolderFromPath(QCoreApplication::applicationFilePath());
    speech_ = std::make_unique<Speech>(*settings_, std::make_unique<EspeakEngine>());
    help_ = std::make_unique<HelpCommands>(strings_, *settings_, programFolder_,
                                           [this] { return dialogParent(); });

    // The view needs an open document, so the document is opened before the frame exists. Its
    // messages and format updates therefore run with no dialog parent.
    doc_ = std::make_unique<OVDoc>(strings_);
    doc_->setMessageSink([this](const QString& text) { messageBox(text); });
    doc_->setFormatUpdater([this](const QString& moduleFolder) {
        updateModuleFormats(moduleFolder, strings_,
                            [this](const QString& text) { messageBox(text); });
    });
    doc_->open(programFolder_);

    frame_ = std::make_unique<OVFrame>(strings_, *settings_);
    connect(ipc_.get(), &IpcService::raiseRequested, frame_.get(), &OVFrame::raiseWindow);
    connect(ipc_.get(), &IpcService::lookUpRequested, this, &OVApp::lookUp);
    // Before the view relabels, so that what it builds is in the new language throughout.
    // Stored at once too: a program that is killed keeps the language chosen.
    connect(frame_.get(), &OVFrame::interfaceLanguageChanged, this, [this](LanguageCode code) {
        qtTexts_->setInterfaceLanguage(code);
        settings_->setText(Setting::InterfaceLanguage,
                           interfaceLanguageSettingValue(code, strings_));
    });
    // The application's commands go into the frame's table before the view is made.
    registerCommands(frame_->commands());
    help_->closeWithWindow(frame_.get());
    auto* view = new OVView(*doc_, strings_, *settings_, frame_->commands(), frame_.get());
    frame_->setView(view, view);
    view->dialogs().setTopicOpener([this](const QString& topic) { help_->openTopic(topic); });
    speechCommands_ = std::make_unique<SpeechCommands>(
        speech_.get(), strings_, [this](const QString& text) { messageBox(text); });
    speechCommands_->setSelectionSource([view] { return speechSelection(*view); });
    speechCommands_->registerCommands(frame_->commands());
    // The voices menu is filled now, and again after each language change. The frame rebuilds its
    // menu bar, voices menu included, before it signals the change.
    auto fillVoices = [this] {
        speechCommands_->fillVoicesMenu(frame_->voicesMenu(), frame_->commands());
    };
    fillVoices();
    connect(frame_.get(), &OVFrame::interfaceLanguageChanged, this, fillVoices);
    // From here on, session-bus requests go to the view.
    ipc_->setController(view);
    // Shows the window, placed as the settings say.
    frame_->restorePlacement();

    // A logout, `kill` or Ctrl+C ends the program as closing its window does.
    exitSignals_ = std::make_unique<ExitSignals>();
    connect(exitSignals_.get(), &ExitSignals::exitRequested, frame_.get(), &OVFrame::close);
    return true;
}

void OVApp::lookUp(const QString& text) {
    // A request that arrives before start has made the frame is ignored.
    if (!frame_) return;
    frame_->raiseWindow();
    const QString word = cleanLookUpText(text);
    // When nothing is left after cleaning, the window is only raised.
    if (auto* view = qobject_cast<OVView*>(frame_->view()); view && !word.isEmpty())
        view->setSearchText(word);
}

void OVApp::exit() {
    // The frame saves its placement as it closes, the view its history as it goes.
    if (frame_ && frame_->isVisible()) frame_->close();
    // The view belongs to the frame, so it is detached from the bus service before the frame and
    // view are destroyed.
    ipc_->setController(nullptr);
    frame_.reset();
    // The language is written again at exit from the current language, whatever the stored value
    // was.
    settings_->setText(Setting::InterfaceLanguage,
                       interfaceLanguageSettingValue(strings_.interfaceLanguage(), strings_));
    // sync reports a problem as text, and returns empty text when the write succeeded.
    if (const QString problem = settings_->sync(); !problem.isEmpty())
        qWarning("%s", qPrintable(problem));
}

// Returns null until start has made the frame, so earlier boxes have no parent.
QWidget* OVApp::dialogParent() const {
    return frame_.get();
}

void OVApp::messageBox(const QString& text) const {
    QMessageBox box(QMessageBox::NoIcon, strings_.raw(str::kProductName), text, QMessageBox::Ok,
                    dialogParent());
    box.exec();
}

void OVApp::messageBox(int stringId) const {
    messageBox(strings_.loadInterfaceString(stringId));
}

bool OVApp::openAddress(const QString& address) const {
    return Shell::open(address);
}

QString OVApp::aboutText() const {
    QString version = strings_.loadInterfaceString(str::kAboutVersion);
    // The <VERSION> placeholder in the translated text takes the product version, "0.0.0" when
    // none is defined at build time.
    version.replace(QStringLiteral("<VERSION>"),
                    versionForAbout(QStringLiteral(ORVANDA_PRODUCT_VERSION)));
    return strings_.loadInterfaceString(str::kAboutProduct) + u'\n' + version;
}

void OVApp::showAbout() const {
    QMessageBox box(dialogParent());
    box.setWindowTitle(strings_.raw(str::kProductName));
    box.setIconPixmap(applicationIcon().pixmap(64, 64));
    box.setTextFormat(Qt::PlainText);
    box.setText(aboutText());
    box.exec();
}

// Each handler ignores the id it is given. The web commands open addresses taken from the
// interface strings.
void OVApp::registerCommands(CommandTable& commands) {
    commands.add(cmd::kAbout, [this](unsigned) { showAbout(); });
    commands.add(cmd::kProducts,
                 [this](unsigned) { openAddress(strings_.raw(str::kProductsAddress)); });
    commands.add(cmd::kUpdates,
                 [this](unsigned) { openAddress(strings_.raw(str::kResourcesAddress)); });
    commands.add(cmd::kWebTranslation,
                 [this](unsigned) { openAddress(strings_.raw(str::kTranslationAddress)); });
    commands.add(cmd::kAboutSpeech, [this](unsigned) { messageBox(str::kAboutSpeech); });
    // The help commands add their own entries to the same table.
    help_->registerCommands(commands);
}

bool OVApp::openHelpTopic(const QString& topic) {
    return help_->openTopic(topic);
}

} // namespace ov
