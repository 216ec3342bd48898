/*
 * Tests the INI helpers: IniLookup and IniHasSection read text, IniUpdate rewrites it,
 * ParseIniInteger parses values, and IniFile applies them to a file on disk. The tables fix the
 * read rules (ASCII names fold case, the first section and first key win, values are kept apart
 * from surrounding blanks). They also fix the write rules (only the key's line changes, line ends
 * and all other bytes stay, names that would break the file are refused). The file tests cover
 * defaults, odd or oversized files, replacement that keeps permissions, and symbolic links.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace tn::platform {
namespace {
namespace fs = std::filesystem;

// A file the host might have written by hand: comments, odd spacing, CR LF, Windows-1252 bytes
// (e acute, pound sign), keys that look alike in other letter cases, and a repeated section.
const std::string kHostFile =
    "; Norvik Central settings\r\n"
    "stray=before any section\r\n"
    "\r\n"
    "[Directories]\r\n"
    "  ClientDataDir =  C:\\Norvik\\Data\\  \r\n"
    "clientdatadir=ignored, the first key counts\r\n"
    "Caf\xE9=\xA3"
    "5, \"quoted\"; not a comment\r\n"
    "Equals==x=y\r\n"
    "NoValue\r\n"
    ";ClientExeDir=commented out\r\n"
    "\r\n"
    "[ MiscOptions ]\r\n"
    "OpenInLastSavedPosition=1\r\n"
    "\r\n"
    "[directories]\r\n"
    "ClientExeDir=D:\\second section is never read\r\n";

// A section and key with the expected value; nullopt means the lookup must find nothing.
struct LookupCase {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

TEST(IniLookupTest, ReadsValuesVerbatimWithCaseInsensitiveNames) {
    // Blanks around the key and value are trimmed, but a ';' or quote inside the value stays. The
    // value is everything after the first '=', so "Equals==x=y" gives "=x=y". A line without '='
    // reads as empty, a key before any section belongs to none, and "[ MiscOptions ]" matches with
    // its inner blanks ignored.
    const std::vector<LookupCase> cases = {
        {"Directories", "ClientDataDir", "C:\\Norvik\\Data\\"},
        {"DIRECTORIES", "clientdatadir", "C:\\Norvik\\Data\\"},
        {"Directories", "CAF\xC9", std::nullopt},  // only ASCII letters fold
        {"Directories", "Caf\xE9",
         "\xA3"
         "5, \"quoted\"; not a comment"},
        {"Directories", "Equals", "=x=y"},
        {"Directories", "NoValue", ""},
        {"Directories", ";ClientExeDir", std::nullopt},
        {"Directories", "ClientExeDir", std::nullopt},  // only in the repeated section
        {"MiscOptions", "OpenInLastSavedPosition", "1"},
        {"Directories", "stray", std::nullopt},
        {"Missing", "ClientDataDir", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(IniLookup(kHostFile, c.section, c.key), c.expected);
    }
    // Section names fold case too.
    EXPECT_TRUE(IniHasSection(kHostFile, "miscoptions"));
    EXPECT_FALSE(IniHasSection(kHostFile, "DataSource"));
}

// content is the text before the update, expected the exact text after it.
struct UpdateCase {
    const char* name;
    std::string content;
    const char* section;
    const char* key;
    const char* value;
    std::string expected;
};

TEST(IniUpdateTest, ChangesOnlyTheLineOfTheKey) {
    // A new key goes after the section's last key line, ahead of trailing comments and blanks.
    // Line ends follow those in the text, CR LF when there are none, and a missing final line end
    // is added. A new section follows one blank line unless the text already ends with one, and a
    // byte order mark stays in front.
    const std::vector<UpdateCase> cases = {
        {"existing key keeps its spelling and spacing", "[A]\r\n  Key =  old  \r\nz=1\r\n", "a",
         "KEY", "new", "[A]\r\n  Key =  new\r\nz=1\r\n"},
        {"key without =", "[A]\nFlag\nz=1\n", "A", "flag", "1", "[A]\nFlag=1\nz=1\n"},
        {"missing key goes after the section's last key", "[A]\nx=1\n; note\n\n[B]\ny=2\n", "A",
         "w", "3", "[A]\nx=1\nw=3\n; note\n\n[B]\ny=2\n"},
        {"section without keys", "[A]\r\n[B]\r\n", "A", "k", "v", "[A]\r\nk=v\r\n[B]\r\n"},
        {"last line without line end", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"missing section is appended after a blank line", "[A]\nx=1\n", "B", "k", "v",
         "[A]\nx=1\n\n[B]\nk=v\n"},
        {"no extra blank line", "[A]\r\nx=1\r\n\r\n", "B", "k", "v",
         "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"new file is CR LF", "", "S", "k", "a\\b, c;d", "[S]\r\nk=a\\b, c;d\r\n"},
        {"first of repeated sections", "[A]\nx=1\n[a]\nx=2\n", "A", "x", "9",
         "[A]\nx=9\n[a]\nx=2\n"},
        {"empty value", "[A]\nx=1\n", "A", "x", "", "[A]\nx=\n"},
        {"byte order mark kept", "\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2", "\xEF\xBB\xBF[A]\nx=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string updated = IniUpdate(c.content, c.section, c.key, c.value);
        EXPECT_EQ(updated, c.expected);
        // Each result must read back with the value just written.
        EXPECT_EQ(IniLookup(updated, c.section, c.key), std::string(c.value));
    }
}

TEST(IniUpdateTest, RoundTripKeepsEveryOtherByte) {
    // Names match in another case, yet the line keeps its own spelling and the spacing before the
    // value.
    const std::string updated = IniUpdate(kHostFile, "directories", "CLIENTDATADIR", "E:\\New");
    std::string expected = kHostFile;
    const std::string oldLine = "  ClientDataDir =  C:\\Norvik\\Data\\  \r\n";
    expected.replace(expected.find(oldLine), oldLine.size(), "  ClientDataDir =  E:\\New\r\n");
    EXPECT_EQ(updated, expected);

    // Setting it back gives the same text apart from the trailing blanks the value had.
    const std::string again =
        IniUpdate(updated, "Directories", "ClientDataDir", "C:\\Norvik\\Data\\");
    std::string original = kHostFile;
    original.replace(original.find(oldLine), oldLine.size(),
                     "  ClientDataDir =  C:\\Norvik\\Data\\\r\n");
    EXPECT_EQ(again, original);
}

TEST(IniUpdateTest, RefusesNamesThatWouldBreakTheFile) {
    // Each triple is section, key and value. Empty names, a ']' or line break in the section, a
    // leading blank in the section, '=' in the key, a key starting with '[' or ';', a trailing
    // blank in the key, and a line break in the value each throw.
    const std::vector<std::vector<const char*>> bad = {
        {"", "k", "v"},   {"A]", "k", "v"},       {"A\nB", "k", "v"}, {" A", "k", "v"},
        {"A", "", "v"},   {"A", "k=x", "v"},      {"A", "[k", "v"},   {"A", ";k", "v"},
        {"A", "k ", "v"}, {"A", "k", "v\r\n[B]"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(std::string(b[0]) + "/" + b[1] + "/" + b[2]);
        EXPECT_THROW(IniUpdate("[A]\nk=1\n", b[0], b[1], b[2]), IniFileError);
    }
}

TEST(IniIntegerTest, IntegersAndBooleans) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Surrounding blanks and one sign are allowed, and the value must fit int32, so 2147483648 is
    // refused while -2147483648 is kept; anything else, empty text included, gives nullopt.
    const std::vector<Case> cases = {
        {"0", 0},
        {"1", 1},
        {" 7 ", 7},
        {"-3", -3},
        {"+4", 4},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"", std::nullopt},
        {"yes", std::nullopt},
        {"1a", std::nullopt},
        {"+-1", std::nullopt},
        {"1.0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.value) << c.text;
}

// Each test works on a file in its own temp dir; FolderEntries lets a test check that no other
// file was left beside it.
class IniFileTest : public ::testing::Test {
  protected:
    test::TempDir dir_;
    std::string path_ = dir_.File("NorvikCentral.ini");

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(IniFileTest, TypedReadsFallBackToTheDefault) {
    test::WriteBytes(path_, "[O]\nOne=1\nZero=0\nTwo=2\nText=yes\nEmpty=\n");
    const IniFile ini(path_);
    // ReadBool takes any integer other than 0 as true, and a value that is not an integer, such as
    // "yes", gives the default.
    EXPECT_TRUE(ini.ReadBool("O", "One", false));
    EXPECT_FALSE(ini.ReadBool("O", "Zero", true));
    EXPECT_TRUE(ini.ReadBool("O", "Two", false));
    EXPECT_TRUE(ini.ReadBool("O", "Text", true));
    EXPECT_FALSE(ini.ReadBool("O", "Text", false));
    EXPECT_FALSE(ini.ReadBool("O", "Empty", false));
    EXPECT_TRUE(ini.ReadBool("O", "Missing", true));
    EXPECT_EQ(ini.ReadInteger("O", "Text", 42), 42);
    EXPECT_EQ(ini.ReadString("O", "Missing", "c:"), "c:");
    // ReadString returns an empty value as it is; only a missing key gives the default.
    EXPECT_EQ(ini.ReadString("O", "Empty", "c:"), "");
}

TEST_F(IniFileTest, MissingOrOddFilesReadAsMissing) {
    EXPECT_EQ(IniFile(path_).ReadValue("A", "k"), std::nullopt);
    // A folder in the file's place reads as missing but cannot be written.
    fs::create_directory(path_);
    EXPECT_EQ(IniFile(path_).ReadValue("A", "k"), std::nullopt);
    EXPECT_THROW(IniFile(path_).WriteString("A", "k", "v"), IniFileError);
    fs::remove(path_);
    // A pipe is never opened for reading (it would block).
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    // Reading skips the pipe and reports the key as missing, and writing throws.
    EXPECT_EQ(IniFile(path_).ReadValue("A", "k"), std::nullopt);
    EXPECT_THROW(IniFile(path_).WriteString("A", "k", "v"), IniFileError);
}

TEST_F(IniFileTest, OversizedFileIsNeitherReadNorRewritten) {
    std::string big = "[A]\r\nk=1\r\n";
    // Appending kMaxIniFileSize bytes after the header puts the file over the limit, whatever the
    // limit is.
    big.append(kMaxIniFileSize, ';');
    test::WriteBytes(path_, big);
    IniFile ini(path_);
    // The whole file counts as unreadable, not just the part past the limit, and the unchanged
    // size shows the failed write left it alone.
    EXPECT_EQ(ini.ReadValue("A", "k"), std::nullopt);
    EXPECT_THROW(ini.WriteString("A", "k", "2"), IniFileError);
    EXPECT_EQ(fs::file_size(path_), big.size());
}

TEST_F(IniFileTest, UpdateIsAtomicAndKeepsPermissions) {
    test::WriteBytes(path_, kHostFile);
    // Unusual mode bits are set so the test can see that they survive the rewrite.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    IniFile ini(path_);
    ini.WriteInteger("MiscOptions", "OpenInLastSavedPosition", 0);
    ini.WriteString("DataSource", "AllowMultiDBSimultaneously", "1");

    std::string expected = kHostFile;
    const std::string line = "OpenInLastSavedPosition=1";
    expected.replace(expected.find(line), line.size(), "OpenInLastSavedPosition=0");
    // The new section goes at the end after one blank line, with the file's CR LF line ends.
    expected += "\r\n[DataSource]\r\nAllowMultiDBSimultaneously=1\r\n";
    EXPECT_EQ(test::ReadBytes(path_), expected);
    EXPECT_EQ(fs::status(path_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // No temporary file is left in the folder after the two writes.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"NorvikCentral.ini"});
    // Reading through the same object sees the 0 just written.
    EXPECT_FALSE(ini.ReadBool("MiscOptions", "OpenInLastSavedPosition", true));
}

TEST_F(IniFileTest, BadNameLeavesTheFileAlone) {
    test::WriteBytes(path_, kHostFile);
    IniFile ini(path_);
    // The refused value leaves the file byte for byte as it was.
    EXPECT_THROW(ini.WriteString("Directories", "ClientDataDir", "a\nb"), IniFileError);
    EXPECT_EQ(test::ReadBytes(path_), kHostFile);
}

TEST_F(IniFileTest, UpdateThroughSymbolicLinkChangesItsTarget) {
    const std::string real = dir_.File("real.ini");
    test::WriteBytes(real, "[A]\nk=1\n");
    fs::create_symlink(real, path_);
    // The write follows the link: the path stays a link, and the target gets the new text.
    IniFile(path_).WriteString("A", "k", "2");
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(test::ReadBytes(real), "[A]\nk=2\n");
}

TEST_F(IniFileTest, WriteIntoMissingFolderFails) {
    // Writing does not create missing folders; it throws instead.
    IniFile ini(dir_.File("no/such/folder/x.ini"));
    EXPECT_THROW(ini.WriteString("A", "k", "v"), IniFileError);
}

}  // namespace
}  // namespace tn::platform
