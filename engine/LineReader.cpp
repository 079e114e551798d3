/*
 * Splits text held in memory, and streams, into lines ended by LF, CRLF or a lone CR, with a cap
 * on how much of a streamed line is kept.
 */
#include "engine/LineReader.h"

#include <istream>

namespace ov {

std::string LineTooLongText(std::size_t number) {
    return "line " + std::to_string(number) + " is longer than " + std::to_string(kMaxLineLength) +
           " bytes";
}

bool LineReader::Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    std::size_t end = text_.find_first_of("\r\n", at_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    // A CR followed by LF is one line end: for "a\r\nb", at_ moves past both bytes, so the next
    // line is "b" and not an empty one.
    if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++at_;
    ++number_;
    return true;
}

StreamLine ReadStreamLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return StreamLine::End;
    bool any = false;
    bool tooLong = false;
    for (;;) {
        int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            if (!any) {
                in.setstate(std::ios::failbit);
                return StreamLine::End;
            }
            break;
        }
        any = true;
        if (c == '\n') break;
        if (c == '\r') {
            if (buffer->sgetc() == '\n') buffer->sbumpc();
            break;
        }
        if (tooLong) continue;
        if (line.size() == kMaxLineLength) {
            tooLong = true;
            // Swapped with an empty string to free what was held. The remaining bytes are still
            // consumed up to the line end, so the next call starts on the next line.
            std::string().swap(line);
            continue;
        }
        line.push_back(static_cast<char>(c));
    }
    return tooLong ? StreamLine::TooLong : StreamLine::Line;
}

} // namespace ov
