// Read access to a compiled HTML help file (.chm) through chmlib: its pages, style sheets and
// images by their path inside the file, the list of its files, and the settings the compiler
// records in its #SYSTEM object (title, default topic, contents and index files).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct chmFile;

namespace tn {

class TChmFile {
  public:
    // Objects larger than this are not read (a damaged file may claim any size).
    static constexpr std::size_t kMaxObjectSize = 16u << 20;

    TChmFile() = default;
    ~TChmFile();
    TChmFile(const TChmFile&) = delete;
    TChmFile& operator=(const TChmFile&) = delete;

    // Opens the help file at path (closing any open one). Only a regular file is opened, and
    // only when its compression tables are sound (chmlib trusts them). False when it cannot
    // be opened, is no help file or is damaged; Error() then says why.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }
    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }

    // Reads the object named name ("/V1200.htm"; a missing leading "/" is added) into data.
    // False when the file is not open, the object is absent, larger than kMaxObjectSize or
    // cannot be read in full.
    bool Read(std::string_view name, std::string& data) const;
    bool Exists(std::string_view name) const;

    // The names of the file's own objects ("/Front_page.htm", ...), sorted; the compiler's
    // internal objects (names starting "/#" or "/$" and the "::" streams) left out.
    std::vector<std::string> Files() const;

    // Settings from #SYSTEM; empty when the file does not record them.
    const std::string& Title() const { return title_; }
    const std::string& DefaultTopic() const { return defaultTopic_; }
    const std::string& ContentsFile() const { return contentsFile_; }
    const std::string& IndexFile() const { return indexFile_; }

  private:
    void ReadSystem();

    chmFile* handle_ = nullptr;
    std::string path_;
    std::vector<std::string> names_;  // of the directory's listing chunks
    std::string error_;
    std::string title_;
    std::string defaultTopic_;
    std::string contentsFile_;
    std::string indexFile_;
};

}  // namespace tn
