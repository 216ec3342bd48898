/*
 * Implements the test helpers. A unique folder comes from mkdtemp and is removed with its contents
 * when the TempDir dies. Whole files are read and written in binary, and RunCommand runs a line
 * through the shell with its two outputs captured in files inside a TempDir of its own.
 */
#include "support/TempDir.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tn::test {
namespace fs = std::filesystem;

TempDir::TempDir() {
    // mkdtemp replaces the XXXXXX in place, so it needs the string's own writable buffer.
    std::string pattern = (fs::temp_directory_path() / "tn2008dj-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

// Every filesystem call here reports through ec, so the destructor never throws and gives up
// quietly.
TempDir::~TempDir() {
    std::error_code ec;
    // Tests may leave read-only files and folders behind; make them writable first.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::end(it);
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The walk does not visit the root itself, so its permissions are restored separately.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // trunc drops any old content, so a shorter write leaves nothing of the earlier file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Each single quote closes the quoting, adds an escaped quote and reopens it; it's becomes
// 'it'\''s'.
std::string ShellQuote(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

CommandResult RunCommand(const std::string& commandLine) {
    TempDir dir;
    const std::string outFile = dir.File("out"), errFile = dir.File("err");
    // Only the output file names are quoted; the command line itself is parsed by the shell as
    // given.
    const std::string full = commandLine + " >" + ShellQuote(outFile) + " 2>" + ShellQuote(errFile);
    const int status = std::system(full.c_str());
    CommandResult result;
    // A command that did not exit normally, such as one killed by a signal, reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadBytes(outFile);
    result.err = ReadBytes(errFile);
    return result;
}

}  // namespace tn::test
