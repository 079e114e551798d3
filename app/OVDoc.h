#pragma once
// The single document: the module set with every module found beside the program, and the
// list of installed language pairs.

#include "engine/DictionaryFolders.h"
#include "engine/Language.h"
#include "engine/ModuleSet.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ov {

class InterfaceStrings;

struct LanguagePair {
    LanguageCode first = 0; // the lower code; a thesaurus is (language, 0)
    LanguageCode second = 0;
    std::uint16_t kinds = 0; // bit 0: medical ("(+Med)")
    bool operator==(const LanguagePair&) const = default;
};

// A module's flag word as kinds bits: the two lowest bits exchanged, bits 2 and 3 kept.
std::uint16_t kindsOfFlags(std::uint32_t flags);

// Message 12220 for a module that the set refused, with the file name and the names of
// its two languages.
QString invalidModuleMessage(const InterfaceStrings& strings, const QString& fileName,
                             LanguageCode first, LanguageCode second);

class OVDoc {
public:
    // Shows a message to the user (a modal box titled with the product name).
    using MessageSink = std::function<void(const QString& text)>;
    // Brings the modules of an older format in the folder to the current one before the
    // scan; the format-update dialog provides it. Without it old modules stay unregistered.
    using FormatUpdater = std::function<void(const QString& moduleFolder)>;

    explicit OVDoc(const InterfaceStrings& strings);
    ~OVDoc();
    OVDoc(const OVDoc&) = delete;
    OVDoc& operator=(const OVDoc&) = delete;

    void setMessageSink(MessageSink sink) { messages_ = std::move(sink); }
    void setFormatUpdater(FormatUpdater updater) { formatUpdater_ = std::move(updater); }

    // Module discovery in programFolder/dictionaries. The document is open even when it
    // found nothing; false only when the module set could not be made.
    bool open(const QString& programFolder);
    bool isOpen() const { return set_ != nullptr; }

    // The program's own dictionaries folder.
    QString moduleFolder() const { return moduleFolder_; }
    // The folders the modules were read from; the user's own beside the program's when
    // that one is read-only (a system-wide install).
    const DictionaryFolders& folders() const { return folders_; }
    // Where the additions are created.
    QString additionsFolder() const;
    ModuleSet& moduleSet() { return *set_; }
    const ModuleSet& moduleSet() const { return *set_; }

    const std::vector<LanguagePair>& pairs() const { return pairs_; }
    // Installed in either order.
    bool isPairInstalled(LanguageCode a, LanguageCode b) const;
    // Some module of the set has the language as its first or second language.
    bool hasModuleForLanguage(LanguageCode language) const;

private:
    void addPair(LanguageCode first, LanguageCode second, std::uint16_t kinds);

    const InterfaceStrings& strings_;
    std::unique_ptr<ModuleSet> set_;
    std::vector<LanguagePair> pairs_;
    QString moduleFolder_;
    DictionaryFolders folders_;
    MessageSink messages_;
    FormatUpdater formatUpdater_;
};

} // namespace ov
