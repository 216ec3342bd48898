// The library driven through dlopen/dlsym, as a host drives it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "LibraryApi.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

namespace fs = std::filesystem;

// Kept in a function-local static so the plain function pointer given to tnSetMessageHandler can
// append to it without any captured state.
std::vector<std::pair<std::string, int32_t>>& Messages() {
    static std::vector<std::pair<std::string, int32_t>> messages;
    return messages;
}
// Stores a copy of each message text with its kind, in call order.
void CollectMessage(const char* text, int32_t kind) {
    Messages().emplace_back(text, kind);
}

// Named Library, this fixture hides the function of that name inside its members, which is why
// api_ is initialised with tn::test::Library().
class Library : public ::testing::Test {
  protected:
    void SetUp() override {
        api_.tnDoCommand(TN_CMD_CLOSE, nullptr, 0);
        api_.tnSetMessageHandler(CollectMessage);
        // Clearing after the close and the handler change drops messages left by earlier tests.
        Messages().clear();
    }
    void TearDown() override {
        api_.tnDoCommand(TN_CMD_CLOSE, nullptr, 0);
        // Removing the handler keeps later tests from appending to the shared list.
        api_.tnSetMessageHandler(nullptr);
    }

    int32_t Open(const std::string& name) {
        return api_.tnDoCommand(TN_CMD_OPEN, dir_.File(name).c_str(), 0);
    }
    // A null pointer shows as "<null>" so it cannot pass for an empty field.
    std::string Text(int32_t field) {
        const char* text = api_.GetFieldPCharAll(field);
        return text ? text : "<null>";
    }
    void ExpectError(const char* errorClass, const std::string& message, const std::string& call) {
        EXPECT_EQ(api_.LastErrorClass(), errorClass) << call;
        EXPECT_EQ(api_.LastError(), message) << call;
    }

    const LibraryApi& api_ = tn::test::Library();
    TempDir dir_;
};

// These mangled names are tn::fieldlib::State() and tn::TFormFileObject::Load(); dlsym must not
// find these internal functions.
TEST_F(Library, ExportsOnlyItsInterface) {
    EXPECT_EQ(FindSymbol("_ZN2tn8fieldlib5StateEv"), nullptr);
    EXPECT_EQ(FindSymbol("_ZN2tn15TFormFileObject4LoadEv"), nullptr);
}

