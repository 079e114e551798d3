/*
 * Keeps the program's per-user values in the "Settings" group of a QSettings store, described by
 * one table giving each value its key, string id, stored name, type and default. Typed access
 * through Setting checks the table's type before reading or writing; access by string id or by
 * literal name skips that check. Opening a store first copies away a file with lines the INI
 * reader cannot keep. Each write restarts an optional single-shot timer whose timeout calls sync,
 * so a burst of changes reaches the disk once.
 */
#include "platform/Settings.h"

#include <QFile>
#include <QtDebug>

#include <algorithm>

namespace ov {

namespace {

using enum SettingType;

// Value names are part of the stored data: never translate or rename them.
constexpr SettingInfo kSettings[] = {
    {Setting::WindowTop, 10102, "Window Top", Number, 0, ""},
    {Setting::WindowLeft, 10103, "Window Left", Number, 0, ""},
    {Setting::WindowHeight, 10104, "Window Height", Number, 0, ""},
    {Setting::WindowWidth, 10105, "Window Width", Number, 0, ""},
    {Setting::Maximize, 10106, "Maximize", Number, 0, ""},
    {Setting::Topmost, 10107, "Topmost", Number, 0, ""},
    {Setting::HideToolbar, 10108, "Hide Toolbar", Number, 0, ""},
    {Setting::InterfaceLanguage, 10115, "Interface Language", Text, 0, "English"},
    {Setting::SearchLanguage, 10116, "Search Language", Text, 0, ""},
    {Setting::TranslationLanguage, 10117, "Translation Language", Text, 0, ""},
    {Setting::Font, 10118, "Font", Text, 0, ""},
    {Setting::FontSize, 10119, "Font Size", Number, 0, ""},
    {Setting::History, 10120, "History", Text, 0, ""},
    {Setting::HideReverse, 10121, "Hide Reverse", Number, 0, ""},
    {Setting::SearchTab, 10122, "Search Tab", Number, 0, ""},
    {Setting::WholeWords, 10123, "Whole Words", Number, 0, ""},
    {Setting::MatchCase, 10124, "Match Case", Number, 0, ""},
    {Setting::MatchAccents, 10125, "Match Accents", Number, 0, ""},
    {Setting::DisplayDefinitions, 10126, "Display Definitions", Number, 0, ""},
    {Setting::Speechless, 10127, "Speechless", Number, 0, ""},
    {Setting::EnglishVoice, 10128, "English Voice", Text, 0, ""},
    {Setting::FrenchVoice, 10129, "French Voice", Text, 0, ""},
    {Setting::SpanishVoice, 10130, "Spanish Voice", Text, 0, ""},
    {Setting::GermanVoice, 10131, "German Voice", Text, 0, ""},
    {Setting::ItalianVoice, 10132, "Italian Voice", Text, 0, ""},
    {Setting::PortugueseVoice, 10133, "Portuguese Voice", Text, 0, ""},
    {Setting::HelpFolder, 10134, "Help Folder", Text, 0, ""},
};

// Evaluated at compile time so that settingInfo can index the table by the enum's value; a row
// moved out of enum order fails the build.
constexpr bool tableMatchesEnum() {
    for (std::size_t i = 0; i < std::size(kSettings); ++i)
        if (static_cast<std::size_t>(kSettings[i].key) != i) return false;
    return true;
}
static_assert(tableMatchesEnum(), "kSettings must list the keys in enum order");

QString nameOf(const SettingInfo& info) {
    return QString::fromLatin1(info.name);
}

QString typeMismatch(const SettingInfo& info, const char* asked) {
    return QStringLiteral("Setting \"%1\" is not a %2 value")
        .arg(nameOf(info), QLatin1String(asked));
}

// Lines the INI reader would drop without a word when it next rewrites the file.
bool hasUnreadableLines(const QString& file) {
    QFile in(file);
    // A missing or unreadable file has nothing to keep.
    if (!in.open(QIODevice::ReadOnly)) return false;
    while (!in.atEnd()) {
        const QByteArray line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        // A section header must end with "]" and any other line needs "=": "[Settings" or "Font
        // Size 12" counts as unreadable, while blank lines and lines starting with ";" or "#" are
        // skipped as comments.
        if (line.startsWith('[') ? !line.endsWith(']') : !line.contains('=')) return true;
    }
    return false;
}

// Keeps a malformed store's original bytes before the first write rewrites the file.
void preserveIfMalformed(const QSettings& store) {
    const QString file = store.fileName();
    // Either QSettings' own parse error or the line check leads to the copy.
    if (store.status() != QSettings::FormatError && !hasUnreadableLines(file)) return;
    const QString copy = file + QStringLiteral(".malformed");
    // QFile::copy does not overwrite an existing file, so the older copy is removed first and the
    // copy holds the latest malformed bytes.
    QFile::remove(copy);
    if (QFile::copy(file, copy))
        qWarning("Settings file %s is malformed; its unreadable lines are kept in %s",
                 qPrintable(file), qPrintable(copy));
    else
        qWarning("Settings file %s is malformed and could not be copied to %s", qPrintable(file),
                 qPrintable(copy));
}

} // namespace

std::span<const SettingInfo> settingsTable() {
    return kSettings;
}

const SettingInfo& settingInfo(Setting key) {
    return kSettings[static_cast<std::size_t>(key)];
}

const SettingInfo* settingInfoByStringId(int stringId) {
    const auto* it = std::find_if(std::begin(kSettings), std::end(kSettings),
                                  [&](const SettingInfo& s) { return s.stringId == stringId; });
    // Linear search that returns the first row with the id.
    return it == std::end(kSettings) ? nullptr : it;
}

Settings::Settings()
    : store_(std::make_unique<QSettings>(QStringLiteral("Orvanda"),
                                         QStringLiteral("Orvanda Standard"))) {
    // Checked before anything is written, because the first sync rewrites the file and drops what
    // it could not read.
    preserveIfMalformed(*store_);
    // A write replaces the file whole, never leaving half of it behind.
    store_->setAtomicSyncRequired(true);
    // Every name below is read and written under [Settings] in the file.
    store_->beginGroup(QStringLiteral("Settings"));
}

Settings::Settings(const QString& iniFile)
    : store_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {
    preserveIfMalformed(*store_);
    // A write replaces the file whole, never leaving half of it behind.
    store_->setAtomicSyncRequired(true);
    store_->beginGroup(QStringLiteral("Settings"));
}

Settings::~Settings() = default;

int Settings::readNumber(const QString& name, int fallback) const {
    const QVariant value = store_->value(name);
    if (!value.isValid()) return fallback;
    bool ok = false;
    // An INI file gives values back as text, so they are parsed here: " 12 " reads as 12, while
    // "12px" or an empty value fails and the fallback is used with a warning.
    const int number = value.toString().trimmed().toInt(&ok);
    if (ok) return number;
    qWarning("Setting \"%s\" holds \"%s\", which is not a whole number; using %d", qPrintable(name),
             qPrintable(value.toString()), fallback);
    return fallback;
}

QString Settings::readText(const QString& name, const QString& fallback) const {
    const QVariant value = store_->value(name);
    if (!value.isValid()) return fallback;
    // An unquoted text with commas, edited by hand, comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

int Settings::number(Setting key) const {
    const SettingInfo& info = settingInfo(key);
    // A text setting asked for as a number warns and answers 0, not the table's default.
    if (info.type != SettingType::Number) {
        qWarning("%s", qPrintable(typeMismatch(info, "number")));
        return 0;
    }
    return readNumber(nameOf(info), info.numberDefault);
}

QString Settings::text(Setting key) const {
    const SettingInfo& info = settingInfo(key);
    if (info.type != SettingType::Text) {
        qWarning("%s", qPrintable(typeMismatch(info, "text")));
        return {};
    }
    return readText(nameOf(info), QString::fromLatin1(info.textDefault));
}

void Settings::setNumber(Setting key, int value) {
    const SettingInfo& info = settingInfo(key);
    if (info.type != SettingType::Number) {
        qWarning("%s", qPrintable(typeMismatch(info, "number")));
        return;
    }
    store_->setValue(nameOf(info), value);
    // Starts or restarts the delayed save when one is set.
    changed();
}

void Settings::setText(Setting key, const QString& value) {
    const SettingInfo& info = settingInfo(key);
    if (info.type != SettingType::Text) {
        qWarning("%s", qPrintable(typeMismatch(info, "text")));
        return;
    }
    store_->setValue(nameOf(info), value);
    changed();
}

QString Settings::readText(int stringId) const {
    const SettingInfo* info = settingInfoByStringId(stringId);
    if (!info) {
        qWarning("No setting has the string id %d", stringId);
        return {};
    }
    // A number setting asked for as text yields its stored text, or empty when absent, never its
    // numeric default.
    return info->type == SettingType::Text ? text(info->key) : readText(nameOf(*info), QString());
}

QString Settings::readText(const QString& name) const {
    return readText(name, QString());
}

int Settings::readNumber(int stringId) const {
    const SettingInfo* info = settingInfoByStringId(stringId);
    if (!info) {
        qWarning("No setting has the string id %d", stringId);
        return 0;
    }
    // A text setting asked for as a number is parsed, giving 0 when absent or not a whole number.
    return info->type == SettingType::Number ? number(info->key) : readNumber(nameOf(*info), 0);
}

bool Settings::writeText(int stringId, const QString& value) {
    const SettingInfo* info = settingInfoByStringId(stringId);
    if (!info) {
        qWarning("No setting has the string id %d; \"%s\" not written", stringId,
                 qPrintable(value));
        return false;
    }
    // Unlike setText, the table's type is not checked: any text is stored under the name.
    store_->setValue(nameOf(*info), value);
    changed();
    return true;
}

void Settings::writeText(const QString& name, const QString& value) {
    store_->setValue(name, value);
    changed();
}

bool Settings::writeNumber(int stringId, int value) {
    const SettingInfo* info = settingInfoByStringId(stringId);
    if (!info) {
        qWarning("No setting has the string id %d; %d not written", stringId, value);
        return false;
    }
    store_->setValue(nameOf(*info), value);
    changed();
    return true;
}

void Settings::setSaveDelay(int milliseconds) {
    // A delay of 0 or less drops the timer, so pending changes wait for an explicit sync.
    if (milliseconds <= 0) {
        saveTimer_.reset();
        return;
    }
    // The timer is created once; later calls only change its interval.
    if (!saveTimer_) {
        saveTimer_ = std::make_unique<QTimer>();
        saveTimer_->setSingleShot(true);
        // The connection has no context object; it ends when the timer, which this object owns, is
        // destroyed.
        QObject::connect(saveTimer_.get(), &QTimer::timeout, [this] {
            if (const QString problem = sync(); !problem.isEmpty())
                qWarning("%s", qPrintable(problem));
        });
    }
    saveTimer_->setInterval(milliseconds);
}

void Settings::changed() {
    // start() on a running single-shot timer restarts it: with a 1000 ms delay and changes at 0
    // and 300 ms, one write happens at about 1300 ms.
    if (saveTimer_) saveTimer_->start();
}

QString Settings::sync() {
    // Stopped because this write already covers what the timer was waiting to save.
    if (saveTimer_) saveTimer_->stop();
    store_->sync();
    // Malformed content was reported when the store was opened.
    if (store_->status() == QSettings::AccessError)
        return QStringLiteral("The settings could not be written to %1").arg(store_->fileName());
    return {};
}

QString Settings::fileName() const {
    return store_->fileName();
}

} // namespace ov
