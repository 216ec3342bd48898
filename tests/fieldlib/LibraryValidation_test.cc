// The library's validation calls: commands 2 and 3, the error list and the .ELS file.
#include <gtest/gtest.h>

#include "LibraryApi.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

// Closing before and after each test keeps a form left open by another test from leaking into this
// one.
class LibraryValidation : public ::testing::Test {
  protected:
    void SetUp() override { api_.tnDoCommand(TN_CMD_CLOSE, nullptr, 0); }
    void TearDown() override { api_.tnDoCommand(TN_CMD_CLOSE, nullptr, 0); }

    // The worked example claim, with a tax agent number and ABN whose check digits hold.
    void OpenExample(const std::string& name) {
        // The named file need not exist: a missing file opens as an empty form, which the fields
        // below then fill.
        ASSERT_EQ(api_.tnDoCommand(TN_CMD_OPEN, dir_.File(name).c_str(), 0), TN_OK);
        api_.SetFieldPCharStr(3, "12345676");
        api_.SetFieldPCharStr(14, "51 824 753 556");
        api_.SetFieldPCharStr(5, "001");
        api_.SetFieldPCharStr(8, "CLM");
        api_.SetFieldPCharStr(15, "01/07/2007");
        api_.SetFieldPCharStr(16, "30/06/2008");
        api_.SetFieldPCharStr(17, "15/07/2008");
        // Thirty minutes, written to the .ELS file as ^FCT30.
        api_.SetFieldNum(10, 30, 0);
        // The claim lines are a list field: a form file made by the program carries them.
    }
    // Asks for the length first, then reads with room for the terminator and drops it, so the
    // result is exactly the list text.
    std::string ErrorList() {
        const int32_t length = api_.tnGetErrorList(nullptr, 0);
        std::string text(static_cast<size_t>(length) + 1, '\0');
        EXPECT_EQ(api_.tnGetErrorList(text.data(), length + 1), length);
        text.resize(static_cast<size_t>(length));
        return text;
    }

    const LibraryApi& api_ = Library();
    TempDir dir_;
};

// A form file with the example's claim line, written as the program writes it.
std::string ClaimLineForm() {
    // Twenty empty two-byte records come first, so the claim-line record lands at field 20; its 18
    // bytes are counted explicitly because the literal holds NUL bytes.
    std::string bytes;
    for (int n = 0; n < 20; ++n) bytes += std::string(2, '\0');
    return bytes + std::string(
                       "\xEE\xEE\xEE\xEE\x02\x00\x04\x00"
                       "CAT1\x04\x00"
                       "1000",
                       18);
}

// Each field becomes one CR LF line: the ABN loses its spaces (^EBN51824753556), dates lose their
// slashes (^IJM01072007), the claim line gives ^IJKCAT1 and ^GLW1000, and ^ZZZ ends the file;
// 77.FRM yields 77.ELS.
TEST_F(LibraryValidation, Command3WritesTheElsFileLineForLine) {
    WriteBytes(dir_.File("77.FRM"), ClaimLineForm());
    OpenExample("77.FRM");
    ASSERT_EQ(api_.tnDoCommand(TN_CMD_VALIDATE_WRITE_ELS, nullptr, 0), TN_OK) << ErrorList();
    EXPECT_EQ(ReadBytes(dir_.File("77.ELS")),
              "^AWRDJ\r\n^ABB2008\r\n^AAE12345676\r\n^EBN51824753556\r\n^ECY001\r\n^IJPPSO\r\n"
              "^GMDCLAP\r\n^IJISTD\r\n^IJOCLM\r\n^IJM01072007\r\n^IJN30062008\r\n^IJKCAT1\r\n"
              "^GLW1000\r\n^FGO15072008\r\n^FCT30\r\n^ZZZ\r\n");
}

// With no extension on the form name, .ELS is appended: 77 gives 77.ELS.
TEST_F(LibraryValidation, ElsFileNameWithoutExtension) {
    WriteBytes(dir_.File("77"), ClaimLineForm());
    OpenExample("77");
    ASSERT_EQ(api_.tnDoCommand(TN_CMD_VALIDATE_WRITE_ELS, nullptr, 0), TN_OK) << ErrorList();
    EXPECT_TRUE(std::filesystem::exists(dir_.File("77.ELS")));
}

