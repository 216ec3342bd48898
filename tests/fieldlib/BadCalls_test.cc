// Every export called the wrong way: without a form, with field numbers outside the form,
// with null pointers and extreme values, and against files that are read-only, missing,
// truncated or in a missing folder. Each call must return its neutral value (or its
// specified result) and record the specified error; the sanitizer build checks memory and
// leaks.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "LibraryApi.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

namespace fs = std::filesystem;

// What the library holds when a row's call is made.
enum class Setup {
    NoForm,         // nothing opened, or closed again
    OpenForm,       // a new form in a writable folder
    Reopened,       // opened, closed, opened again
    ReadOnlyFile,   // a form file marked read-only (not opened)
    TruncatedFile,  // a form file that ends inside a record (not opened)
    MissingFolder,  // a form opened from a folder that does not exist
};

// One call to check: the state it runs in, its name for messages, the call itself, the text it
// must return, and the error class it must leave.
struct Row {
    Setup setup;
    const char* call;
    // Runs the call and renders its result as text.
    std::function<std::string(const LibraryApi&, const std::string& dir)> run;
    // The text that run must return, in the form produced by Str, Num or the integer lambda.
    std::string result;
    std::string errorClass;  // "" when the call must succeed
};

// Wraps text in quotes and renders a null pointer as null, so a null result and an empty string
// produce different text.
std::string Str(const char* text) {
    return text ? "\"" + std::string(text) + "\"" : "null";
}
// Gives "0" for any zero, negative zero included. Other values print in std::to_string's
// six-decimal form.
std::string Num(double value) {
    return value == 0 ? "0" : std::to_string(value);
}
// Has the signature of a message handler and ignores every message.
void Quiet(const char*, int32_t) {}

// Appended to each row's temporary folder to give the form file's path.
const std::string kFile = "/f.FRM";