// Every field export without an open form: its neutral value and EDataFileNotInit.
TEST_F(Library, FieldCallsWithoutAFormFailCleanly) {
    // The buffer must still read "unchanged" at the end, proving no export wrote into it without a
    // form; setters return nothing, so their lambdas only report true.
    char buffer[16] = "unchanged";
    char* bufferPtr = buffer;
    const std::vector<std::pair<std::string, std::function<bool()>>> calls = {
        {"SetFieldPCharStr",
         [&] {
             api_.SetFieldPCharStr(1, "x");
             return true;
         }},
        {"SetFieldStr",
         [&] {
             api_.SetFieldStr(1, "x", 0);
             return true;
         }},
        {"SetFieldNum",
         [&] {
             api_.SetFieldNum(1, 5, 0);
             return true;
         }},
        {"SetFieldVal",
         [&] {
             api_.SetFieldVal(1, 2.5, 0);
             return true;
         }},
        {"GetFieldPCharStr", [&] { return api_.GetFieldPCharStr(1) == nullptr; }},
        {"GetFieldPCharAll", [&] { return api_.GetFieldPCharAll(1) == nullptr; }},
        {"GetFieldVBString", [&] { return api_.GetFieldVBString(1, &bufferPtr) == 0; }},
        {"GetFieldNum", [&] { return api_.GetFieldNum(1) == 0; }},
        {"GetFieldVal", [&] { return api_.GetFieldVal(1, 0) == 0.0; }},
        {"IsNULL", [&] { return api_.IsNULL(1) == 0; }},
        {"FieldChecked", [&] { return api_.FieldChecked(1) == 0; }},
        {"GetFieldVBChecked", [&] { return api_.GetFieldVBChecked(1) == 0; }},
        {"SetFieldChecked",
         [&] {
             api_.SetFieldChecked(1);
             return true;
         }},
        {"SetFieldUnchecked",
         [&] {
             api_.SetFieldUnchecked(1);
             return true;
         }},
        {"SetFieldCheckedEx",
         [&] {
             api_.SetFieldCheckedEx(1, 1);
             return true;
         }},
        {"GetVBVErrorLst", [&] { return api_.GetVBVErrorLst(&bufferPtr) == 0; }},
        {"tnGetFieldText", [&] { return api_.tnGetFieldText(1, buffer, 16) == 0; }},
        {"tnGetErrorList", [&] { return api_.tnGetErrorList(buffer, 16) == 0; }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_TRUE(call()) << name << " did not return its neutral value";
        // Each call must leave both the class and the message of the missing-form error.
        ExpectError("EDataFileNotInit", "Form object has not been created", name);
    }
    EXPECT_STREQ(buffer, "unchanged");
    // The three commands that need a form return TN_NO_FORM rather than an error.
    for (int32_t command : {TN_CMD_VALIDATE, TN_CMD_VALIDATE_WRITE_ELS, TN_CMD_SAVE})
        EXPECT_EQ(api_.tnDoCommand(command, nullptr, 0), TN_NO_FORM) << command;
}

TEST_F(Library, CommandResults) {
    // Command numbers 0, 6 and -1 are rejected; closing with no form open still succeeds.
    EXPECT_EQ(api_.tnDoCommand(0, nullptr, 0), TN_UNKNOWN_COMMAND);
    EXPECT_EQ(api_.tnDoCommand(6, nullptr, 0), TN_UNKNOWN_COMMAND);
    EXPECT_EQ(api_.tnDoCommand(-1, nullptr, 0), TN_UNKNOWN_COMMAND);
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_CLOSE, nullptr, 0), TN_OK);

    // A missing file opens as an empty form.
    ASSERT_EQ(Open("1.FRM"), TN_OK);
    api_.SetFieldPCharStr(3, "kept");
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_OPEN, nullptr, 0), TN_NO_FILE_NAME);
    EXPECT_EQ(Text(3), "kept") << "a null name leaves the open form alone";

    // An empty name opens a new form holding only the constructor's field 8; open and save
    // both succeed, and both leave the reason nothing was read or written for the host.
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_OPEN, "", 0), TN_OK);
    EXPECT_EQ(api_.LastError(), "No filename selected");
    EXPECT_EQ(Text(8), "CLM");
    EXPECT_EQ(Text(3), "");
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_SAVE, nullptr, 0), TN_OK);
    EXPECT_EQ(api_.LastErrorClass(), "ETaxError");
    EXPECT_EQ(api_.LastError(), "No filename selected");
}

// Each kind of setter is saved, the form is closed and reopened, and every value is read back
// through a getter.
TEST_F(Library, FieldsRoundTripThroughTheFile) {
    ASSERT_EQ(Open("42.FRM"), TN_OK);
    EXPECT_EQ(Text(8), "") << "opening a missing file empties the constructor's value";
    api_.SetFieldPCharStr(3, "12345678");
    api_.SetFieldStr(13, "Acme Oils Pty Ltd", 0);
    api_.SetFieldNum(10, -12, 0);
    api_.SetFieldVal(11, 2.5, 0);
    api_.SetFieldChecked(2);
    api_.SetFieldUnchecked(21);
    ASSERT_EQ(api_.tnDoCommand(TN_CMD_SAVE, nullptr, 0), TN_OK);
    ASSERT_EQ(api_.tnDoCommand(TN_CMD_CLOSE, nullptr, 0), TN_OK);

    ASSERT_EQ(Open("42.FRM"), TN_OK);
    EXPECT_STREQ(api_.GetFieldPCharStr(3), "12345678");
    EXPECT_EQ(Text(13), "Acme Oils Pty Ltd");
    EXPECT_EQ(api_.GetFieldNum(10), -12);
    EXPECT_EQ(api_.GetFieldVal(11, 0), 2.5);
    // A checked field reads back through GetFieldVBChecked as -1; an unchecked one stores "N",
    // which FieldChecked reports as 0.
    EXPECT_EQ(api_.GetFieldVBChecked(2), -1);
    EXPECT_EQ(api_.FieldChecked(21), 0);
    EXPECT_EQ(Text(21), "N");
    EXPECT_EQ(api_.IsNULL(3), 0);
    EXPECT_EQ(api_.IsNULL(499), 1) << "beyond the stored values";
}

