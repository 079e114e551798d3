#pragma once
// Words handed to the dictionary from outside: "--lookup TEXT" and "--selection" on the
// command line, the session bus's LookUp, the desktop's selection.

#include <QString>
#include <QStringList>

namespace ov {

// Longest text taken from outside: a word or phrase, not a document.
inline constexpr int kMaxExternalLookUp = 200;

// The text as the search box takes it: its first line that holds something, blanks
// around it dropped, runs of blanks (tabs too) made one space, control characters
// dropped, cut to kMaxExternalLookUp characters.
QString cleanLookUpText(const QString& text);

struct StartRequest {
    QString lookUp;         // --lookup TEXT
    bool selection = false; // --selection
    QString error;          // an argument that could not be read
};

// The program's own arguments (argv without the program name); Qt's own are left alone.
StartRequest parseStartArguments(const QStringList& arguments);

// The desktop's primary selection (X11), or the clipboard where there is none or it is
// empty; cleaned.
QString currentSelection();

} // namespace ov
