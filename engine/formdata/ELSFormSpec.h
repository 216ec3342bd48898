// ELS field specification: one row per field a form (or schedule) sends in its ELS text,
// and the ordered list of a form's rows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/formdata/LookupKeys.h"

namespace tn {

// The ATO data types; the enumerator's value is the type's fixed code.
enum class TATODataType : int {
    Integer = 0,       // "INTEGER"
    NameText = 1,      // "NAME TEXT"
    AddressText = 2,   // "ADDRESS TEXT"
    RstdNameText = 3,  // "RSTD NAME TEXT"
    Text = 4,          // "TEXT"
    Question = 5,      // "QUESTION"
    Date8 = 6,         // "DATE8"
    FreeText = 7,      // "FREE TEXT"
    Dollar = 8,        // "$"
    DollarL = 9,       // "$/L"
    DollarC = 10,      // "$C"
    Time4 = 11,        // "TIME4"
    Dec2 = 12,         // "DEC2"
    Dec3 = 13,         // "DEC3"
    Dec4 = 14,         // "DEC4"
    Dec5 = 15,         // "DEC5"
};

// The name of a data type as written in a definition ("INTEGER" ... "DEC5").
std::string_view DataTypeName(TATODataType type);

class TELSFormSpecDetail {
  public:
    bool Mandatory = false;
    int MaxOccurs = 0;  // 0: once only; "M" in a definition gives 10000
    std::vector<std::string> VEdits;
    std::string Description;
    std::string Group;  // "FIRST-LAST" tags of a repeating group, else empty
    std::string Tag;
    TATODataType DataType = TATODataType::Integer;
    int Length = 0;  // 0: no length check
    std::vector<std::string> Notes;

    virtual ~TELSFormSpecDetail() = default;
    virtual void Clear();

    // Fills the row from the texts of a definition. Fails with ETaxError
    // "Unknown ATO data type <NAME>" for a data type name that is not one of the sixteen.
    void Define(std::string_view tag, std::string_view mandatory, std::string_view dataType,
                std::string_view maxOccurs, std::string_view group, std::string_view description,
                std::string_view length, std::string_view vedits, std::string_view notes);

    // The part of Group after its first "-" ("IJK-GLW" gives "GLW"); empty without a "-".
    std::string GroupEndTag() const;
};

// An ordered list of specification rows, which it owns. Subclasses supply their rows in
// DefineSpecs; call Init() (or construct through MakeSpecList) to build the list complete.
class TELSFormSpecList {
  public:
    TELSFormSpecList() = default;
    virtual ~TELSFormSpecList() = default;
    TELSFormSpecList(const TELSFormSpecList&) = delete;
    TELSFormSpecList& operator=(const TELSFormSpecList&) = delete;

    virtual void DefineSpecs() = 0;
    virtual void Clear();

    int Add(std::unique_ptr<TELSFormSpecDetail> row);
    TELSFormSpecDetail& NewDetail();
    // Shorthand for NewDetail().Define(...).
    TELSFormSpecDetail& Define(std::string_view tag, std::string_view mandatory,
                               std::string_view dataType, std::string_view maxOccurs,
                               std::string_view group, std::string_view description,
                               std::string_view length, std::string_view vedits,
                               std::string_view notes);

    int Count() const { return static_cast<int>(rows_.size()); }
    // REQUIRES 0 <= index < Count(), else EListError.
    TELSFormSpecDetail& Items(int index) const;
    // Exact (case-sensitive) tag comparison; -1 when absent.
    int IndexOfTag(std::string_view tag) const;
    TELSFormSpecDetail* FindTag(std::string_view tag) const;

  private:
    std::vector<std::unique_ptr<TELSFormSpecDetail>> rows_;
    // First row of each tag, kept current by Add: lookups by tag are hashed. A row's Tag is
    // read when it is added, so rows are defined before or right after they are added.
    mutable std::unordered_map<std::string, int, TKeyHash, std::equal_to<>> indexByTag_;
    mutable bool indexStale_ = false;
};

// Creates a list of type T and runs its DefineSpecs, as the list's constructor would.
template <class T>
std::unique_ptr<T> MakeSpecList() {
    auto list = std::make_unique<T>();
    list->DefineSpecs();
    return list;
}

// The DJ form's fifteen rows, AWR to FCT.
class TDJFormSpecList : public TELSFormSpecList {
  public:
    void DefineSpecs() override;
};

}  // namespace tn