TEST_F(Library, NumbersAreWrittenAndReadLocaleFree) {
    ASSERT_EQ(Open("n.FRM"), TN_OK);
    // Values are written without trailing zeros and with an upper-case E exponent: 1e20 gives
    // "1E20" and 1e-6 gives "1E-6".
    const std::pair<double, const char*> written[] = {{0.1, "0.1"},   {100, "100"}, {1e20, "1E20"},
                                                      {1e-6, "1E-6"}, {0, "0"},     {-2.5, "-2.5"}};
    for (const auto& [value, text] : written) {
        api_.SetFieldVal(30, value, 0);
        EXPECT_EQ(Text(30), text) << value;
    }
    // Integer reading accepts a leading space or a plus sign; "12a" and "" both give 0.
    const std::pair<const char*, int32_t> ints[] = {{"12a", 0}, {"", 0}, {" -12", -12}, {"+7", 7}};
    for (const auto& [text, value] : ints) {
        api_.SetFieldPCharStr(31, text);
        EXPECT_EQ(api_.GetFieldNum(31), value) << text;
    }
    // A decimal comma gives 0 and surrounding spaces are allowed, so "1,5" reads 0 while " 2e3 "
    // reads 2000.
    const std::pair<const char*, double> reals[] = {{"1.5", 1.5}, {"1,5", 0}, {" 2e3 ", 2000}};
    for (const auto& [text, value] : reals) {
        api_.SetFieldPCharStr(32, text);
        EXPECT_EQ(api_.GetFieldVal(32, 0), value) << text;
    }
}

TEST_F(Library, QuestionFields) {
    ASSERT_EQ(Open("q.FRM"), TN_OK);
    api_.SetFieldPCharStr(2, "y");
    EXPECT_EQ(api_.FieldChecked(2), 0) << "only an upper-case Y is checked";
    EXPECT_EQ(api_.GetFieldVBChecked(2), 0);
    // 0xFF sets "Y", while 0x100, whose low byte is 0, sets "N".
    api_.SetFieldCheckedEx(2, 0xFF);
    EXPECT_EQ(Text(2), "Y");
    api_.SetFieldCheckedEx(2, 0x100);  // only the low byte counts
    EXPECT_EQ(Text(2), "N");
}

TEST_F(Library, FieldNumberErrors) {
    ASSERT_EQ(Open("f.FRM"), TN_OK);
    // Field 500 gives a null result and EWorksheetNotDefined; a negative field raises EListError
    // instead.
    EXPECT_EQ(api_.GetFieldPCharStr(500), nullptr);
    ExpectError("EWorksheetNotDefined", "Current worksheet page has not been initialised", "500");
    api_.SetFieldPCharStr(-1, "x");
    EXPECT_EQ(api_.LastErrorClass(), "EListError");
    EXPECT_STREQ(api_.GetFieldPCharStr(0), "") << "a successful call clears the error";
    EXPECT_EQ(api_.LastErrorClass(), "");
}

TEST_F(Library, SettingTheClaimLineFieldAsTextFails) {
    WriteBytes(dir_.File("claim.FRM"), std::string("\xEE\xEE\xEE\xEE\x02\x00\x04\x00"
                                                   "CAT1"
                                                   "\x04\x00"
                                                   "1000",
                                                   18));
    // The list sits at field 0 of this hand-made file.
    ASSERT_EQ(Open("claim.FRM"), TN_OK);
    api_.SetFieldPCharStr(0, "x");
    // Text set over a list field fails here with ETaxError, while validation meeting the same case
    // reports EDataTypeException.
    ExpectError("ETaxError", "Invalid data type for tag 0", "SetFieldPCharStr");
}

