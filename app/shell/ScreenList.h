// The screen list of the main window: the entries the navigator tree and the View menu are
// built from. An entry's tag is the index of its screen class as decimal text, or "print" for
// the entry that prints the form instead of showing a screen.
#pragma once

#include <string>
#include <vector>

namespace tn {

inline constexpr int kMaxScreenEntries = 5;
inline constexpr const char* kPrintTag = "print";

struct TScreenEntry {
    std::string Caption;
    std::string Tag;
    std::string SecondText;  // always empty in this form
    bool Visible = true;
    int Level = 1;  // 1: top level; 2: under the preceding top-level entry
};

// The screens of this form, in the order of their indexes.
enum class TScreenClass { Details = 0, Validation = 1, Finalisation = 2 };
inline constexpr int kScreenClassCount = 3;
// "TfmDetails", "TfmValidation", "TfmFinalisation".
const char* ScreenClassName(TScreenClass screenClass);

class TScreenList {
  public:
    // Appends an entry; a sixth raises ETaxError "ScreenArray size mismatch".
    void Add(TScreenEntry entry);
    const std::vector<TScreenEntry>& Entries() const { return entries_; }

  private:
    std::vector<TScreenEntry> entries_;
};

// The DJ form's list: "Claim Details" (0), "Validation" (1), "Finalise Form" (2) and "Print"
// ("print"), all visible at level 1.
TScreenList BuildDJScreenList();

// The error text of asking for screen n when it is below 0 or no screen class has that index:
// "Screen index (n) out of bounds"; empty when n names a screen class.
std::string ScreenIndexError(int n);

}  // namespace tn
