/*
 * Implements the DJ form on top of TFormFileObject. The constructor registers its specification
 * list. PrepareELS copies entered values into fields in the text format, and BuildELSLines then
 * emits the tags in specification order, with one IJK and GLW pair for each claim line.
 */
#include "engine/formdata/DJFormFileObject.h"

#include "engine/text/StrProc.h"

namespace tn {
namespace {

std::string Without(std::string text, char removed) {
    // Every instance of the character is erased, so "DD/MM/CCYY" becomes "DDMMCCYY" and an ABN
    // with several spaces loses them all.
    std::erase(text, removed);
    return text;
}

}  // namespace

TDJFormFileObject::TDJFormFileObject() {
    RegisterELSSpecs();
    SetValue(djfield::kClaimType, "CLM");
}

void TDJFormFileObject::SetTestReturn(bool flag) {
    SetCheckedEx(djfield::kTestReturn, flag);
    // Field 2 is set first; the base class then records the flag.
    TFormFileObject::SetTestReturn(flag);
}

bool TDJFormFileObject::GetTestReturn() {
    // The TestReturn member is refreshed from field 2 on every read, so it follows edits made to
    // the field directly.
    TestReturn = IsChecked(djfield::kTestReturn);
    return TestReturn;
}

void TDJFormFileObject::RegisterELSSpecs() {
    AddELSSpec("", MakeSpecList<TDJFormSpecList>());
}

void TDJFormFileObject::PrepareELS() {
    using namespace djfield;
    SetValue(kPeriodFromEls, Without(GetValue(kPeriodFrom), '/'));
    SetValue(kPeriodToEls, Without(GetValue(kPeriodTo), '/'));
    SetValue(kDeclarationEls, Without(GetValue(kDeclarationDate), '/'));
    SetValue(kAbnForEls, Without(GetValue(kAbn), ' '));
}

void TDJFormFileObject::BuildELSLines() {
    using namespace djfield;
    AddTag("AWR", "DJ");
    AddTag("ABB", "2008");
    AddTag("AAE", GetValue(kTaxAgentNumber));
    AddTag("EBN", GetValue(kAbnForEls));
    AddTag("ECY", GetValue(kAbnDivision));
    AddTag("IJP", "PSO");
    AddTag("GMD", "CLAP");
    AddTag("IJI", "STD");
    AddTag("IJO", GetValue(kClaimType));
    AddTag("IJM", GetValue(kPeriodFromEls));
    AddTag("IJN", GetValue(kPeriodToEls));
    const TValueList& lines = GetList(kClaimLines);
    // The list alternates code and quantity, so each step of 2 reads one claim line.
    for (int i = 0; i < lines.Count(); i += 2) {
        const std::string& code = lines.Strings(i);
        // An unpaired last text raises the list's index error here.
        const std::string& quantity = lines.Strings(i + 1);
        // A line is skipped only when both parts are empty; if either part has a value, both tags
        // are emitted.
        if (code.empty() && quantity.empty()) continue;
        AddTag("IJK", code);
        AddTag("GLW", quantity);
    }
    AddTag("FGO", GetValue(kDeclarationEls));
    AddTag("FCT", GetValue(kMinutes));
    // ZZZ is the last line and carries an empty value.
    AddTag("ZZZ", "");
}

}  // namespace tn
