// Form file objects: all data of one client's form as numbered text fields, the .FRM file,
// and what the ELS text builder needs.
//
//   TBaseFormFileObject   form-type-independent state and the ELS building operations
//   TFormFileObject       the value store, worksheet pages and the file format
//   TDJFormFileObject     the DJ form (DJFormFileObject.h)
//
// Field numbers 0..499 address Values; 500 and up address position n - 500 of CurrentPage.
// A position beyond the end of a list reads as empty text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formdata/ELSFormSpec.h"
#include "engine/formdata/FrmReader.h"
#include "engine/formdata/ValueList.h"

namespace tn {

class FrmWriter;

// One entry of a form type's specification lists: a name of at most 10 characters and the
// list, which the form object owns.
struct TELSSpecEntry {
    std::string Name;
    std::unique_ptr<TELSFormSpecList> Spec;
};
using TELSSpecArray = std::vector<TELSSpecEntry>;

class TBaseFormFileObject {
  public:
    std::string FileName;        // full path; set by the owner before Load/Save
    std::string HeaderRead;      // header found by the last Load
    std::string ExpectedHeader;  // header the form type declares (at most 100 characters)
    std::vector<std::string> ELSLines;
    TELSSpecArray ELSSpecs;
    std::string LastError;  // why the last Load or Save failed; empty after a success
    bool TestReturn = false;
    TELSFormSpecList* CurrentSpec = nullptr;

    TBaseFormFileObject() = default;
    virtual ~TBaseFormFileObject() = default;
    TBaseFormFileObject(const TBaseFormFileObject&) = delete;
    TBaseFormFileObject& operator=(const TBaseFormFileObject&) = delete;

    // Virtual operations in their slot order.
    virtual void ReadHeader() = 0;
    virtual void WriteHeader() = 0;
    virtual void SetTestReturn(bool flag) { TestReturn = flag; }
    virtual bool GetTestReturn() { return TestReturn; }
    // Called by Load when the header read differs from ExpectedHeader. Form types that
    // declare a header supply it; the default raises ETaxError.
    virtual void HeaderMismatch();
    virtual void PrepareELS() {}
    virtual void BuildELSLines() = 0;
    virtual void RegisterELSSpecs() = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;
    virtual void SetValue(int n, const std::string& text) = 0;
    virtual void SetChecked(int n) = 0;
    virtual void SetUnchecked(int n) = 0;
    virtual void SetCheckedEx(int n, bool flag) = 0;
    virtual std::string GetValue(int n) = 0;
    virtual bool IsChecked(int n) = 0;
    virtual void SelectPage(int worksheet, int page) = 0;
    virtual void DeletePage(int worksheet, int page) = 0;
    virtual void ListPageTitles(int worksheet, std::vector<std::string>& titles) = 0;
    virtual int PageCount(int worksheet) = 0;
    virtual void DeselectPage() = 0;
    virtual int SelectWorksheet(int worksheet) = 0;
    virtual TValueList& GetList(int n) = 0;
    virtual void SetList(int n, const std::vector<std::string>& texts) = 0;

    // ELS building, shared by every form type.
    // Rebuilds ELSLines: PrepareELS, empty ELSLines, SelectFirstELSSpec, BuildELSLines.
    void BuildELS();
    // Appends a named specification list (name cut to 10 characters); the object owns it.
    void AddELSSpec(const std::string& name, std::unique_ptr<TELSFormSpecList> spec);
    void SelectFirstELSSpec();
    void SelectELSSpec(const std::string& name);
    bool IsTagMandatory(const std::string& tag) const;
    bool IsTagInAssociatedGroup(const std::string& tag) const;
    // Adds "^" + tag + trimmed value when the value is not empty, or the tag is mandatory, or
    // it belongs to a repeating group; an "XXX" tag selects the schedule named by its value.
    void AddTag(const std::string& tag, const std::string& value);
};

class TFormFileObject : public TBaseFormFileObject {
  public:
    // A worksheet: page p at position p; absent pages are null.
    struct TWorksheet {
        std::vector<std::unique_ptr<TValueList>> Pages;
    };

    TValueList Values;
    std::vector<std::unique_ptr<TWorksheet>> Worksheets;  // absent worksheets are null
    TWorksheet* CurrentWorksheet = nullptr;
    TValueList* CurrentPage = nullptr;

    void ReadHeader() override;
    void WriteHeader() override;
    // Reads FileName. False with LastError "No filename selected" for an empty name; true for
    // a file that does not exist (the form stays empty). Errors: EInOutError for a path that
    // cannot be examined, something other than a regular file, a file that cannot be opened
    // (also one marked read-only) or ends inside a record ("Read beyond end of file"),
    // ETaxError for lists nested too deep, ERangeError for page records naming far more pages
    // than the file holds; the values read so far stay.
    bool Load() override;
    // Writes FileName atomically. False with LastError "No filename selected" for an empty
    // name. Errors (ERangeError for what the format cannot hold, EInOutError for the file)
    // leave the previous file and the object as they were. After a failed Load the object
    // holds only part of its file: saving it over that file (the same file under any name)
    // raises EInOutError; another file name may be saved.
    bool Save() override;
    // True when the last Load raised an error (the object holds what was read before it).
    bool LoadFailed() const { return !loadFailedFile_.empty(); }
    void SetValue(int n, const std::string& text) override;
    void SetChecked(int n) override { SetValue(n, "Y"); }
    void SetUnchecked(int n) override { SetValue(n, "N"); }
    void SetCheckedEx(int n, bool flag) override { SetValue(n, flag ? "Y" : "N"); }
    std::string GetValue(int n) override;
    bool IsChecked(int n) override { return GetValue(n) == "Y"; }
    void SelectPage(int worksheet, int page) override;
    void DeletePage(int worksheet, int page) override;
    void ListPageTitles(int worksheet, std::vector<std::string>& titles) override;
    int PageCount(int worksheet) override;
    void DeselectPage() override;
    int SelectWorksheet(int worksheet) override;
    TValueList& GetList(int n) override;
    void SetList(int n, const std::vector<std::string>& texts) override;

    // Reads the records of a whole form file held in memory into this object, as Load does
    // after opening the file (Values is not emptied first).
    void ReadFrom(std::string_view bytes);
    // The bytes Save would write (no file involved); raises what Save would raise.
    std::string Serialize();

  private:
    // The list and position that field n addresses (EWorksheetNotDefined, EListError).
    TValueList& Target(int n, int& position);
    int CurrentWorksheetNumber() const;

    // Counts the page places a page record adds; ERangeError beyond budget.
    size_t AddPagePlaces(const FrmReader::PageHeader& header, size_t places, size_t budget) const;

    // The file being read or written, only inside Load and Save (ReadHeader/WriteHeader).
    FrmReader* reader_ = nullptr;
    // The file name of a Load that failed, empty after a successful one.
    std::string loadFailedFile_;
    FrmWriter* writer_ = nullptr;
};

}  // namespace tn
