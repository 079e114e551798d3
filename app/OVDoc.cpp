/*
 * Finds the dictionary modules beside the program, registers them in a module set and derives the
 * list of installed language pairs. Through an optional message sink, it tells the user about
 * modules that were left out of a pair or refused. open must run before the set, folders or pairs
 * are used. It first lets an optional format updater convert old modules in the additions folder,
 * then scans. The free functions turn a module's flags and languages into pair kinds and a refusal
 * message.
 */
#include "app/OVDoc.h"

#include "app/InterfaceStrings.h"
#include "app/StringIds.h"
#include "engine/ModuleScan.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ov {

std::uint16_t kindsOfFlags(std::uint32_t flags) {
    // For example, flags 0x5 (bits 0 and 2) give 0x6: bit 0 moves to bit 1, bit 2 stays, and bits
    // above 3 are dropped.
    return static_cast<std::uint16_t>(((flags & 1u) << 1) | ((flags & 2u) >> 1) | (flags & 0xCu));
}

QString invalidModuleMessage(const InterfaceStrings& strings, const QString& fileName,
                             LanguageCode first, LanguageCode second) {
    QString text = strings.loadInterfaceString(str::kInvalidModule);
    text.replace(QStringLiteral("<FILE>"), fileName);
    // The combined "<RED>-<GREEN>" placeholder must be replaced before the single ones, which
    // would otherwise break it up. A zero code on either side names the other language's
    // thesaurus.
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
    // A fresh set and an empty pair list, so a second open starts from nothing.
    set_ = std::make_unique<ModuleSet>();
    pairs_.clear();

    // "dictionaries/*.ovd": the folder part; the engine's scan takes the "*.ovd" files.
    const QString pattern = strings_.raw(str::kModulePattern);
    moduleFolder_ = QDir::cleanPath(programFolder + u'/' + pattern.left(pattern.lastIndexOf(u'/')));

    folders_ = ChooseDictionaryFolders(QFile::encodeName(moduleFolder_).toStdString());

    // Only a folder that can be written can have its modules converted.
    if (formatUpdater_)
        formatUpdater_(QFile::decodeName(QByteArray::fromStdString(folders_.Additions())));

    // The command line registers through the same scan, so both see the same modules.
    const ModuleScan scan = ScanDictionaryFolders(folders_, *set_);
    auto pairOf = [](const ModuleHeader& header) {
        LanguageCode first = header.firstLanguage;
        LanguageCode second = header.secondLanguage;
        OrderPair(first, second);
        // A thesaurus whose only language ended up second becomes (language, 0), as LanguagePair
        // expects.
        if (first == 0) std::swap(first, second);
        return std::pair(first, second);
    };
    for (const FoundModule& m : scan.registered) {
        const auto [first, second] = pairOf(m.header);
        // addPair merges modules of one pair. Kinds 1 and 4 from two modules give one entry with
        // kinds 5.
        addPair(first, second, kindsOfFlags(m.header.flags));
    }
    // A lookup merges a limited number of modules of a pair, the additions always.
    for (const LanguagePair& p : pairs_) {
        // Without a sink nothing can be reported, so the pairs are not walked.
        if (!messages_) break;
        for (const std::string& path : set_->LeftOutOfPair(p.first, p.second)) {
            QString text = strings_.loadInterfaceString(str::kModuleLeftOut);
            text.replace(QStringLiteral("<FILE>"),
                         QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName());
            text.replace(QStringLiteral("<RED>"), strings_.localizedLanguageName(p.first));
            text.replace(QStringLiteral("<GREEN>"), strings_.localizedLanguageName(p.second));
            messages_(text);
        }
    }
    for (const SkippedModule& s : scan.skipped) {
        // Only refused modules are reported; modules skipped for any other reason pass silently.
        if (s.reason != SkipReason::Refused || !messages_) continue;
        const auto [first, second] = pairOf(s.module.header);
        messages_(invalidModuleMessage(
            strings_,
            QFileInfo(QFile::decodeName(QByteArray::fromStdString(s.module.path))).fileName(),
            first, second));
    }
    return true;
}

QString OVDoc::additionsFolder() const {
    return QFile::decodeName(QByteArray::fromStdString(folders_.Additions()));
}

void OVDoc::addPair(LanguageCode first, LanguageCode second, std::uint16_t kinds) {
    for (LanguagePair& p : pairs_) {
        // A pair counts as a duplicate only in the same order, which pairOf has already fixed.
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
    // Code 0 never matches, so a thesaurus's empty side finds nothing.
    if (!set_ || language == 0) return false;
    for (std::size_t i = 0; i < set_->Count(); ++i)
        if (set_->FirstLanguage(i) == language || set_->SecondLanguage(i) == language) return true;
    return false;
}

} // namespace ov