// Builds the table of calls fresh each time it is called. Each row later runs in its own temporary
// folder, after Prepare has set up its state.
std::vector<Row> Rows() {
    char* nullBuffer = nullptr;
    (void)nullBuffer;
    using S = Setup;
    // Renders any integer result with std::to_string.
    const auto i = [](auto v) { return std::to_string(v); };
    std::vector<Row> rows = {
        // No open form: neutral values and EDataFileNotInit; commands answer -2.
        {S::NoForm, "SetFieldPCharStr",
         [](auto& a, auto&) {
             a.SetFieldPCharStr(1, "x");
             return "";
         },
         "", "EDataFileNotInit"},
        {S::NoForm, "SetFieldStr",
         [](auto& a, auto&) {
             a.SetFieldStr(1, "x", 0);
             return "";
         },
         "", "EDataFileNotInit"},
        {S::NoForm, "SetFieldNum",
         [](auto& a, auto&) {
             a.SetFieldNum(1, 1, 0);
             return "";
         },
         "", "EDataFileNotInit"},
        {S::NoForm, "SetFieldVal",
         [](auto& a, auto&) {
             a.SetFieldVal(1, 1.0, 0);
             return "";
         },
         "", "EDataFileNotInit"},
        {S::NoForm, "GetFieldPCharStr", [](auto& a, auto&) { return Str(a.GetFieldPCharStr(1)); },
         "null", "EDataFileNotInit"},
        {S::NoForm, "GetFieldPCharAll", [](auto& a, auto&) { return Str(a.GetFieldPCharAll(1)); },
         "null", "EDataFileNotInit"},
        {S::NoForm, "GetFieldVBString",
         [i](auto& a, auto&) {
             // A small writable buffer, so the pointer handed over is not null.
             char b[4] = "";
             char* p = b;
             return i(a.GetFieldVBString(1, &p));
         },
         "0", "EDataFileNotInit"},
        {S::NoForm, "GetFieldNum", [i](auto& a, auto&) { return i(a.GetFieldNum(1)); }, "0",
         "EDataFileNotInit"},
        {S::NoForm, "GetFieldVal", [](auto& a, auto&) { return Num(a.GetFieldVal(1, 0)); }, "0",
         "EDataFileNotInit"},
        {S::NoForm, "IsNULL", [i](auto& a, auto&) { return i(a.IsNULL(1)); }, "0",
         "EDataFileNotInit"},
        {S::NoForm, "FieldChecked", [i](auto& a, auto&) { return i(a.FieldChecked(1)); }, "0",
         "EDataFileNotInit"},
        {S::NoForm, "GetFieldVBChecked", [i](auto& a, auto&) { return i(a.GetFieldVBChecked(1)); },
         "0", "EDataFileNotInit"},
        {S::NoForm, "SetFieldChecked",
         [](auto& a, auto&) {
             a.SetFieldChecked(1);
             return "";
         },
         "", "EDataFileNotInit"},
        {S::NoForm, "SetFieldUnchecked",
         [](auto& a, auto&) {
             a.SetFieldUnchecked(1);
             return "";
         },
         "", "EDataFileNotInit"},
        {S::NoForm, "SetFieldCheckedEx",
         [](auto& a, auto&) {
             a.SetFieldCheckedEx(1, 1);
             return "";
         },
         "", "EDataFileNotInit"},
        {S::NoForm, "GetVBVErrorLst",
         [i](auto& a, auto&) {
             char b[4] = "";
             char* p = b;
             return i(a.GetVBVErrorLst(&p));
         },
         "0", "EDataFileNotInit"},
        {S::NoForm, "tnGetFieldText",
         [i](auto& a, auto&) {
             char b[4];
             return i(a.tnGetFieldText(1, b, 4));
         },
         "0", "EDataFileNotInit"},
        {S::NoForm, "tnGetErrorList",
         [i](auto& a, auto&) {
             char b[4];
             return i(a.tnGetErrorList(b, 4));
         },
         "0", "EDataFileNotInit"},
        {S::NoForm, "command 2", [i](auto& a, auto&) { return i(a.tnDoCommand(2, nullptr, 0)); },
         "-2", ""},
        {S::NoForm, "command 3", [i](auto& a, auto&) { return i(a.tnDoCommand(3, nullptr, 0)); },
         "-2", ""},
        {S::NoForm, "command 4", [i](auto& a, auto&) { return i(a.tnDoCommand(4, nullptr, 0)); },
         "0", ""},
        {S::NoForm, "command 5", [i](auto& a, auto&) { return i(a.tnDoCommand(5, nullptr, 0)); },
         "-2", ""},
        {S::NoForm, "command INT_MIN",
         [i](auto& a, auto&) { return i(a.tnDoCommand(INT_MIN, nullptr, 0)); }, "-4", ""},
        {S::NoForm, "GetFieldVBLst",
         [](auto& a, auto&) {
             // Extreme bounds with no form open must still leave no error.
             a.GetFieldVBLst(INT_MIN, INT_MAX);
             return "";
         },
         "", ""},
        {S::NoForm, "SetFieldVBLst",
         [](auto& a, auto&) {
             // Negative arguments here must also leave no error.
             a.SetFieldVBLst(-1, -1);
             return "";
         },
         "", ""},
        {S::NoForm, "GetRequiredCentralVersion null",
         [](auto& a, auto&) { return Str(a.GetRequiredCentralVersion(nullptr)); }, "null",
         "ETaxError"},
        {S::NoForm, "tnGetLastError null",
         [i](auto& a, auto&) { return i(a.tnGetLastError(nullptr, 100)); }, "0", ""},
        {S::NoForm, "tnGetLastErrorClass negative size",
         [i](auto& a, auto&) {
             // The one-byte buffer is prefilled, so the row can show that a negative size leaves
             // it unwritten.
             char b[1] = {'#'};
             a.tnGetLastErrorClass(b, -5);
             return std::string(1, b[0]);
         },
         "#", ""},
        {S::NoForm, "command 1 null",
         [i](auto& a, auto&) { return i(a.tnDoCommand(1, nullptr, 0)); }, "-3", ""},

        // An open form: field numbers outside the form.
        {S::OpenForm, "GetFieldPCharStr -1",
         [](auto& a, auto&) { return Str(a.GetFieldPCharStr(-1)); }, "null", "EListError"},
        {S::OpenForm, "GetFieldPCharStr INT_MIN",
         [](auto& a, auto&) { return Str(a.GetFieldPCharStr(INT_MIN)); }, "null", "EListError"},
        {S::OpenForm, "SetFieldPCharStr -7",
         [](auto& a, auto&) {
             // A negative field number raises EListError, while the numbers past the form used
             // below (500, INT_MAX, 1000) raise EWorksheetNotDefined.
             a.SetFieldPCharStr(-7, "x");
             return "";
         },
         "", "EListError"},
        {S::OpenForm, "SetFieldNum 500",
         [](auto& a, auto&) {
             a.SetFieldNum(500, 1, 0);
             return "";
         },
         "", "EWorksheetNotDefined"},
        {S::OpenForm, "SetFieldVal INT_MAX",
         [](auto& a, auto&) {
             a.SetFieldVal(INT_MAX, 1, 0);
             return "";
         },
         "", "EWorksheetNotDefined"},
        {S::OpenForm, "IsNULL 500", [i](auto& a, auto&) { return i(a.IsNULL(500)); }, "0",
         "EWorksheetNotDefined"},
        {S::OpenForm, "GetFieldVBChecked 1000",
         [i](auto& a, auto&) { return i(a.GetFieldVBChecked(1000)); }, "0", "EWorksheetNotDefined"},
        {S::OpenForm, "SetFieldChecked -1",
         [](auto& a, auto&) {
             // A negative number given to a setter raises EListError too.
             a.SetFieldChecked(-1);
             return "";
         },
         "", "EListError"},
        {S::OpenForm, "GetFieldVal 499", [](auto& a, auto&) { return Num(a.GetFieldVal(499, 0)); },
         "0", ""},
        {S::OpenForm, "IsNULL 499", [i](auto& a, auto&) { return i(a.IsNULL(499)); }, "1", ""},

        // Null pointers where a pointer is expected.
        {S::OpenForm, "SetFieldPCharStr null",
         [](auto& a, auto&) {
             // A null text stores an empty field, which reads back as a quoted empty string with
             // no error.
             a.SetFieldPCharStr(3, nullptr);
             return Str(a.GetFieldPCharStr(3));
         },
         "\"\"", ""},
        {S::OpenForm, "SetFieldStr null",
         [](auto& a, auto&) {
             // SetFieldStr behaves the same way on null.
             a.SetFieldStr(3, nullptr, 0);
             return Str(a.GetFieldPCharStr(3));
         },
         "\"\"", ""},
        {S::OpenForm, "GetFieldVBString null",
         [i](auto& a, auto&) { return i(a.GetFieldVBString(3, nullptr)); }, "0", "ETaxError"},
        {S::OpenForm, "GetFieldVBString null buffer",
         [i](auto& a, auto&) {
             // A pointer to a null buffer is rejected with ETaxError, just as a null
             // pointer-to-pointer is.
             char* p = nullptr;
             return i(a.GetFieldVBString(3, &p));
         },
         "0", "ETaxError"},
        {S::OpenForm, "GetVBVErrorLst null",
         [i](auto& a, auto&) { return i(a.GetVBVErrorLst(nullptr)); }, "0", "ETaxError"},
        {S::OpenForm, "tnGetFieldText null",
         [i](auto& a, auto&) {
             // With a null buffer the call still returns 3, matching the three characters stored
             // just before, and records no error.
             a.SetFieldPCharStr(3, "abc");
             return i(a.tnGetFieldText(3, nullptr, 10));
         },
         "3", ""},
        {S::OpenForm, "tnGetErrorList zero size",
         [i](auto& a, auto&) {
             // A size of zero must leave the prefilled byte untouched.
             char b[1] = {'#'};
             a.tnGetErrorList(b, 0);
             return std::string(1, b[0]);
         },
         "#", ""},

        // Extreme values.
        {S::OpenForm, "SetFieldNum INT_MIN",
         [](auto& a, auto&) {
             // INT_MIN is stored as its full decimal text, sign included.
             a.SetFieldNum(3, INT_MIN, 0);
             return Str(a.GetFieldPCharStr(3));
         },
         "\"-2147483648\"", ""},
        {S::OpenForm, "SetFieldVal NaN",
         [](auto& a, auto&) {
             // A NaN stored in the field reads back as 0, with no error.
             a.SetFieldVal(3, std::nan(""), 0);
             return Num(a.GetFieldVal(3, 0));
         },
         "0", ""},
        {S::OpenForm, "SetFieldVal max",
         [](auto& a, auto&) {
             // The largest double is written in E notation with 15 significant digits.
             a.SetFieldVal(3, std::numeric_limits<double>::max(), 0);
             return Str(a.GetFieldPCharStr(3));
         },
         "\"1.79769313486232E308\"", ""},
        {S::OpenForm, "SetFieldVal denormal",
         [](auto& a, auto&) {
             // The smallest denormal is written in the same 15-digit E form.
             a.SetFieldVal(3, 5e-324, 0);
             return Str(a.GetFieldPCharStr(3));
         },
         "\"4.94065645841247E-324\"", ""},
        {S::OpenForm, "GetFieldNum overflow",
         [i](auto& a, auto&) {
             // Eleven digits exceed the 32-bit range, and GetFieldNum answers 0 with no error.
             a.SetFieldPCharStr(3, "99999999999");
             return i(a.GetFieldNum(3));
         },
         "0", ""},
        {S::OpenForm, "GetFieldVal overflow",
         [](auto& a, auto&) {
             // "1e999" is beyond the double range, and GetFieldVal answers 0 with no error.
             a.SetFieldPCharStr(3, "1e999");
             return Num(a.GetFieldVal(3, 0));
         },
         "0", ""},
        {S::OpenForm, "SetFieldCheckedEx high bits",
         [](auto& a, auto&) {
             // Passing INT_MIN as the state must leave field 2 reading "N".
             a.SetFieldCheckedEx(2, INT_MIN);
             return Str(a.GetFieldPCharStr(2));
         },
         "\"N\"", ""},

        // A closed then reopened form holds what was saved.
        {S::Reopened, "GetFieldPCharStr after reopen",
         [](auto& a, auto&) { return Str(a.GetFieldPCharStr(3)); }, "\"saved\"", ""},
        {S::Reopened, "command 5 after reopen",
         [i](auto& a, auto&) { return i(a.tnDoCommand(5, nullptr, 0)); }, "0", ""},

        // Files that cannot be used.
        {S::ReadOnlyFile, "command 1 read-only",
         [i](auto& a, auto& d) { return i(a.tnDoCommand(1, (d + kFile).c_str(), 0)); }, "-9",
         "EInOutError"},
        {S::ReadOnlyFile, "command 5 read-only",
         [i](auto& a, auto& d) {
             // Restores owner permissions so that command 1 can open the form. Write access is
             // then removed again, so that command 5 meets a read-only file and must return -9
             // with EInOutError.
             fs::permissions(d + kFile, fs::perms::owner_all);
             a.tnDoCommand(1, (d + kFile).c_str(), 0);
             fs::permissions(d + kFile, fs::perms::owner_read);
             return i(a.tnDoCommand(5, nullptr, 0));
         },
         "-9", "EInOutError"},
        {S::TruncatedFile, "command 1 truncated",
         [i](auto& a, auto& d) { return i(a.tnDoCommand(1, (d + kFile).c_str(), 0)); }, "-9",
         "EInOutError"},
        {S::TruncatedFile, "read after truncated open",
         [](auto& a, auto& d) {
             // Command 1 reports -9 on this file, yet field 0 then reads "ok". The last error must
             // also be empty after this read.
             a.tnDoCommand(1, (d + kFile).c_str(), 0);
             return Str(a.GetFieldPCharStr(0));
         },
         "\"ok\"", ""},
        {S::MissingFolder, "command 5 missing folder",
         [i](auto& a, auto&) { return i(a.tnDoCommand(5, nullptr, 0)); }, "-9", "EInOutError"},
        {S::MissingFolder, "command 2 missing folder",
         [i](auto& a, auto&) { return i(a.tnDoCommand(2, nullptr, 0)); }, "-1", ""},
        {S::MissingFolder, "command 3 missing folder",
         [i](auto& a, auto&) { return i(a.tnDoCommand(3, nullptr, 0)); }, "-1", ""},
        {S::NoForm, "command 1 folder as file",
         [i](auto& a, auto& d) { return i(a.tnDoCommand(1, d.c_str(), 0)); }, "-9", "EInOutError"},
    };
    // Returns the rows by value.
    return rows;
}

