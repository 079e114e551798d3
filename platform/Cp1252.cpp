/*
 * Converts text between Windows-1252 bytes and Qt strings, one character at a time, through the
 * engine's code point mapping.
 */
#include "platform/Cp1252.h"

#include "engine/Encoding.h"

#include <QList>

namespace ov {

QChar cp1252Char(unsigned char byte) {
    // Windows-1252 has no character outside the basic plane.
    return QChar(static_cast<char16_t>(Cp1252ToCodePoint(byte)));
}

QString fromCp1252(std::string_view text) {
    // There is one QChar per byte, so every uninitialized slot is written by the loop.
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (const char c : text)
        *to++ = cp1252Char(static_cast<unsigned char>(c));
    return out;
}

std::string toCp1252(QStringView text, std::size_t* unmapped) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    std::size_t missing = 0;
    // toUcs4 joins surrogate pairs, so a character outside the basic plane becomes a single '?'
    // and counts once.
    for (const char32_t cp : text.toUcs4()) {
        const int byte = CodePointToCp1252(cp);
        if (byte < 0) ++missing;
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    // The count is optional: a null pointer skips it.
    if (unmapped) *unmapped = missing;
    return out;
}

} // namespace ov
