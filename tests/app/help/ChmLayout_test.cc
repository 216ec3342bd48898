// Damaged help files are refused before chmlib reads them, and never crash the reader.
#include "app/help/ChmLayout.h"

#include <gtest/gtest.h>

#include <random>

#include "HelpFiles.h"
#include "app/help/ChmFile.h"
#include "support/TempDir.h"

namespace tn {
namespace {

// Directory name of the reset table object; its bytes are patched through OffsetOf below.
const char* kResetTable =
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/"
    "InstanceData/ResetTable";
const char* kControlData = "::DataSpace/Storage/MSCompressed/ControlData";

// SetUp keeps the intact file's bytes and its parsed layout; the ASSERT ends the test early when
// the built file cannot be laid out.
class ChmLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        original_ = test::ReadBytes(testing::BuiltHelpFile());
        layout_ = ReadChmLayout(testing::BuiltHelpFile());
        ASSERT_TRUE(layout_.Readable);
    }

    // The file offset of a section-0 object.
    size_t OffsetOf(const std::string& name) const {
        for (const TChmEntry& entry : layout_.Entries) {
            // An entry's offset counts from the start of section 0 content, so ContentOffset is
            // added to get a position in the file.
            if (entry.Name == name) return static_cast<size_t>(layout_.ContentOffset + entry.Offset);
        }
        // A missing object fails the test and yields offset 0.
        ADD_FAILURE() << "no " << name;
        return 0;
    }

    // Writes bytes as a help file and opens it; reads every page when it opens.
    bool OpensAndReads(const std::string& bytes) {
        // Every call overwrites the same file in the fixture's temporary folder.
        test::WriteBytes(dir_.Path() / "damaged.chm", bytes);
        TChmFile file;
        if (!file.Open(dir_.File("damaged.chm"))) {
            EXPECT_FALSE(file.Error().empty());
            return false;
        }
        std::string page;
        // Read results are ignored: reading every listed object of an opened file only has to
        // return.
        for (const std::string& name : file.Files()) file.Read(name, page);
        return true;
    }

    std::string original_;
    TChmLayout layout_;
    test::TempDir dir_;
};

TEST_F(ChmLayoutTest, ListsEveryObjectOfTheBuiltFile) {
    EXPECT_TRUE(ChmCompressionIsSound(testing::BuiltHelpFile(), layout_));
    size_t pages = 0;
    for (const TChmEntry& entry : layout_.Entries) {
        // Names longer than four characters ending in ".htm" count as pages.
        pages += entry.Name.size() > 4 && entry.Name.compare(entry.Name.size() - 4, 4, ".htm") == 0;
    }
    EXPECT_GT(pages, 300u);
    EXPECT_TRUE(OpensAndReads(original_));
}

TEST_F(ChmLayoutTest, DamagedCompressionTablesAreRefused) {
    const size_t table = OffsetOf(kResetTable);
    const size_t control = OffsetOf(kControlData);
    const struct {
        const char* name;
        size_t at;
        std::string bytes;
    } cases[] = {
        {"a block starting past the compressed data", table + 0x28 + 8 * 3 + 4, "\x01"},
        {"a block before the one above it", table + 0x28 + 8 * 2, std::string(4, '\0')},
        {"a block count beyond the table", table + 0x04, "\xff\x00"},
        {"window size zero", control + 16, std::string(4, '\0')},
        {"no control data signature", control + 4, "LZXD"},
        {"a window size that is no power of two", control + 16, "\x03"},
        {"no windows per reset", control + 20, std::string(4, '\0')},
    };
    for (const auto& c : cases) {
        std::string bytes = original_;
        // Replacing as many bytes as the patch holds keeps the file's length unchanged. Runs of
        // zero bytes are built with std::string(4, '\0') because a string literal converts only up
        // to its first NUL.
        bytes.replace(c.at, c.bytes.size(), c.bytes);
        EXPECT_FALSE(OpensAndReads(bytes)) << c.name;
    }
    // The reset table's directory entry renamed: the table is missing.
    std::string renamed = original_;
    const size_t name = renamed.find("InstanceData/ResetTable");
    ASSERT_NE(name, std::string::npos);
    // "InstanceData/" is 13 characters, so this turns the 'R' of ResetTable into 'X' and the table
    // is no longer found by name.
    renamed[name + 13] = 'X';
    EXPECT_FALSE(OpensAndReads(renamed));
}

TEST_F(ChmLayoutTest, RandomDamageNeverCrashesTheReader) {
    // A fixed seed makes every run damage the same bytes, so a crash can be repeated.
    std::mt19937 random(20080630);
    for (int round = 0; round < 80; ++round) {
        std::string bytes = original_;
        // Each round overwrites between 1 and 20 random bytes with random values.
        const int changes = 1 + static_cast<int>(random() % 20);
        for (int k = 0; k < changes; ++k) {
            bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        OpensAndReads(bytes);  // opened or refused; either way it returns
    }
    // Truncated files, half the file and a short head of it, must be handled too.
    OpensAndReads(original_.substr(0, original_.size() / 2));
    OpensAndReads(original_.substr(0, 0x60));
}

}  // namespace
}  // namespace tn
