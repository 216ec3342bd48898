/*
 * Implements name-field rule routines (V and M edits) that flag listed words, punctuation
 * patterns, title/sex mismatches and missing name parts, and registers them in two row tables
 * keyed by rule code. The word checks trim and upper-case the value and put a space at each end,
 * so a space-bounded listed word matches at the start and end of the value as well as in the
 * middle. Most rows adapt a routine through FromTexts, with the row's second column listing its
 * inputs in parameter order. M505 and M506 use small adapters that fetch extra values through the
 * validation control. Every routine returns ReportIf's result: true when the check fails, with the
 * message appended to target.
 */
#include "engine/validation/rules/NameRules.h"

#include <algorithm>
#include <array>

#include "engine/formdata/TagItemList.h"
#include "engine/text/StrProc.h"
#include "engine/validation/ValidationControl.h"
#include "engine/validation/rules/ReportIf.h"
#include "engine/validation/rules/RuleAdapters.h"
#include "engine/validation/tables/AtoTables.h"

namespace tn {
namespace {

// These are matched by HoldsWord, so "Smith Exec for Jones" becomes " SMITH EXEC FOR JONES " and
// contains " EXEC FOR ".
constexpr std::array<std::string_view, 3> kEstateWords = {" EXEC FOR ", " REP FOR ",
                                                          " TRUSTEE FOR "};
// " EXEC " alone also covers " THE EXEC ", so a value containing "the exec" would fail V137C with
// or without that entry.
constexpr std::array<std::string_view, 4> kTrusteeWords = {" THE TRUSTEE ", " THE EXEC ", " EXEC ",
                                                           " THE TTE "};
// Only whole words match: "Mrs Smith" does not hit " MR ", because the S follows, and "Mr. Smith"
// hits nothing, because the dot stands where the space is needed.
constexpr std::array<std::string_view, 4> kTitleWords = {" MR ", " MRS ", " MISS ", " MS "};
constexpr std::array<std::string_view, 13> kSuffixWords = {
    " ESQ ", " II ",  " III ", " IV ", " JNR ", " JP ", " MHA ",
    " MHR ", " MLA ", " MLC ", " MP ", " QC ",  " SNR "};

// There is no trailing space, because these are tested against the end of the trimmed, upper-cased
// value.
constexpr std::array<std::string_view, 3> kPartnershipEndings = {" PSHIP", " P'SHIP", " P/SHIP"};
// Each entry starts with a space so that only a separate "T/A" word counts; "SMITHT/A" does not
// end with " T/A".
constexpr std::array<std::string_view, 5> kTradingAsEndings = {" T/A", " T/A P'SHIP", " T/A PSHIP",
                                                               " T/A P/SHIP", " T/A PARTNERSHIP"};

// ASCII only, so accented letters count as neither letter nor digit in V138A, V138C, V1217 and
// M502.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetterOrDigit(char c) {
    return IsAsciiLetter(c) || IsDigit(c);
}

// The size test comes first, because substr would throw std::out_of_range if the ending were
// longer than the text.
bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

bool EndsWithAny(std::string_view text, std::span<const std::string_view> endings) {
    return std::any_of(endings.begin(), endings.end(),
                       [text](std::string_view ending) { return EndsWith(text, ending); });
}

// The value holds one of words, each written with a space at each end.
bool HoldsWord(std::string_view value, std::span<const std::string_view> words) {
    // Worked example: "Mr John" becomes " MR JOHN ", which contains " MR ". Inner runs of spaces
    // are not collapsed, so "MR  X" still matches, but "Mr.John" does not.
    const std::string padded = " " + UpperAscii(Trim(value)) + " ";
    return std::any_of(words.begin(), words.end(), [&padded](std::string_view word) {
        return padded.find(word) != std::string::npos;
    });
}

// Two equal neighbouring characters that are neither letter nor digit ("--", "''", "  ").
bool HasRepeatedPunctuation(std::string_view value) {
    // The value is not trimmed, so two trailing spaces count as a repeat, while mixed pairs such
    // as "-'" do not count; "O''Brien" and "Smith--Jones" fail.
    return std::adjacent_find(value.begin(), value.end(), [](char a, char b) {
               return a == b && !IsLetterOrDigit(a);
           }) != value.end();
}

// Blankness is judged on the trimmed value, but all_of scans the raw value, so "  " is false while
// "12 34" under IsDigitOrSpace is true.
bool NotBlankAndAll(std::string_view value, bool (*allowed)(char)) {
    return !Trim(value).empty() && std::all_of(value.begin(), value.end(), allowed);
}

bool IsDigitOrSpace(char c) {
    return IsDigit(c) || c == ' ';
}

std::string InParentheses(std::string_view description) {
    return "(" + std::string(description) + ")";
}

}  // namespace

