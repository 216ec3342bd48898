// Opening and reading help files, and what happens with files that are none.
#include "app/help/ChmFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "HelpFiles.h"
#include "support/TempDir.h"

namespace tn {
namespace {

// Both spellings of a page name reach the same object, a failed Read leaves the output empty even
// though it held a page before, and the listing is sorted, slash-prefixed and holds no "/#" names.
TEST(ChmFile, ReadsPagesByNameWithOrWithoutTheLeadingSlash) {
    TChmFile file;
    ASSERT_TRUE(file.Open(testing::BuiltHelpFile()));
    std::string a;
    std::string b;
    EXPECT_TRUE(file.Read("/V1200.htm", a));
    EXPECT_TRUE(file.Read("V1200.htm", b));
    EXPECT_EQ(a, b);
    EXPECT_THAT(a, ::testing::HasSubstr("<title>V1200 - Invalid ABN</title>"));
    EXPECT_FALSE(file.Read("/NoSuchPage.htm", a));
    EXPECT_TRUE(a.empty());
    const std::vector<std::string> files = file.Files();
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
    EXPECT_THAT(files, ::testing::Contains("/help.css"));
    EXPECT_THAT(files, ::testing::Contains("/red_light.png"));
    // Index 1 is the character after the leading slash of each listed name.
    for (const std::string& name : files) EXPECT_NE(name[1], '#') << name;
    // After Close every query behaves as on a file never opened: nothing reads and nothing is
    // listed.
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Read("/V1200.htm", a));
    EXPECT_TRUE(file.Files().empty());
}

// Four kinds of non-help input, namely a missing path, plain text, an empty file and a folder
// named like a help file, must each fail to open with an error text and leave no state behind.
TEST(ChmFile, RefusesWhatIsNoHelpFile) {
    test::TempDir dir;
    test::WriteBytes(dir.Path() / "text.chm", "just some text, no help file at all");
    test::WriteBytes(dir.Path() / "empty.chm", "");
    std::filesystem::create_directory(dir.Path() / "folder.chm");
    for (const std::string& path :
         {dir.File("missing.chm"), dir.File("text.chm"), dir.File("empty.chm"),
          dir.File("folder.chm")}) {
        TChmFile file;
        EXPECT_FALSE(file.Open(path)) << path;
        EXPECT_FALSE(file.Error().empty()) << path;
        EXPECT_FALSE(file.IsOpen());
        EXPECT_TRUE(file.Title().empty());
    }
}

}  // namespace
}  // namespace tn