TEST_F(Library, TextExportsAndTheirLimits) {
    ASSERT_EQ(Open("t.FRM"), TN_OK);
    const std::string longText(70000, 'a');
    api_.SetFieldPCharStr(12, longText.c_str());
    // The plain text getter truncates at 255 characters and GetFieldPCharAll at 65535, while the
    // stored value keeps all 70000.
    EXPECT_EQ(std::string(api_.GetFieldPCharStr(12)).size(), 255u);
    EXPECT_EQ(std::string(api_.GetFieldPCharAll(12)).size(), 65535u);

    std::vector<char> big(longText.size() + 1);
    char* bigPtr = big.data();
    // GetFieldVBString copies the whole value into the caller's buffer, which here has room for
    // all 70000 characters and the NUL, and returns its length.
    EXPECT_EQ(api_.GetFieldVBString(12, &bigPtr), 70000);
    EXPECT_EQ(std::string(big.data()), longText);

    char small[8];
    // With an 8-byte buffer, seven characters and the NUL are written, but the full length 70000
    // is still returned; a null buffer of size 0 only reports the length.
    EXPECT_EQ(api_.tnGetFieldText(12, small, sizeof small), 70000);
    EXPECT_STREQ(small, "aaaaaaa");
    EXPECT_EQ(api_.tnGetFieldText(12, nullptr, 0), 70000);

    // A null pointer is refused with 0 and ETaxError.
    EXPECT_EQ(api_.GetFieldVBString(12, nullptr), 0);
    EXPECT_EQ(api_.LastErrorClass(), "ETaxError");
}

TEST_F(Library, RequiredCentralVersionIsLengthPrefixed) {
    char buffer[10];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    EXPECT_EQ(api_.GetRequiredCentralVersion(buffer), buffer);
    EXPECT_EQ(std::string(buffer, 10), std::string("\x07"
                                                   "1.7.4.0##",
                                                   10));
    // A null buffer returns null.
    EXPECT_EQ(api_.GetRequiredCentralVersion(nullptr), nullptr);
}

TEST_F(Library, UnsupportedListCallsShowTheirMessage) {
    // Both calls show the same message, naming GetFieldVBLst even for SetFieldVBLst, through the
    // handler as TN_MESSAGE_ERROR.
    api_.GetFieldVBLst(0, 0);
    api_.SetFieldVBLst(0, 0);
    const std::pair<std::string, int32_t> expected{
        "This form type does not support the GetFieldVBLst call", TN_MESSAGE_ERROR};
    EXPECT_EQ(Messages(), (std::vector<std::pair<std::string, int32_t>>{expected, expected}));
}

TEST_F(Library, DamagedFileOpensPartlyAndReportsTheError) {
    // The first record reads back as "ab"; the second claims more bytes than the file holds, so
    // the read runs past its end.
    WriteBytes(dir_.File("bad.FRM"), std::string("\x02\x00"
                                                 "ab"
                                                 "\x09\x00"
                                                 "cut",
                                                 9));
    EXPECT_EQ(Open("bad.FRM"), TN_ERROR);
    ExpectError("EInOutError", "Read beyond end of file", "open");
    EXPECT_EQ(Text(0), "ab") << "the form stays open with what was read";
}

TEST_F(Library, FailedSaveReportsAnErrorAndKeepsTheFile) {
    WriteBytes(dir_.File("ro.FRM"), std::string("\x01\x00"
                                                "a",
                                                3));
    ASSERT_EQ(Open("ro.FRM"), TN_OK);
    // Made read-only after opening, so the open succeeds and only the save meets the permission.
    fs::permissions(dir_.File("ro.FRM"), fs::perms::owner_read);
    api_.SetFieldPCharStr(0, "b");
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_SAVE, nullptr, 0), TN_ERROR);
    EXPECT_EQ(api_.LastErrorClass(), "EInOutError");
    // The failed save leaves all three bytes as they were.
    EXPECT_EQ(ReadBytes(dir_.File("ro.FRM")), std::string("\x01\x00"
                                                          "a",
                                                          3));

    // A path in a missing folder still opens as an empty form; only the save fails.
    ASSERT_EQ(Open("nowhere/x.FRM"), TN_OK);
    EXPECT_EQ(api_.tnDoCommand(TN_CMD_SAVE, nullptr, 0), TN_ERROR);
}

