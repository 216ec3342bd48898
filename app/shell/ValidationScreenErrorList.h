// The findings the validation errors screen lists: one entry per distinct message text, in the
// order first reported, each with the tag it concerns and its code.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace tn {

class TValidationScreenErrorDetail {
  public:
    TValidationScreenErrorDetail() { Clear(); }
    TValidationScreenErrorDetail(std::string tag, std::string code, std::string text,
                                 int occurrence)
        : Tag(std::move(tag)), Code(std::move(code)), Text(std::move(text)),
          Occurrence(occurrence) {}
    virtual ~TValidationScreenErrorDetail() = default;
    virtual void Clear() {
        Tag.clear();
        Code.clear();
        Text.clear();
        Occurrence = -1;
    }

    std::string Tag;   // the ELS tag of the field at fault
    std::string Code;  // "V1200"; empty for a message without a code
    std::string Text;  // the whole message
    // For a field of a repeating group, the occurrence at fault (0 = the first claim line);
    // -1 when not known.
    int Occurrence = -1;
};

class TValidationScreenErrorList {
  public:
    // Appends the finding unless one with the same text is listed; true when appended.
    bool Add(const std::string& code, const std::string& text, const std::string& tag,
             int occurrence = -1);
    void Clear() {
        entries_.clear();
        texts_.clear();
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    const TValidationScreenErrorDetail& operator[](int index) const { return entries_[index]; }
    const std::vector<TValidationScreenErrorDetail>& Entries() const { return entries_; }

  private:
    std::vector<TValidationScreenErrorDetail> entries_;
    std::unordered_set<std::string> texts_;
};

// Whether the finding's code makes the form invalid (a light drawn red): codes beginning "V".
inline bool IsErrorCode(const std::string& code) { return !code.empty() && code[0] == 'V'; }

}  // namespace tn
