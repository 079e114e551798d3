/*
 * Tests ContainedFolder, a handle on one folder whose operations take a path as a list of names
 * below that folder. The fixture makes an "inside" and an "outside" folder in a temporary folder,
 * puts a file outside, and places two links inside that point out. The tests check that no
 * operation reaches through such a link. They also cover how copies keep the file mode and fail
 * without leftovers, how folders are made and removed, and how listing, appending and the identity
 * check behave.
 */
#include "setup/ContainedFolder.h"

#include "SetupFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ov;
using namespace ov::test;

namespace {

class ContainedFolderTest : public ::testing::Test {
protected:
    // temp_ is constructed before this body runs, so the paths below lie in a folder that already
    // exists.
    ContainedFolderTest() {
        fs::create_directories(inside());
        fs::create_directories(outside());
        WriteFile(outside() + "/victim.txt", "keep me");
        // Links inside the folder that lead outside it.
        fs::create_directory_symlink(outside(), inside() + "/link");
        fs::create_symlink(outside() + "/victim.txt", inside() + "/file-link");
    }
    std::string inside() const { return temp_.path() + "/inside"; }
    std::string outside() const { return temp_.path() + "/outside"; }
    // Open gives an empty result for a missing path or a file, as the last test shows. Here
    // "inside" exists, so the result is dereferenced.
    ContainedFolder folder() const { return *ContainedFolder::Open(inside()); }

    TempFolder temp_;
};

TEST_F(ContainedFolderTest, NoOperationFollowsALinkBelowTheFolder) {
    const ContainedFolder f = folder();
    const std::string source = temp_.path() + "/source.txt";
    WriteFile(source, "new");

    // Every path that passes through "link", or that ends on "file-link" for Append, is refused.
    EXPECT_FALSE(f.RemoveFile({"link", "victim.txt"}));
    EXPECT_FALSE(f.CopyFileIn(source, {"link", "victim.txt"}));
    EXPECT_FALSE(f.Append({"link", "victim.txt"}, "more"));
    EXPECT_FALSE(f.Append({"file-link"}, "more"));
    EXPECT_FALSE(f.MakeFolder({"link", "made"}));
    EXPECT_FALSE(f.MakeFolder({"link"})) << "a link is not a folder";
    EXPECT_FALSE(f.RemoveFolder({"link"}));
    EXPECT_FALSE(f.Exists({"link", "victim.txt"}));
    EXPECT_EQ(Tree(outside()), (std::vector<std::string>{"victim.txt"}));
    EXPECT_EQ(ReadFile(outside() + "/victim.txt"), "keep me");

    // Copying over a link replaces the link, not the file it points to; deleting a link
    // deletes the link.
    EXPECT_TRUE(f.CopyFileIn(source, {"file-link"}));
    EXPECT_FALSE(fs::is_symlink(inside() + "/file-link"));
    EXPECT_EQ(ReadFile(inside() + "/file-link"), "new");
    EXPECT_TRUE(f.RemoveFile({"link"}));
    EXPECT_EQ(ReadFile(outside() + "/victim.txt"), "keep me");
}

TEST_F(ContainedFolderTest, CopiesKeepTheModeAndReplaceWhatIsThere) {
    const ContainedFolder f = folder();
    const std::string program = temp_.path() + "/program";
    WriteFile(program, "#!/bin/sh\n");
    ::chmod(program.c_str(), 0755);
    WriteFile(inside() + "/program", "old");
    std::uint64_t size = 0;
    // The copy reports its size in bytes: "#!/bin/sh\n" is 10. It replaces the old file and keeps
    // permission bits 0755.
    ASSERT_TRUE(f.CopyFileIn(program, {"program"}, &size));
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(ReadFile(inside() + "/program"), "#!/bin/sh\n");
    struct stat st;
    ASSERT_EQ(::stat((inside() + "/program").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);

    // It fails for a missing source, a folder source, a missing parent folder, or a target that is
    // itself a folder.
    EXPECT_FALSE(f.CopyFileIn(temp_.path() + "/missing", {"x"}));
    EXPECT_FALSE(f.CopyFileIn(outside(), {"x"})) << "a folder is not copied";
    EXPECT_FALSE(f.CopyFileIn(program, {"missing-folder", "x"}));
    fs::create_directory(inside() + "/dir");
    EXPECT_FALSE(f.CopyFileIn(program, {"dir"})) << "a folder is not replaced by a file";
    // No temporary file is left behind by the failures.
    EXPECT_EQ(Tree(inside()), (std::vector<std::string>{"dir", "file-link", "link", "program"}));
}

TEST_F(ContainedFolderTest, FoldersAreMadeOneLevelAndRemovedOnlyWhenEmpty) {
    const ContainedFolder f = folder();
    // MakeFolder makes only the last name, so the parent must already exist. An existing folder
    // counts as success, and a file in the way does not.
    EXPECT_FALSE(f.MakeFolder({"a", "b"})) << "the parent comes first";
    EXPECT_TRUE(f.MakeFolder({"a"}));
    EXPECT_TRUE(f.MakeFolder({"a"})) << "an existing folder is fine";
    EXPECT_TRUE(f.MakeFolder({"a", "b"}));
    WriteFile(inside() + "/a/b/file", "x");
    EXPECT_FALSE(f.MakeFolder({"a", "b", "file"})) << "a file is in the way";
    EXPECT_FALSE(f.RemoveFolder({"a", "b"}));
    EXPECT_FALSE(f.RemoveFile({"a", "b"})) << "RemoveFile never takes a folder";
    EXPECT_TRUE(f.RemoveFile({"a", "b", "file"}));
    EXPECT_FALSE(f.RemoveFile({"a", "b", "file"})) << "already gone";
    EXPECT_TRUE(f.RemoveFolder({"a", "b"}));
    EXPECT_TRUE(f.RemoveFolder({"a"}));
}

TEST_F(ContainedFolderTest, ListsItsNamesAndKnowsItself) {
    const ContainedFolder f = folder();
    ASSERT_TRUE(f.Append({"log"}, "one"));
    ASSERT_TRUE(f.Append({"log"}, "two"));
    EXPECT_EQ(ReadFile(inside() + "/log"), "onetwo");
    // List returns the top-level names, links included, in no promised order, so they are sorted
    // before comparing.
    auto names = f.List();
    ASSERT_TRUE(names);
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"file-link", "link", "log"}));
    // IsSameFolder holds only for the folder's own path. It is false for another folder and for a
    // path that does not exist.
    EXPECT_TRUE(f.IsSameFolder(inside()));
    EXPECT_FALSE(f.IsSameFolder(outside()));
    EXPECT_FALSE(f.IsSameFolder(temp_.path() + "/missing"));
    EXPECT_FALSE(ContainedFolder::Open(temp_.path() + "/missing"));
    EXPECT_FALSE(ContainedFolder::Open(outside() + "/victim.txt"));
}

} // namespace