bool RuleV137A(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    return ReportIf(HoldsWord(value, kEstateWords), addLineBreak,
                    "V137A - Individual name field " + std::string(description) +
                        " contains \"Exec for\", \"Rep for\", or \"Trustee for\"",
                    target);
}

bool RuleV137B(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    // substr(0, 4) reads the raw, untrimmed value, so a leading space keeps the prefix test from
    // matching. substr clamps its count, so values shorter than four characters are fine. "t/a
    // Smith Pship" fails.
    const bool failed = UpperAscii(value.substr(0, 4)) == "T/A " &&
                        EndsWithAny(UpperAscii(Trim(value)), kPartnershipEndings);
    return ReportIf(failed, addLineBreak,
                    "V137B - " + std::string(description) +
                        " field cannot start with \"T/A\" and end with \"Pship\", \"P'ship\" or "
                        "\"P/Ship\"",
                    target);
}

bool RuleV137C(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    return ReportIf(HoldsWord(value, kTrusteeWords), addLineBreak,
                    "V137C - " + std::string(description) +
                        " field cannot contain \"The trustee\", \"The Exec\", \"exec\", or \"the "
                        "TTE\"",
                    target);
}

bool RuleV137D(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    // With a space in front, "T/A" on its own ends with " T/A" as well.
    const bool failed = EndsWithAny(" " + UpperAscii(Trim(value)), kTradingAsEndings);
    return ReportIf(failed, addLineBreak,
                    "V137D - " + std::string(description) + " field cannot end with \"T/A\"",
                    target);
}

bool RuleV137E(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    // The match can fall anywhere, with no word boundary, so "XP/LY" fails just as "Smith P/L"
    // does.
    return ReportIf(UpperAscii(value).find("P/L") != std::string::npos, addLineBreak,
                    "V137E - " + std::string(description) + " field contains \"P/L\"", target);
}

bool RuleV138A(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    // Empty passes, but a value of only spaces or punctuation, such as "--", fails.
    const bool failed = !value.empty() && std::none_of(value.begin(), value.end(), IsLetterOrDigit);
    return ReportIf(failed, addLineBreak,
                    "V138A - " + std::string(description) +
                        " field must contain at least an alpha or numeric "
                        "character",
                    target);
}

bool RuleV138B(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    // Spaces alone are blank and pass; "123 456" fails.
    return ReportIf(NotBlankAndAll(value, IsDigitOrSpace), addLineBreak,
                    "V138B - " + std::string(description) +
                        " cannot contain all numeric characters including any spaces",
                    target);
}

bool RuleV138C(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    // This uses the same predicate as M502, so one value fails both rules.
    return ReportIf(HasRepeatedPunctuation(value), addLineBreak,
                    "V138C - " + std::string(description) +
                        " field contains repeated hyphen, apostrophe, or space characters",
                    target);
}

bool RuleV139(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak) {
    // The match is exact on the raw value, so "Smith -Jones" or a tab around the hyphen does not
    // fail.
    return ReportIf(value.find(" - ") != std::string_view::npos, addLineBreak,
                    "V139 - " + std::string(description) +
                        " field must not have space hyphen space combinations",
                    target);
}

