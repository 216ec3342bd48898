/*
 * Turns the text columns of a specification definition into rows. The type name is matched against
 * a table whose positions are the enum codes, counts and lengths are parsed as plain integers, and
 * edit and note codes are split into words. The list owns its rows and finds them by tag through a
 * hashed index, which is rebuilt lazily at the first lookup after an Add. TDJFormSpecList supplies
 * its rows through Define.
 */
#include "engine/formdata/ELSFormSpec.h"

#include <array>
#include <charconv>

#include "engine/text/Errors.h"
#include "engine/text/StrProc.h"

namespace tn {
namespace {

// The order must match the TATODataType values: Define casts a position in this table to the enum,
// and DataTypeName indexes the table by the enum value.
constexpr std::array<std::string_view, 16> kDataTypeNames = {
    "INTEGER", "NAME TEXT", "ADDRESS TEXT", "RSTD NAME TEXT",
    "TEXT",    "QUESTION",  "DATE8",        "FREE TEXT",
    "$",       "$/L",       "$C",           "TIME4",
    "DEC2",    "DEC3",      "DEC4",         "DEC5"};

// The integer value of the whole text, 0 when it is empty or not an integer.
int IntOrZero(std::string_view text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // A leading "+" is skipped because std::from_chars does not accept it; "+7" gives 7, while
    // "+", "7a" and an out-of-range number give 0.
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    return (ec == std::errc() && ptr == last && first != last) ? value : 0;
}

// Splits only on spaces, and runs of spaces never yield empty parts: "V35  V1936 " gives {"V35",
// "V1936"}.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
    std::vector<std::string> parts;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) parts.emplace_back(text.substr(start, i - start));
    }
    return parts;
}

}  // namespace

std::string_view DataTypeName(TATODataType type) {
    // at() throws std::out_of_range for a value outside 0 to 15.
    return kDataTypeNames.at(static_cast<size_t>(type));
}

void TELSFormSpecDetail::Clear() {
    Mandatory = false;
    MaxOccurs = 0;
    Length = 0;
    DataType = TATODataType::Integer;
    Description.clear();
    Group.clear();
    Tag.clear();
    VEdits.clear();
    Notes.clear();
}

void TELSFormSpecDetail::Define(std::string_view tag, std::string_view mandatory,
                                std::string_view dataType, std::string_view maxOccurs,
                                std::string_view group, std::string_view description,
                                std::string_view length, std::string_view vedits,
                                std::string_view notes) {
    Tag = std::string(tag);
    // Any letter case of "Y" makes the row mandatory; an empty text or anything else leaves it
    // optional.
    Mandatory = UpperAscii(mandatory) == "Y";
    const std::string typeName = UpperAscii(dataType);
    bool known = false;
    for (size_t code = 0; code < kDataTypeNames.size(); ++code) {
        // The name is upper-cased first, so "date8" matches "DATE8"; the error message shows the
        // upper-cased name.
        if (kDataTypeNames[code] == typeName) {
            DataType = static_cast<TATODataType>(code);
            known = true;
            break;
        }
    }
    // When this throws, Tag and Mandatory have already been set, and the later fields keep their
    // earlier values.
    if (!known) throw ETaxError("Unknown ATO data type " + typeName);
    // "m" or "M" gives 10000, "20" gives 20, and an empty text gives 0.
    MaxOccurs = UpperAscii(maxOccurs) == "M" ? 10000 : IntOrZero(maxOccurs);
    Group = std::string(group);
    Description = std::string(description);
    Length = IntOrZero(length);
    VEdits = SplitAtBlanks(vedits);
    Notes = SplitAtBlanks(notes);
}

std::string TELSFormSpecDetail::GroupEndTag() const {
    const size_t dash = Group.find('-');
    // Only the first dash splits the text: "A-B-C" gives "B-C".
    return dash == std::string::npos ? std::string() : Group.substr(dash + 1);
}

void TELSFormSpecList::Clear() {
    rows_.clear();
    indexByTag_.clear();
    // The index is emptied along with the rows, so it is already current and needs no rebuild.
    indexStale_ = false;
}