TEST_F(LibraryValidation, InvalidFormWritesNoElsFileAndListsEveryError) {
    // A stale .ELS file that an invalid validation must leave untouched.
    WriteBytes(dir_.File("78.ELS"), "previous");
    WriteBytes(dir_.File("78.FRM"), ClaimLineForm());
    OpenExample("78.FRM");
    api_.SetFieldPCharStr(3, "12345678");         // tax agent number check digit fails
    api_.SetFieldPCharStr(14, "12 345 678 901");  // ABN check digit fails
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_VALIDATE, nullptr, 0), TN_INVALID);
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_VALIDATE_WRITE_ELS, nullptr, 0), TN_INVALID);
    EXPECT_EQ(ReadBytes(dir_.File("78.ELS")), "previous");

    // Both errors are listed in this order, each ending in CR LF.
    const std::string expected = "V21 - Invalid tax agent number\r\nV1200 - Invalid ABN\r\n";
    EXPECT_EQ(ErrorList(), expected);
    // One byte longer than the list and filled with '#', so the check shows the call writes the
    // list and a NUL and nothing past them.
    std::string buffer(expected.size() + 1, '#');
    char* bufferPtr = buffer.data();
    EXPECT_EQ(api_.GetVBVErrorLst(&bufferPtr), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(buffer, expected + '\0');
}

// Field 4 starts empty; after validation and a save, reopening shows it holding the ABN without
// spaces, and field 18 holding field 15's date without slashes.
TEST_F(LibraryValidation, ValidationStoresDerivedFieldsForTheNextSave) {
    WriteBytes(dir_.File("79.FRM"), ClaimLineForm());
    OpenExample("79.FRM");
    EXPECT_STREQ(api_.GetFieldPCharStr(4), "");
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_VALIDATE, nullptr, 0), TN_OK) << ErrorList();
    ASSERT_EQ(api_.tnDoCommand(TN_CMD_SAVE, nullptr, 0), TN_OK);
    // Opening while a form is open replaces it, so no close is needed before reading the saved
    // file back.
    ASSERT_EQ(api_.tnDoCommand(TN_CMD_OPEN, dir_.File("79.FRM").c_str(), 0), TN_OK);
    EXPECT_STREQ(api_.GetFieldPCharStr(4), "51824753556");
    EXPECT_STREQ(api_.GetFieldPCharStr(18), "01072007");
}

TEST_F(LibraryValidation, BrokenClaimLinesAreAnErrorNotAResult) {
    OpenExample("80.FRM");
    api_.SetFieldPCharStr(20, "CAT1");  // text where the claim-line list belongs
    // Validation stops with TN_ERROR instead of producing a message list.
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_VALIDATE, nullptr, 0), TN_ERROR);
    EXPECT_EQ(api_.LastErrorClass(), "EDataTypeException");
    EXPECT_EQ(api_.LastError(), "Invalid data type for tag 20");
    char buffer[8];
    // Reading the list afterwards returns 0 and leaves the validation's error class in place.
    EXPECT_EQ(api_.tnGetErrorList(buffer, sizeof buffer), 0);
    EXPECT_EQ(api_.LastErrorClass(), "EDataTypeException");
}

TEST_F(LibraryValidation, UnwritableElsFileIsAnError) {
    WriteBytes(dir_.File("81.FRM"), ClaimLineForm());
    std::filesystem::create_directory(dir_.File("81.ELS"));  // the name is taken by a folder
    OpenExample("81.FRM");
    // A folder already holds the .ELS name, so the write fails; this is reported as TN_ERROR, not
    // TN_INVALID.
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_VALIDATE_WRITE_ELS, nullptr, 0), TN_ERROR);
    EXPECT_EQ(api_.LastErrorClass(), "EInOutError");
}

}  // namespace
}  // namespace tn::test