bool RuleV140(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak) {
    return ReportIf(HoldsWord(value, kTitleWords), addLineBreak,
                    "V140 - Individual name field " + std::string(description) +
                        " cannot contain title MR, MRS, MISS, MS",
                    target);
}

bool RuleV141(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak) {
    return ReportIf(HoldsWord(value, kSuffixWords), addLineBreak,
                    "V141 - " + std::string(description) + " field contains suffix abbreviation",
                    target);
}

bool RuleV1217(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    // The first raw character is tested, so a leading space fails just as a leading digit does.
    const bool failed = !value.empty() && !IsAsciiLetter(value.front());
    return ReportIf(failed, addLineBreak,
                    "V1217 - " + std::string(description) +
                        " - Check individual name. (Must start with a letter)",
                    target);
}

bool RuleV1215(std::string_view title, std::string& target, bool addLineBreak) {
    // A non-empty title fails when F08Table's IndexOf gives a negative index; an empty title is
    // never checked.
    const bool failed = !title.empty() && F08Table().IndexOf(title) < 0;
    return ReportIf(failed, addLineBreak, "V1215 - Check individual title code", target);
}

bool RuleV1216(std::string_view suffix, std::string& target, bool addLineBreak) {
    // This mirrors V1215, using F09Table for suffix codes.
    const bool failed = !suffix.empty() && F09Table().IndexOf(suffix) < 0;
    return ReportIf(failed, addLineBreak, "V1216 - Check individual suffix code", target);
}

namespace {

// Comparisons are exact and case-sensitive: "Mr" is not checked, and "MR" with an empty sex fails.
bool IsMaleTitleMismatch(std::string_view title, std::string_view sex) {
    return title == "MR" && sex != "M";
}

// The same exact matching applies here, so a female title with sex "f" or empty fails.
bool IsFemaleTitleMismatch(std::string_view title, std::string_view sex) {
    return (title == "MRS" || title == "MISS" || title == "MS") && sex != "F";
}

}  // namespace

bool RuleV41A(std::string_view title, std::string_view sex, std::string& target,
              bool addLineBreak) {
    return ReportIf(IsMaleTitleMismatch(title, sex), addLineBreak,
                    "V41A - Title does not match sex code", target);
}

bool RuleV41B(std::string_view title, std::string_view sex, std::string& target,
              bool addLineBreak) {
    return ReportIf(IsFemaleTitleMismatch(title, sex), addLineBreak,
                    "V41B - Title does not match sex code", target);
}

// This uses the same predicate as V41A and differs only in the message, which names the field in
// parentheses.
bool RuleV243A(std::string_view title, std::string_view sex, std::string_view description,
               std::string& target, bool addLineBreak) {
    return ReportIf(IsMaleTitleMismatch(title, sex), addLineBreak,
                    "V243A - Title does not match sex code " + InParentheses(description), target);
}

bool RuleV243B(std::string_view title, std::string_view sex, std::string_view description,
               std::string& target, bool addLineBreak) {
    return ReportIf(IsFemaleTitleMismatch(title, sex), addLineBreak,
                    "V243B - Title does not match sex code " + InParentheses(description), target);
}

// The first name is required only when bbb is non-empty; both empty passes.
bool RuleV301D(std::string_view firstName, std::string_view bbb, std::string& target,
               bool addLineBreak) {
    return ReportIf(!bbb.empty() && firstName.empty(), addLineBreak, "First name field is required",
                    target);
}

bool RuleV482(std::string_view otherGivenNames, std::string_view firstName,
              std::string_view description, std::string& target, bool addLineBreak) {
    return ReportIf(!otherGivenNames.empty() && firstName.empty(), addLineBreak,
                    "V482 - First name must be present " + InParentheses(description), target);
}

// This fails only when both names are absent; supplying either one passes.
bool RuleV481(std::string_view familyName, std::string_view organisationName,
              std::string_view description, std::string& target, bool addLineBreak) {
    return ReportIf(familyName.empty() && organisationName.empty(), addLineBreak,
                    "V481 - Details of individuals or organisations associated with the "
                    "applicant must be included " +
                        InParentheses(description),
                    target);
}

