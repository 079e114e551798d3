#include "app/OVDoc.h"

#include "app/InterfaceStrings.h"
#include "app/StringIds.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleHeader.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ov {

std::uint16_t kindsOfFlags(std::uint32_t flags) {
    return static_cast<std::uint16_t>(((flags & 1u) << 1) | ((flags & 2u) >> 1) | (flags & 0xCu));
}

QString invalidModuleMessage(const InterfaceStrings& strings, const QString& fileName,
                             LanguageCode first, LanguageCode second) {
    QString text = strings.loadInterfaceString(str::kInvalidModule);
    text.replace(QStringLiteral("<FILE>"), fileName);
    if (first == 0 || second == 0) {
        // A thesaurus has one language: name the module as the pair menu does.
        QString name = strings.loadInterfaceString(str::kThesaurusName);
        name.replace(QStringLiteral("<LANGUAGE>"),
                     strings.localizedLanguageName(first == 0 ? second : first));
        text.replace(QStringLiteral("<RED>-<GREEN>"), name);
    }
    text.replace(QStringLiteral("<RED>"), strings.localizedLanguageName(first));
    text.replace(QStringLiteral("<GREEN>"), strings.localizedLanguageName(second));
    return text;
}

OVDoc::OVDoc(const InterfaceStrings& strings) : strings_(strings) {}

OVDoc::~OVDoc() = default;

bool OVDoc::open(const QString& programFolder) {
    set_ = std::make_unique<ModuleSet>();
    pairs_.clear();

    // "dictionaries/*.ovd": the folder part, then the name pattern.
    const QString pattern = strings_.raw(str::kModulePattern);
    const qsizetype cut = pattern.lastIndexOf(u'/');
    moduleFolder_ = QDir::cleanPath(programFolder + u'/' + pattern.left(cut));
    const QString filter = pattern.mid(cut + 1);

    if (formatUpdater_) formatUpdater_(moduleFolder_);

    const QDir dir(moduleFolder_);
    const QStringList names =
        dir.entryList(QStringList{filter}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        const std::string path = QFile::encodeName(dir.filePath(name)).toStdString();
        ModuleHeader header;
        if (!ReadHeader(path, header) || NeedsFormatUpdate(header.flags)) continue;
        LanguageCode first = header.firstLanguage;
        LanguageCode second = header.secondLanguage;
        OrderPair(first, second);
        if (first == 0) std::swap(first, second);
        if (!set_->Add(std::make_unique<LanguageModule>(), path)) {
            if (messages_) messages_(invalidModuleMessage(strings_, name, first, second));
            continue;
        }
        addPair(first, second, kindsOfFlags(header.flags));
    }
    return true;
}

void OVDoc::addPair(LanguageCode first, LanguageCode second, std::uint16_t kinds) {
    for (LanguagePair& p : pairs_) {
        if (p.first == first && p.second == second) {
            p.kinds |= kinds;
            return;
        }
    }
    pairs_.push_back({first, second, kinds});
}

bool OVDoc::isPairInstalled(LanguageCode a, LanguageCode b) const {
    return std::any_of(pairs_.begin(), pairs_.end(), [&](const LanguagePair& p) {
        return (p.first == a && p.second == b) || (p.first == b && p.second == a);
    });
}

bool OVDoc::hasModuleForLanguage(LanguageCode language) const {
    if (!set_ || language == 0) return false;
    for (std::size_t i = 0; i < set_->Count(); ++i)
        if (set_->FirstLanguage(i) == language || set_->SecondLanguage(i) == language) return true;
    return false;
}

} // namespace ov
