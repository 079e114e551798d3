// The data file reader: loading, the search for a verb's entry, and files that are
// damaged or outside the format.

#include "conjugation/DataFile.h"
#include "../engine/Fixture.h"
#include "RecordConjugator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace ov {
namespace {

using test::RecordConjugator;
using test::TempDir;

// Builds one plain entry: a length byte, then the key, then a length byte, then the value. Each
// length fits in one byte, so the lengths written here stay below 256.
std::string Entry(std::string_view key, std::string_view value) {
    std::string bytes;
    bytes += static_cast<char>(key.size());
    bytes += key;
    bytes += static_cast<char>(value.size());
    bytes += value;
    return bytes;
}

// Writes the bytes exactly as given, unscrambled, for tests about the raw content of a file.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Loads the unscrambled bytes given and selects the verb.
struct Loaded {
    // Keeps both status codes, so each case checks loading and selection separately.
    RecordConjugator conjugator;
    int load = 0;
    int select = 0;
};

void LoadPlain(Loaded& l, const std::string& plain, std::string_view verb) {
    // LoadImage takes bytes in their stored form, so the plain entries are scrambled before
    // loading.
    const std::string stored = Scrambled(plain);
    l.load = l.conjugator.LoadImage(
        {reinterpret_cast<const unsigned char*>(stored.data()), stored.size()});
    l.select = l.conjugator.SetVerb(verb);
}

TEST(DataFile, WriterAndReaderAgree) {
    DataFileWriter writer;
    RecordBuilder record;
    // The record holds tag 201 with "o", then tag 202 with "as".
    ASSERT_TRUE(record.Add(201, "o"));
    ASSERT_TRUE(record.Add(202, "as"));
    ASSERT_TRUE(writer.Add("cantar", record.Bytes()));
    ASSERT_TRUE(writer.Add("parler", std::string("\xCA") + "e"));
    TempDir dir;
    ASSERT_TRUE(writer.Save(dir.File("x.ovt")));

    RecordConjugator c;
    ASSERT_EQ(c.Load(dir.File("x.ovt")), kConjOk);
    // Stored scrambled: the key does not show in the file.
    std::ifstream in(dir.File("x.ovt"), std::ios::binary);
    std::string stored((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(stored.find("cantar"), std::string::npos);

    EXPECT_EQ(c.SetVerb("cantar"), kConjOk);
    // "cantar" was added first, and its entry position is 0.
    EXPECT_EQ(c.EntryPos(), 0);
    OutputText form;
    EXPECT_EQ(c.Conjugate(2, 2, form), kConjOk);
    // The expected form is the verb followed by "as", the data stored under tag 202.
    EXPECT_EQ(form.View(), "cantaras");
    EXPECT_EQ(c.SetVerb("parler"), kConjOk);
    EXPECT_EQ(c.Record(), "\xCA"
                          "e");
    // A failed SetVerb clears the selection. EntryPos drops to -1, and Conjugate then returns
    // kConjNoVerb with an empty form instead of using "parler".
    EXPECT_EQ(c.SetVerb("hablar"), kConjNoVerb);
    EXPECT_EQ(c.EntryPos(), -1);
    EXPECT_EQ(c.Conjugate(2, 2, form), kConjNoVerb);
    EXPECT_EQ(form.View(), "");
}

// A refused Add returns false and stores nothing. An empty key, a 100-byte key, a 128-byte value
// of tag bytes and a value holding a zero byte are all refused, so only the 99-byte key counts.
TEST(DataFile, WriterRefusesWhatTheFormatCannotHold) {
    DataFileWriter writer;
    EXPECT_FALSE(writer.Add("", "x"));
    EXPECT_FALSE(writer.Add(std::string(100, 'a'), "x"));
    EXPECT_TRUE(writer.Add(std::string(99, 'a'), "x"));
    EXPECT_FALSE(writer.Add("v", std::string(128, '\xC8')));
    EXPECT_FALSE(writer.Add("v", std::string("a\0b", 3)));
    EXPECT_EQ(writer.Count(), 1u);

    RecordBuilder record;
    // Tag 199 is refused while 201 and 218 are accepted. Data holding a tag byte or a zero byte,
    // or 255 bytes long, is refused. Only the marker is kept, so the record is its single byte
    // 0xDA.
    EXPECT_FALSE(record.Add(199, "x"));    // not a tag
    EXPECT_FALSE(record.Add(201, "\xC8")); // a tag byte in the data
    EXPECT_FALSE(record.Add(201, std::string("\0", 1)));
    EXPECT_TRUE(record.Add(218)); // a marker without data
    EXPECT_FALSE(record.Add(201, std::string(255, 'a')));
    EXPECT_EQ(record.Bytes(), "\xDA");
}

TEST(DataFile, LoadFailures) {
    TempDir dir;
    RecordConjugator c;
    // An empty path succeeds with no image, so the next lookup gives kConjNoVerb rather than
    // kConjCannotOpen.
    EXPECT_EQ(c.Load(""), kConjOk); // loads nothing
    EXPECT_EQ(c.SetVerb("parler"), kConjNoVerb);
    EXPECT_EQ(c.Load(dir.File("missing.ovt")), kConjCannotOpen);
    // A folder cannot be read as a file and is reported like a missing one.
    EXPECT_EQ(c.Load(dir.Path()), kConjCannotOpen); // a folder
}

TEST(DataFile, ZeroLengthFileLoadsAndFindsNothing) {
    TempDir dir;
    WriteBytes(dir.File("empty.ovt"), "");
    RecordConjugator c;
    // A zero-length file is a valid load with no entries.
    EXPECT_EQ(c.Load(dir.File("empty.ovt")), kConjOk);
    EXPECT_EQ(c.SetVerb("parler"), kConjNoVerb);
}

TEST(DataFile, RepeatedLoadAndDestroyKeepWorking) {
    TempDir dir;
    DataFileWriter writer;
    writer.Add("aller", std::string("\xC9") + "ons");
    ASSERT_TRUE(writer.Save(dir.File("f.ovt")));
    // Far more requests than a process may have open files: each load closes its file.
    for (int i = 0; i < 5000; ++i) {
        auto c = std::make_unique<RecordConjugator>();
        ASSERT_EQ(c->Load(dir.File("f.ovt")), kConjOk) << i;
        ASSERT_EQ(c->SetVerb("aller"), kConjOk) << i;
        // FreeData runs before the unique_ptr destroys the object, so every round also destroys an
        // object whose data is already freed.
        c->FreeData();
    }
    // Loading again into the same object replaces the image.
    RecordConjugator c;
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(c.Load(dir.File("f.ovt")), kConjOk);
    EXPECT_EQ(c.SetVerb("aller"), kConjOk);
}

// Each case is a plain image, a verb, and the expected selection and record. For example, in
// "\x03end\x09ab" the key "end" declares a 9-byte value but only 2 bytes follow, so "end" is not
// found. With "\x03end" alone at the end, it is found with an empty record.
TEST(DataFile, SearchRules) {
    const std::string twice = Entry("venir", "\xC9"
                                             "a") +
                              Entry("venir", "\xC9"
                                             "b");
    struct Case {
        const char* name;
        std::string plain;
        std::string verb;
        int select;
        std::string record;
    } cases[] = {
        {"the first entry of a key wins", twice, "venir", kConjOk,
         "\xC9"
         "a"},
        {"keys compare byte for byte", twice, "Venir", kConjNoVerb, ""},
        {"a key of 99 bytes is found",
         Entry(std::string(99, 'k'), "\xC9"
                                     "x"),
         std::string(99, 'k'), kConjOk,
         "\xC9"
         "x"},
        {"a verb of 100 bytes is never found",
         Entry(std::string(100, 'k'), "\xC9"
                                      "x"),
         std::string(100, 'k'), kConjNoVerb, ""},
        {"an empty verb is never found",
         Entry("", "\xC9"
                   "x"),
         "", kConjNoVerb, ""},
        {"a key of 100 bytes or more never matches",
         Entry(std::string(110, 'k'), "\xC9"
                                      "x") +
             Entry("b", "\xC9"
                        "y"),
         "b", kConjOk,
         "\xC9"
         "y"},
        {"a value cut by the end ends the usable data",
         Entry("a", "\xC9"
                    "x") +
             "\x03"
             "end\x09"
             "ab",
         "end", kConjNoVerb, ""},
        {"a key that ends the file has an empty record",
         Entry("a", "\xC9"
                    "x") +
             "\x03"
             "end",
         "end", kConjOk, ""},
        {"a key cut by the end is not read",
         Entry("a", "\xC9"
                    "x") +
             "\x09"
             "abc",
         "abc", kConjNoVerb, ""},
        {"a length byte of 128 or more ends the usable data",
         Entry("a", "\xC9"
                    "x") +
             "\x80" +
             Entry("b", "\xC9"
                        "y"),
         "b", kConjNoVerb, ""},
        {"a length byte of 255 is not read backwards",
         Entry("a", "\xC9"
                    "x") +
             "\xFF"
             "\xFF" +
             Entry("a", "\xC9"
                        "y"),
         "b", kConjNoVerb, ""},
        {"a value length of 128 or more ends the usable data",
         Entry("a", "\xC9"
                    "x") +
             std::string("\x01"
                         "b"
                         "\xF0"
                         "zzzz") +
             Entry("c", "\xC9"
                        "y"),
         "c", kConjNoVerb, ""},
        {"a zero byte ends the record",
         Entry("a", std::string("\xC9"
                                "x\0\xCA"
                                "y",
                                5)),
         "a", kConjOk,
         "\xC9"
         "x"},
    };
    // Each case loads into a fresh Loaded, so no selection or image carries over from the case
    // before.
    for (const Case& c : cases) {
        Loaded l;
        LoadPlain(l, c.plain, c.verb);
        EXPECT_EQ(l.load, kConjOk) << c.name;
        EXPECT_EQ(l.select, c.select) << c.name;
        EXPECT_EQ(l.conjugator.Record(), c.record) << c.name;
    }
}

TEST(DataFile, AVerbTheBaseDoesNotTakeDoesNotFindThePreviousOne) {
    Loaded l;
    LoadPlain(l,
              Entry("aller", "\xC9"
                             "x"),
              "aller");
    ASSERT_EQ(l.select, kConjOk);
    // A 120-byte verb is refused without touching the verb buffer. The selection is still cleared,
    // so Conjugate does not fall back to the "aller" entry.
    EXPECT_EQ(l.conjugator.SetVerb(std::string(120, 'a')), kConjNoVerb);
    EXPECT_EQ(l.conjugator.Verb(), "aller"); // the buffer is left as it was
    OutputText form;
    EXPECT_EQ(l.conjugator.Conjugate(2, 1, form), kConjNoVerb);
}

TEST(DataFile, ReadStringStaysInsideTheImage) {
    RecordConjugator c;
    const unsigned char image[] = {3, 'a', 'b', 'c', 2, 'x'};
    OutputText out;
    // ReadString returns the offset just past the string, here 0 + 1 length byte + 3 bytes = 4.
    EXPECT_EQ(c.ReadString(image, 0, &out, 100), 4);
    EXPECT_EQ(out.View(), "abc");
    // A limit of 3 is too small for "abc", so the output is left empty, yet the offset still moves
    // past the string. A null output only skips it.
    EXPECT_EQ(c.ReadString(image, 0, &out, 3), 4); // too long for the buffer: skipped
    EXPECT_EQ(out.View(), "");
    EXPECT_EQ(c.ReadString(image, 0, nullptr, 0), 4);
    // At offset 4 the length byte asks for 2 bytes but only 'x' is left. Offset 6 is the end
    // itself, and -1 is before the start. All three give -1.
    EXPECT_EQ(c.ReadString(image, 4, &out, 100), -1); // runs past the end
    EXPECT_EQ(c.ReadString(image, 6, &out, 100), -1);
    EXPECT_EQ(c.ReadString(image, -1, &out, 100), -1);
}

} // namespace
} // namespace ov