int TELSFormSpecList::Add(std::unique_ptr<TELSFormSpecDetail> row) {
    rows_.push_back(std::move(row));
    // The index is only marked stale here, because NewDetail adds a row before Define has set its
    // Tag.
    indexStale_ = true;
    return Count() - 1;
}

TELSFormSpecDetail& TELSFormSpecList::NewDetail() {
    Add(std::make_unique<TELSFormSpecDetail>());
    return *rows_.back();
}

TELSFormSpecDetail& TELSFormSpecList::Define(std::string_view tag, std::string_view mandatory,
                                             std::string_view dataType, std::string_view maxOccurs,
                                             std::string_view group, std::string_view description,
                                             std::string_view length, std::string_view vedits,
                                             std::string_view notes) {
    TELSFormSpecDetail& row = NewDetail();
    row.Define(tag, mandatory, dataType, maxOccurs, group, description, length, vedits, notes);
    return row;
}

TELSFormSpecDetail& TELSFormSpecList::Items(int index) const {
    // Count() is checked first, so a negative index is never cast to a size_t.
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return *rows_[static_cast<size_t>(index)];
}

int TELSFormSpecList::IndexOfTag(std::string_view tag) const {
    if (indexStale_) {
        // Rebuilt whole (rows may have been defined after they were added); keeps the
        // first row of each tag.
        indexByTag_.clear();
        for (int i = 0; i < Count(); ++i)
            indexByTag_.try_emplace(rows_[static_cast<size_t>(i)]->Tag, i);
        indexStale_ = false;
    }
    auto it = indexByTag_.find(tag);
    return it == indexByTag_.end() ? -1 : it->second;
}

TELSFormSpecDetail* TELSFormSpecList::FindTag(std::string_view tag) const {
    const int index = IndexOfTag(tag);
    return index < 0 ? nullptr : rows_[static_cast<size_t>(index)].get();
}

void TDJFormSpecList::DefineSpecs() {
    // Clearing first lets DefineSpecs run again without duplicating rows.
    Clear();
    // Tag, mandatory, type, max occurs, group, description, length, V edits, notes.
    Define("AWR", "Y", "TEXT", "", "", "Form type", "2", "V77 V133 V145", "");
    // An empty max occurs becomes 0, and an empty group leaves the row outside any repeating
    // group.
    Define("ABB", "Y", "INTEGER", "", "", "Year of return", "4", "V77 V133 V145", "");
    Define("AAE", "Y", "INTEGER", "", "", "Tax agent number", "8",
           "V21 V77 V85 V112A V112B V113 V1211", "");
    Define("EBN", "Y", "INTEGER", "", "", "Australian Business Number", "11", "V1200 V1204", "");
    Define("ECY", "Y", "INTEGER", "", "", "Australian Business Number - Division Part", "3", "V35",
           "N420");
    Define("IJP", "Y", "TEXT", "", "", "Scheme type", "4", "V35", "N419");
    Define("GMD", "Y", "TEXT", "", "", "Scheme Document Type", "4", "V35", "N309 N412");
    Define("IJI", "Y", "TEXT", "", "", "Scheme Document Sub Type", "3", "V35", "N309 N412");
    Define("IJO", "Y", "TEXT", "", "", "Claim application type", "4", "V35", "N418");
    Define("IJM", "Y", "DATE8", "", "", "Claim Period From Date", "8", "V1930", "");
    Define("IJN", "Y", "DATE8", "", "", "Claim Period To Date", "8", "V1930", "");
    // IJK and GLW share the group "IJK-GLW", each with a maximum of 20, matching the code and
    // quantity pairs that BuildELSLines emits.
    Define("IJK", "Y", "TEXT", "20", "IJK-GLW", "Category number", "4", "V35 V1936", "N416");
    Define("GLW", "Y", "INTEGER", "20", "IJK-GLW", "Quantity", "11", "", "");
    Define("FGO", "Y", "DATE8", "", "", "Date declaration made", "8", "V253", "");
    // This is the last of the fifteen rows; Define keeps them in this order.
    Define("FCT", "Y", "INTEGER", "", "", "Time taken to complete form (minutes)", "3", "V35",
           "N190");
}

}  // namespace tn