// Brings the library and the folder into the state that a row names.
void Prepare(const LibraryApi& api, Setup setup, const std::string& dir) {
    // Command 4 answers 0 even with no form open. Calling it first means no form from an earlier
    // row carries over.
    api.tnDoCommand(4, nullptr, 0);
    switch (setup) {
        case Setup::NoForm:
            break;
        case Setup::OpenForm:
            api.tnDoCommand(1, (dir + kFile).c_str(), 0);
            break;
        case Setup::Reopened:
            // The value set before commands 5 and 4 must read back after the second open.
            api.tnDoCommand(1, (dir + kFile).c_str(), 0);
            api.SetFieldPCharStr(3, "saved");
            api.tnDoCommand(5, nullptr, 0);
            api.tnDoCommand(4, nullptr, 0);
            api.tnDoCommand(1, (dir + kFile).c_str(), 0);
            break;
        case Setup::ReadOnlyFile:
            // Writes three raw bytes, then leaves the owner read-only access. The file is not
            // opened here.
            WriteBytes(dir + kFile, std::string("\x01\x00"
                                                "a",
                                                3));
            fs::permissions(dir + kFile, fs::perms::owner_read);
            break;
        case Setup::TruncatedFile:
            // Writes eight raw bytes, and the file is not opened here.
            WriteBytes(dir + kFile, std::string("\x02\x00"
                                                "ok"
                                                "\x05\x00"
                                                "ab",
                                                8));
            break;
        case Setup::MissingFolder:
            // The folder is never created. The rows expect command 5 to fail with -9 after this,
            // and commands 2 and 3 to answer -1.
            api.tnDoCommand(1, (dir + "/missing" + kFile).c_str(), 0);
            break;
    }
}

// For every row: a new temporary folder, setup, the call, then three checks. The result must
// match, the last error class must match, and the last error message must be empty exactly when no
// class is expected, so a call that succeeds must leave no earlier error behind.
TEST(BadCalls, EveryExportFailsCleanly) {
    const LibraryApi& api = Library();
    // Every message is ignored while the rows run.
    api.tnSetMessageHandler(Quiet);
    for (const Row& row : Rows()) {
        TempDir dir;
        Prepare(api, row.setup, dir.Path().string());
        const std::string result = row.run(api, dir.Path().string());
        EXPECT_EQ(result, row.result) << row.call;
        // The last error message is printed to help diagnose a mismatch.
        EXPECT_EQ(api.LastErrorClass(), row.errorClass) << row.call << ": " << api.LastError();
        EXPECT_EQ(api.LastError().empty(), row.errorClass.empty()) << row.call;
    }
    // Closes any form and removes the handler, so later tests start with no open form and no
    // handler.
    api.tnDoCommand(4, nullptr, 0);
    api.tnSetMessageHandler(nullptr);
}

}  // namespace
}  // namespace tn::test
