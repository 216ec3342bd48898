// Arbitrary bytes as a form file: whatever loads must save, and load back to the same values
// and pages; whatever does not load must fail with one of the engine's errors.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/formdata/DJFormFileObject.h"
#include "engine/text/Errors.h"

namespace {

bool SameList(const tn::TValueList& a, const tn::TValueList& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i) {
        const tn::TValueEntry& x = a.Entry(i);
        const tn::TValueEntry& y = b.Entry(i);
        if (!x.List != !y.List) return false;
        if (x.List ? !SameList(*x.List, *y.List) : x.Text != y.Text) return false;
    }
    return true;
}

bool SamePages(const tn::TFormFileObject& a, const tn::TFormFileObject& b) {
    // Absent and empty places may differ in count; compare every page that exists in either.
    const size_t sheets = std::max(a.Worksheets.size(), b.Worksheets.size());
    for (size_t w = 0; w < sheets; ++w) {
        const auto* sa = w < a.Worksheets.size() ? a.Worksheets[w].get() : nullptr;
        const auto* sb = w < b.Worksheets.size() ? b.Worksheets[w].get() : nullptr;
        const size_t pages = std::max(sa ? sa->Pages.size() : 0, sb ? sb->Pages.size() : 0);
        for (size_t p = 0; p < pages; ++p) {
            const tn::TValueList* pa = sa && p < sa->Pages.size() ? sa->Pages[p].get() : nullptr;
            const tn::TValueList* pb = sb && p < sb->Pages.size() ? sb->Pages[p].get() : nullptr;
            if (!pa != !pb) return false;
            if (pa && !SameList(*pa, *pb)) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tn::TDJFormFileObject form;
    form.Values.Clear();
    try {
        form.ReadFrom(bytes);
    } catch (const tn::ETaxError&) {
        return 0;  // a damaged file: a clean error is the expected outcome
    }
    const std::string saved = form.Serialize();  // anything that loaded must save

    tn::TDJFormFileObject back;
    back.Values.Clear();
    back.ReadFrom(saved);
    if (!SameList(form.Values, back.Values) || !SamePages(form, back)) std::abort();
    if (back.Serialize() != saved) std::abort();
    return 0;
}
