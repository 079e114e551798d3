/*
 * Checks conversion between UTF-8 and the single-byte Windows-1252 code page: non-zero bytes
 * survive a round trip, chosen characters map both ways, and unmappable or broken UTF-8 becomes
 * question marks counted through an optional out-parameter.
 */
#include "engine/Encoding.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(Encoding, EveryByteRoundTrips) {
    std::string all;
    // Bytes 1 to 255, so the string holds no zero byte; the round trip must give back each of
    // these bytes.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Encoding, KnownCharacters) {
    struct Case {
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"caf\xC3\xA9", "caf\xE9"},       // é
        {"\xE2\x82\xAC", "\x80"},         // €
        {"\xE2\x80\x99", "\x92"},         // ’
        {"\xC5\x93uvre", "\x9Cuvre"},     // œ
        {"\xE2\x80\xA0", "\x86"},         // dagger
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(Encoding, UnmappableAndBrokenInputIsCountedAndReplaced) {
    std::size_t unmapped = 0;
    // Greek alpha, a lone continuation byte, a truncated sequence (one mark per byte).
    EXPECT_EQ(Utf8ToCp1252("a\xCE\xB1" "b\x80" "c\xE2\x82", &unmapped), "a?b?c??");
    // Four marks in all: the two-byte alpha gives one, the lone continuation byte one, and the two
    // bytes of the truncated sequence two.
    EXPECT_EQ(unmapped, 4u);
}

} // namespace
} // namespace ov