// Together with V1636B this demands exactly one of the two names: neither fails here, and both
// fails there.
bool RuleV1636A(std::string_view familyName, std::string_view nonIndividualName,
                std::string& target, bool addLineBreak) {
    return ReportIf(familyName.empty() && nonIndividualName.empty(), addLineBreak,
                    "V1636A - Name details required", target);
}

bool RuleV1636B(std::string_view familyName, std::string_view nonIndividualName,
                std::string& target, bool addLineBreak) {
    return ReportIf(!familyName.empty() && !nonIndividualName.empty(), addLineBreak,
                    "V1636B - Individual and non-individual name present", target);
}

bool RuleV1637A(std::string_view title, std::string_view familyName, std::string_view firstName,
                std::string_view suffix, std::string_view otherGivenNames, std::string& target,
                bool addLineBreak) {
    // A family name is demanded only when some other part is present, so an entirely empty name
    // passes.
    const bool anyOtherPart =
        !title.empty() || !firstName.empty() || !suffix.empty() || !otherGivenNames.empty();
    return ReportIf(anyOtherPart && familyName.empty(), addLineBreak,
                    "V1637A - Family Name not present", target);
}

bool RuleV1637B(std::string_view firstName, std::string_view otherGivenNames, std::string& target,
                bool addLineBreak) {
    return ReportIf(!otherGivenNames.empty() && firstName.empty(), addLineBreak,
                    "V1637B - First name must be present", target);
}

bool RuleM501(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak) {
    const std::string upper = UpperAscii(Trim(value));
    bool failed = false;
    // The check starts at i = 2, so values under three characters never fail, and the loop stops
    // at the first hit. Worked example: "JOHNNN" fails at i = 5 with N, N, N. Only letters count,
    // so "111" passes.
    for (size_t i = 2; i < upper.size() && !failed; ++i) {
        const char c = upper[i];
        failed = c >= 'A' && c <= 'Z' && upper[i - 1] == c && upper[i - 2] == c;
    }
    return ReportIf(failed, addLineBreak,
                    "M501 - Name field contains repeated alphas " + InParentheses(description),
                    target);
}

bool RuleM502(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak) {
    return ReportIf(HasRepeatedPunctuation(value), addLineBreak,
                    "M502 - Name field contains repeated characters " + InParentheses(description),
                    target);
}

bool RuleM503(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak) {
    // Unlike V138B, spaces are not allowed, so "12 3" passes M503 but fails V138B.
    return ReportIf(NotBlankAndAll(value, IsDigit), addLineBreak,
                    "M503 - Name field contains all numerics " + InParentheses(description),
                    target);
}

bool RuleM505(std::string_view familyName, std::string_view firstName, std::string_view description,
              std::string& target, bool addLineBreak) {
    return ReportIf(!familyName.empty() && firstName.empty(), addLineBreak,
                    "M505 - First name field is blank " + InParentheses(description), target);
}

bool RuleM506(std::string_view line1, std::string_view line2, std::string_view description,
              std::string& target, bool addLineBreak) {
    constexpr size_t kLineLength = 38;
    // The size check runs first, so back() is only read on a 38-character line. A full first line
    // not ending in a space, followed by a second line that is neither empty nor a single space,
    // is taken as a split word.
    const bool failed =
        line1.size() == kLineLength && line1.back() != ' ' && !line2.empty() && line2 != " ";
    return ReportIf(failed, addLineBreak,
                    "M506 - Words are not to be split between name lines 1 and two " +
                        InParentheses(description),
                    target);
}

bool RuleM571(std::string_view firstName, std::string_view preferredName,
              std::string_view description, std::string& target, bool addLineBreak) {
    // The preferred name is required only when a first name is present.
    return ReportIf(!firstName.empty() && preferredName.empty(), addLineBreak,
                    "M571 - Preferred name field is blank " + InParentheses(description), target);
}

