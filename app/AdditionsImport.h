#pragma once
// Reading a file of entries for Add Entries From File, importing it, and the report the
// user gets afterwards.

#include "engine/Additions.h"
#include "engine/Language.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace ov {

class InterfaceStrings;
class ModuleSet;

struct ImportText {
    std::string text; // Windows-1252
    bool utf8 = false;
    // 1-based numbers of the lines holding characters that Windows-1252 lacks; they are
    // left out.
    std::vector<std::size_t> unstorableLines;
};

// A file that is valid UTF-8 is read as UTF-8 (without its byte-order mark), any other as
// Windows-1252. A line that cannot be stored becomes blank, so that line numbers stay
// those of the file.
ImportText decodeImportText(const QByteArray& bytes);

struct ImportOutcome {
    bool read = false; // the file could be read
    ImportText decoded;
    AdditionsReport report;
    std::string problem;   // why the import stopped or failed (Windows-1252)
    std::string firstWord; // Windows-1252
    bool ok = false;
};

// Reads the file and adds its lines to the additions module of (left, right) in folder.
// Touches no window: it may run on a worker thread.
ImportOutcome importAdditionsFile(const QString& path, ModuleSet& set, const std::string& folder,
                                  LanguageCode left, LanguageCode right);

// How many entries were added, what was skipped, and where and why the import stopped.
QString importSummary(const InterfaceStrings& strings, const QString& path,
                      const ImportOutcome& outcome);

} // namespace ov
