#pragma once
// The lines of source files, import files and standard input. Every reader of lines goes
// through here, so that they all agree on what ends a line (LF, CRLF and a lone CR) and
// on the one limit of a line's length.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ov {

// The longest line read, in bytes: several times the longest entry of any dictionary
// (a thesaurus group of about 8 KB). A longer line is an error with its number, never
// shortened.
constexpr std::size_t kMaxLineLength = 64 * 1024;

// "line 12 is longer than 65536 bytes".
std::string LineTooLongText(std::size_t number);

class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    // The next line without its end; false at the end of the text. A final line end
    // does not start another line.
    bool Next(std::string_view& line);
    // 1-based number of the line Next returned last.
    std::size_t Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t number_ = 0;
};

enum class StreamLine { Line, TooLong, End };

// Reads one line of a stream into line (without its end), holding no more than
// kMaxLineLength bytes of it: the rest of a longer line is read and dropped, and the
// result is TooLong with line empty.
StreamLine ReadStreamLine(std::istream& in, std::string& line);

} // namespace ov