namespace {

// M505 reads the name group of the item's tag, which only the validator knows.
bool NoteM505(const TRuleArgs& args, std::string& target, bool addLineBreak) {
    // The family and first names come from the tags GetNameTags gives for this item's tag. An
    // empty tag gives an empty value without calling GetTagValue.
    const TNameTags names = args.Control.GetNameTags(args.Item.Tag);
    auto valueOf = [&args](const std::string& tag) {
        return tag.empty() ? std::string() : args.Control.GetTagValue(tag);
    };
    return RuleM505(valueOf(names.FamilyName), valueOf(names.FirstName), args.Text(0), target,
                    addLineBreak);
}

// M506 reads the second name line: the item right after this one, when it has the same tag.
bool NoteM506(const TRuleArgs& args, std::string& target, bool addLineBreak) {
    const TTagItemDetail* next = args.Control.NextItem(args.Item);
    const std::string_view line2 =
        next != nullptr && next->Tag == args.Item.Tag ? std::string_view(next->Value) : "";
    return RuleM506(args.Text(0), line2, args.Text(1), target, addLineBreak);
}

// clang-format off
const TRuleRow kNameRows[] = {
    {"V137A", "value desc", FromTexts<RuleV137A>},
    {"V137B", "value desc", FromTexts<RuleV137B>},
    {"V137C", "value desc", FromTexts<RuleV137C>},
    {"V137D", "value desc", FromTexts<RuleV137D>},
    {"V137E", "value desc", FromTexts<RuleV137E>},
    {"V138A", "value desc", FromTexts<RuleV138A>},
    {"V138B", "value desc", FromTexts<RuleV138B>},
    {"V138C", "value desc", FromTexts<RuleV138C>},
    {"V139",  "value desc", FromTexts<RuleV139>},
    {"V140",  "value desc", FromTexts<RuleV140>},
    {"V141",  "value desc", FromTexts<RuleV141>},
    {"V1215", "value",      FromTexts<RuleV1215>},
    {"V1216", "value",      FromTexts<RuleV1216>},
    {"V1217", "value desc", FromTexts<RuleV1217>},
    {"V41A",  "ABE ABD",    FromTexts<RuleV41A>, kRuleLineBreak},
    {"V41B",  "ABE ABD",    FromTexts<RuleV41B>, kRuleLineBreak},
    {"V243A", "FDX FEG desc", FromTexts<RuleV243A>},
    {"V243B", "FDX FEG desc", FromTexts<RuleV243B>},
    {"V301D", "ABG BBB",    FromTexts<RuleV301D>},
    {"V482",  "FED FEA desc", FromTexts<RuleV482>},
    {"V481",  "FDY FEK desc", FromTexts<RuleV481>},
    {"V1636A", "GSN GSR",   FromTexts<RuleV1636A>},
    {"V1636B", "GSN GSR",   FromTexts<RuleV1636B>},
    {"V1637A", "GSM GSN GSP GSO GSQ", FromTexts<RuleV1637A>},
    {"V1637B", "GSP GSQ",   FromTexts<RuleV1637B>},
};

// Text(0) and Text(1) in the adapters take the first and second entries of this column, which is
// why M505 lists only "desc".
const TRuleRow kNameNoteRows[] = {
    {"M501", "value desc", FromTexts<RuleM501>},
    {"M502", "value desc", FromTexts<RuleM502>},
    {"M503", "value desc", FromTexts<RuleM503>},
    {"M505", "desc",       NoteM505},  // family and first name of GetNameTags(tag)
    {"M506", "value desc", NoteM506},  // with the next item's value when it has the same tag
    {"M571", "FIG FIH desc", FromTexts<RuleM571>},
};
// clang-format on

}  // namespace

// The span refers to a static array, so it stays valid for the whole run of the program.
std::span<const TRuleRow> NameRuleRows() {
    return kNameRows;
}

// This is the same as NameRuleRows, over the M rule rows.
std::span<const TRuleRow> NameNoteRows() {
    return kNameNoteRows;
}

}  // namespace tn
