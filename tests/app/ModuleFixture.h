#pragma once
// A program folder with a "dictionaries" folder of small modules built from source lines,
// for tests of the document and the view.

#include "engine/ModuleBuilder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace ov::test {

class ProgramFolder {
public:
    ProgramFolder() { QDir(dir_.path()).mkpath(QStringLiteral("dictionaries")); }

    QString path() const { return dir_.path(); }
    QString module(const QString& name) const {
        return dir_.filePath(QStringLiteral("dictionaries/") + name);
    }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Lines in Windows-1252; the left side is in language a. flags are the module's kind bits.
    bool build(const QString& name, LanguageCode a, LanguageCode b,
               const std::vector<std::string>& lines, std::uint32_t flags = 0,
               bool user = false) const {
        BuildOptions options;
        options.first = a;
        options.second = b;
        options.flags = flags;
        options.userModule = user;
        ModuleBuilder builder(options);
        for (const std::string& line : lines)
            builder.AddLine(line);
        BuildReport report;
        return builder.Write(QFile::encodeName(module(name)).toStdString(), report).Ok();
    }

private:
    QTemporaryDir dir_;
};

} // namespace ov::test
