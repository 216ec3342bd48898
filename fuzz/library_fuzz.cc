// Arbitrary bytes decoded into a sequence of calls of the library's exports (open, get and
// set fields of any number, validate, save, close, write raw bytes into a form file) and run
// against the real exports. Every call must return; the sanitizers watch memory and leaks.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "fieldlib/TN2008DJdll.h"

namespace {

namespace fs = std::filesystem;

// Reads the fuzz bytes in order. Past the end, Byte returns 0, so every reader keeps working on
// zeros.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Done() const { return pos_ >= size_; }
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // kind % 8 picks the shape: 0 gives 0..-255, 1 gives 500..755, 2 gives an extreme, and 3..7
    // give low % 40. For example, kind 9 with low 7 gives 507, and kind 4 with low 47 gives 7.
    int32_t Field() {
        // Mostly the form's own numbers, sometimes negative, 500 and above, or extreme.
        const uint8_t kind = Byte();
        const int32_t low = Byte();
        switch (kind % 8) {
            case 0:
                return -low;
            case 1:
                return 500 + low;
            case 2:
                return kind & 1 ? INT32_MIN : INT32_MAX;
            default:
                return low % 40;
        }
    }
    std::string Text() {
        size_t length = Byte();
        // For example, a next byte of 2 makes the length 300 + 2·300 = 900.
        if (length == 255) length = 300 + Byte() * 300;  // now and then a long one
        std::string text;
        for (size_t i = 0; i < length && !Done(); ++i) {
            const char c = static_cast<char>(Byte());
            // NUL bytes are dropped so that c_str() passes the whole text. Running out of input
            // ends the text early.
            if (c != '\0') text.push_back(c);
        }
        return text;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// A random-named temp folder holding five names: a writable .FRM, one without an extension, a
// read-only file, one in a folder that does not exist, and an empty name.
struct Files {
    fs::path dir;
    std::vector<std::string> names;
    Files() {
        dir = fs::temp_directory_path() / ("tn-fuzz-lib-" + std::to_string(std::random_device()()));
        fs::create_directories(dir);
        names = {(dir / "a.FRM").string(), (dir / "b").string(), (dir / "ro.FRM").string(),
                 (dir / "missing" / "c.FRM").string(), ""};
        std::ofstream(names[2]) << "";
        fs::permissions(names[2], fs::perms::owner_read);
    }
    ~Files() {
        std::error_code ec;
        // Write permission is given back before removal, so the read-only file does not stop
        // remove_all.
        fs::permissions(names[2], fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
};

const Files& TheFiles() {
    // Built once per process and shared by every run, so files written by one run can be opened by
    // later ones.
    static const Files files;
    return files;
}

// Installed before every run so the library's messages are swallowed.
void Quiet(const char*, int32_t) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Files& files = TheFiles();
    tnSetMessageHandler(Quiet);
    Input in(data, size);
    char small[16];
    for (int steps = 0; steps < 64 && !in.Done(); ++steps) {
        const uint8_t op = in.Byte();
        // The file byte is read on every step, even by operations that take no file, so each step
        // uses at least two bytes.
        const std::string& file = files.names[in.Byte() % files.names.size()];
        switch (op % 24) {
            case 0:
                tnDoCommand(1, file.c_str(), 0);
                break;
            case 1:
                tnDoCommand(1, nullptr, 0);
                break;
            case 2:
                tnDoCommand(2, nullptr, 0);
                break;
            case 3:
                tnDoCommand(3, nullptr, 0);
                break;
            case 4:
                tnDoCommand(4, nullptr, 0);
                break;
            case 5:
                tnDoCommand(5, nullptr, 0);
                break;
            case 6:
                // The raw byte read as a signed value, so command numbers outside 1..5 and
                // negative ones are reached too.
                tnDoCommand(static_cast<int8_t>(in.Byte()), file.c_str(), 0);
                break;
            case 7: {
                const std::string t = in.Text();
                SetFieldPCharStr(in.Field(), t.c_str());
                break;
            }
            case 8: {
                const std::string t = in.Text();
                SetFieldStr(in.Field(), t.c_str(), 0);
                break;
            }
            case 9:
                // Repeats the byte in all four bytes. For example, 0x80 gives 0x80808080, which is
                // negative as int32_t.
                SetFieldNum(in.Field(), static_cast<int32_t>(in.Byte() * 0x01010101u), 0);
                break;
            case 10: {
                const uint8_t b[8] = {in.Byte(), in.Byte(), in.Byte(), in.Byte(),
                                      in.Byte(), in.Byte(), in.Byte(), in.Byte()};
                double value;
                std::memcpy(&value, b, sizeof value);
                SetFieldVal(in.Field(), value, 0);
                break;
            }
            case 11:
                GetFieldPCharStr(in.Field());
                break;
            case 12:
                GetFieldPCharAll(in.Field());
                break;
            case 13: {
                const int32_t field = in.Field();
                const int32_t length = tnGetFieldText(field, nullptr, 0);
                // One byte more than the length reported for a null buffer, leaving room for a
                // terminator.
                std::vector<char> buffer(static_cast<size_t>(length) + 1);
                char* p = buffer.data();
                GetFieldVBString(field, &p);
                break;
            }
            case 14:
                GetFieldNum(in.Field());
                GetFieldVal(in.Field(), 0);
                break;
            case 15:
                IsNULL(in.Field());
                FieldChecked(in.Field());
                GetFieldVBChecked(in.Field());
                break;
            case 16:
                SetFieldChecked(in.Field());
                SetFieldUnchecked(in.Field());
                break;
            case 17:
                SetFieldCheckedEx(in.Field(), in.Byte());
                break;
            case 18: {
                const int32_t length = tnGetErrorList(nullptr, 0);
                std::vector<char> buffer(static_cast<size_t>(length) + 1);
                char* p = buffer.data();
                GetVBVErrorLst(&p);
                break;
            }
            case 19:
                // Buffer sizes 0..16 against the 16-byte buffer, including zero and the exact fit.
                tnGetFieldText(in.Field(), small, in.Byte() % 17);
                break;
            case 20: {
                char v[8];
                GetRequiredCentralVersion(v);
                GetFieldVBLst(0, 0);
                break;
            }
            case 21:
                tnGetErrorList(small, sizeof small);
                break;
            case 22:
                tnGetLastError(small, sizeof small);
                tnGetLastErrorClass(nullptr, 0);
                break;
            case 23: {  // raw bytes into a form file, to be opened later
                const std::string bytes = in.Text();
                // Overwrites a.FRM, so a later open of names[0] reads these bytes.
                std::ofstream(files.names[0], std::ios::binary | std::ios::trunc) << bytes;
                break;
            }
        }
    }
    // Every run ends with command 4, whatever the steps left open.
    tnDoCommand(4, nullptr, 0);
    return 0;
}