// The host check runs in a stand-in host copied under the host's executable name.
class HostCheck : public ::testing::Test {
  protected:
    // Copies the stub host under the given executable name, writes a .version file beside it when
    // a version is given, and runs it with the library path and the arguments 4 x.
    CommandResult RunHost(const std::string& exeName, const char* version) {
        const fs::path exe = dir_.Path() / exeName;
        fs::copy_file(fs::path(TN_BINARY_DIR) / "bin" / "tn-host-stub", exe);
        if (version) WriteBytes(exe.string() + ".version", std::string(version) + "\n");
        return RunCommand(ShellQuote(exe.string()) + " " + ShellQuote(LibraryPath()) + " 4 x");
    }
    TempDir dir_;
};

TEST_F(HostCheck, OldNorvikCentralIsRefusedWithTheUpgradeMessage) {
    const CommandResult run = RunHost("norvikcentral.EXE", "1.7.3.9");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "message 1: This version of TaxNorvik requires a later version of Norvik Central "
              "than you are using.\r\rYour version is 1.7.3.9\rRequired version is 1.7.4.0 or "
              "later\r\rPlease upgrade your version of Norvik Central and try again\n"
              "result -2\n");
}

// A handler that calls back into the library while the check fails: the inner command is
// refused without showing the message again (no endless recursion), and the outer command
// keeps its own (empty) last error, not the inner field call's.
TEST_F(HostCheck, HandlerCallingBackIsNotReenteredAndOuterErrorIsKept) {
    const fs::path exe = dir_.Path() / "NorvikCentral.exe";
    fs::copy_file(fs::path(TN_BINARY_DIR) / "bin" / "tn-host-stub", exe);
    WriteBytes(exe.string() + ".version", "1.7.3.9\n");
    // Runs argument 2 with --reenter, so the handler calls back into the library while the check
    // is failing.
    const CommandResult run = RunCommand(ShellQuote(exe.string()) + " " +
                                         ShellQuote(LibraryPath()) + " 2 x --reenter");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Counts every occurrence by searching again from one past the last match; a count above one
    // means the message was shown again.
    size_t shown = 0;
    for (size_t at = run.out.find("message 1:"); at != std::string::npos;
         at = run.out.find("message 1:", at + 1))
        ++shown;
    EXPECT_EQ(shown, 1u) << run.out;
    EXPECT_NE(run.out.find("inner result -2\nresult -2\nlast error \"\"\n"), std::string::npos)
        << run.out;
}

TEST_F(HostCheck, NorvikCentralWithoutAVersionIsRefused) {
    const CommandResult run = RunHost("NorvikCentral.exe", nullptr);
    // With no version file the reported version is empty, and the host is still refused.
    EXPECT_NE(run.out.find("Your version is \r"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("result -2"), std::string::npos);
}

// The name check ignores case, and the version may be comma-separated (2,0,0,0 passes); a host
// with another name, or with .bak added, passes whatever its version, even 1.0.0.0.
TEST_F(HostCheck, CurrentNorvikCentralAndOtherHostsPass) {
    for (const auto& [name, version] :
         std::vector<std::pair<std::string, const char*>>{{"NORVIKCENTRAL.EXE", "1.7.4.0"},
                                                          {"NorvikCentral.exe", "2,0,0,0"},
                                                          {"practice-app", nullptr},
                                                          {"NorvikCentral.exe.bak", "1.0.0.0"}}) {
        // A separate folder for each case keeps the copied executables apart.
        TempDir dir;
        const fs::path exe = dir.Path() / name;
        fs::copy_file(fs::path(TN_BINARY_DIR) / "bin" / "tn-host-stub", exe);
        if (version) WriteBytes(exe.string() + ".version", version);
        const CommandResult run =
            RunCommand(ShellQuote(exe.string()) + " " + ShellQuote(LibraryPath()) + " 4 x");
        EXPECT_EQ(run.out, "result 0\n") << name;
    }
}

}  // namespace
}  // namespace tn::test
