// Error navigation: which screen corrects the error of a validation code (the navigation
// table of a form), and the help topic number of a code.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tn {

struct TValidationNavigationDetail {
    int ScreenIndex = 0;
    std::string Tag;  // empty: any tag
    std::string Code;
};

// A form's navigation table. Construction fills it through the form's Fill.
class TValidationNavigationList {
  public:
    virtual ~TValidationNavigationList() = default;

    // The entry for the code and tag: the first entry, in the order of code and then tag
    // (both compared without regard to case), whose code and tag equal the given ones
    // exactly; else the first such entry whose code equals the code and whose tag is empty;
    // else none.
    std::optional<TValidationNavigationDetail> Find(const std::string& code,
                                                    const std::string& tag);

    const std::vector<TValidationNavigationDetail>& Entries() const { return entries_; }

  protected:
    // Each form's table fills itself; call from the subclass's constructor.
    virtual void Fill() = 0;
    void Clear() { entries_.clear(); }
    void Add(int screenIndex, const std::string& tag, const std::string& code);

  private:
    std::vector<TValidationNavigationDetail> entries_;
};

// The DJ form's table: every code it knows goes to Claim Details (screen 0), whatever the tag.
class TDJValidationNavigation : public TValidationNavigationList {
  public:
    TDJValidationNavigation() { Fill(); }

  protected:
    void Fill() override;
};

// The help context of a code: 0 for an empty code; else a base by the first letter (V
// 99000000, M 98000000, any other 97000000) + the digits after it read as n, times 100, +
// the first other character after it, upper-cased, as its letter number (A = 1):
// "V1211" gives 99121100, "V41A" 99004101.
int HelpNumberOfCode(const std::string& code);

}  // namespace tn
