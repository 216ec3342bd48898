/*
 * Keeps one form's fields in memory, moves them to and from a form file, and builds ELS lines
 * through the selected specification list. Field numbers below 500 go to Values, and 500 and up go
 * to the page chosen by SelectPage, both through Target. Load reads the whole file and hands the
 * bytes to ReadFrom, which parses them with an FrmReader reachable through reader_ only for that
 * call. Save takes the bytes from Serialize, which fills an FrmWriter reachable through writer_,
 * and writes them atomically. A Load that throws records its file name, and Save then refuses that
 * file.
 */
#include "engine/formdata/FormFileObject.h"

#include <cstring>

#include "engine/formdata/AtomicFile.h"
#include "engine/formdata/FrmReader.h"
#include "engine/formdata/FrmWriter.h"
#include "engine/text/Errors.h"
#include "engine/text/StrProc.h"

namespace tn {
namespace {

// Field 503, for example, is position 3 of CurrentPage, and field 12 is position 12 of Values.
constexpr int kPageBase = 500;
// Names are cut to this length when added, so SelectELSSpec only matches names of at most 10
// characters.
constexpr size_t kSpecNameLength = 10;
// One byte is kept back, so ReadHeader reads at most 100 bytes.
constexpr size_t kHeaderBufferSize = 101;
// Page places a file may create: one full worksheet, plus 8 per byte of the file.
constexpr size_t kFreePagePlaces = 65536;
constexpr size_t kPagePlacesPerByte = 8;

const char kNoFileName[] = "No filename selected";
const char kNoPage[] = "Current worksheet page has not been initialised";

// Restores the "file open only inside Load/Save" state whatever happens.
template <class T>
class ScopedPointer {
  public:
    // The destructor sets the slot back to null even when an exception leaves the scope, so
    // reader_ and writer_ are non-null only during ReadFrom and Serialize.
    ScopedPointer(T*& slot, T* value) : slot_(slot) { slot_ = value; }
    ~ScopedPointer() { slot_ = nullptr; }
    ScopedPointer(const ScopedPointer&) = delete;
    ScopedPointer& operator=(const ScopedPointer&) = delete;

  private:
    T*& slot_;
};

}  // namespace

// ---- TBaseFormFileObject: ELS building ----

void TBaseFormFileObject::HeaderMismatch() {
    throw ETaxError("The form file's header \"" + HeaderRead + "\" is not the expected \"" +
                    ExpectedHeader + "\"");
}

// The list is emptied after PrepareELS and before the first spec is selected, so BuildELSLines
// always starts on a fresh list with the first spec.
void TBaseFormFileObject::BuildELS() {
    PrepareELS();
    ELSLines.clear();
    SelectFirstELSSpec();
    BuildELSLines();
}

void TBaseFormFileObject::AddELSSpec(const std::string& name,
                                     std::unique_ptr<TELSFormSpecList> spec) {
    // Duplicate names are kept, and SelectELSSpec picks the first match.
    ELSSpecs.push_back(TELSSpecEntry{name.substr(0, kSpecNameLength), std::move(spec)});
}

void TBaseFormFileObject::SelectFirstELSSpec() {
    // Raising here means BuildELSLines never runs without a selected spec.
    if (ELSSpecs.empty()) throw ETaxError("No ELS specs have been provided");
    CurrentSpec = ELSSpecs.front().Spec.get();
}

void TBaseFormFileObject::SelectELSSpec(const std::string& name) {
    for (const TELSSpecEntry& entry : ELSSpecs) {
        if (entry.Name == name) {
            CurrentSpec = entry.Spec.get();
            return;
        }
    }
    throw ETaxError("Unknown spec (" + name + ") passed to SelectELSSpec");
}

bool TBaseFormFileObject::IsTagMandatory(const std::string& tag) const {
    // "XXX" and "ZZZ" are decided without a spec lookup, so they are always emitted even with an
    // empty value.
    if (tag == "XXX" || tag == "ZZZ") return true;
    // A tag missing from the spec, or no spec being selected, raises ETaxError rather than
    // counting as optional.
    const TELSFormSpecDetail* row = CurrentSpec ? CurrentSpec->FindTag(tag) : nullptr;
    if (!row) throw ETaxError("Invalid ELS tag (" + tag + ") in IsTagMandatory");
    return row->Mandatory;
}

bool TBaseFormFileObject::IsTagInAssociatedGroup(const std::string& tag) const {
    const TELSFormSpecDetail* row = CurrentSpec ? CurrentSpec->FindTag(tag) : nullptr;
    if (!row) throw ETaxError("Invalid ELS tag (" + tag + ") in IsTagInAssociatedGroup");
    return !row->Group.empty();
}

void TBaseFormFileObject::AddTag(const std::string& tag, const std::string& value) {
    const std::string trimmed = Trim(value);
    // The spec switch happens before the check below, and an unknown name raises ETaxError from
    // SelectELSSpec.
    if (tag == "XXX") SelectELSSpec(trimmed);
    // The lookups run only for an empty value, so AddTag("ABC", " 12 ") adds "^ABC12" without
    // consulting the spec, while an empty value for a tag outside the spec raises.
    if (!trimmed.empty() || IsTagMandatory(tag) || IsTagInAssociatedGroup(tag))
        ELSLines.push_back("^" + tag + trimmed);
}

// ---- TFormFileObject: values ----

TValueList& TFormFileObject::Target(int n, int& position) {
    if (n >= kPageBase) {
        if (!CurrentPage) throw EWorksheetNotDefined(kNoPage);
        position = n - kPageBase;
        return *CurrentPage;
    }
    // Negative numbers raise a list index error instead of reaching the list.
    if (n < 0) ThrowListIndexError(n);
    position = n;
    return Values;
}

void TFormFileObject::SetValue(int n, const std::string& text) {
    int position = 0;
    TValueList& target = Target(n, position);
    target.Extend(position);
    TValueEntry& entry = target.Entry(position);
    // A position that already holds a list refuses text with ETaxError.
    if (entry.List) throw ETaxError("Invalid data type for tag " + std::to_string(position));
    entry.Text = text;
}

std::string TFormFileObject::GetValue(int n) {
    int position = 0;
    TValueList& target = Target(n, position);
    // Reading never grows the list: a position past its end gives empty text.
    return position < target.Count() ? target.Entry(position).Text : std::string();
}

TValueList& TFormFileObject::GetList(int n) {
    int position = 0;
    TValueList& target = Target(n, position);
    target.Extend(position);
    TValueEntry& entry = target.Entry(position);
    // A position holding text cannot become a list, but an empty-text position turns into one on
    // first use.
    if (!entry.Text.empty())
        throw EDataTypeException("Invalid data type for tag " + std::to_string(n));
    // The list is created once and the same list is returned on later calls.
    if (!entry.List) entry.List = std::make_unique<TValueList>();
    return *entry.List;
}

void TFormFileObject::SetList(int n, const std::vector<std::string>& texts) {
    // Going through GetList creates a missing entry and raises the same EDataTypeException for a
    // text entry.
    GetList(n).Assign(texts);
}

// ---- TFormFileObject: worksheets ----

int TFormFileObject::SelectWorksheet(int worksheet) {
    if (worksheet < 0) ThrowListIndexError(worksheet);
    // Selecting worksheet 3 on an empty vector makes four slots, and only slot 3 is filled, so
    // lower worksheets stay null.
    if (static_cast<size_t>(worksheet) >= Worksheets.size())
        Worksheets.resize(static_cast<size_t>(worksheet) + 1);
    auto& slot = Worksheets[static_cast<size_t>(worksheet)];
    if (!slot) slot = std::make_unique<TWorksheet>();
    CurrentWorksheet = slot.get();
    return worksheet;
}

void TFormFileObject::SelectPage(int worksheet, int page) {
    SelectWorksheet(worksheet);
    if (page < 0) ThrowListIndexError(page);
    auto& pages = CurrentWorksheet->Pages;
    if (static_cast<size_t>(page) >= pages.size()) pages.resize(static_cast<size_t>(page) + 1);
    auto& slot = pages[static_cast<size_t>(page)];
    if (!slot) slot = std::make_unique<TValueList>();
    CurrentPage = slot.get();
}

// Selects the worksheet first, creating it if absent, and then ignores a page number out of range.
void TFormFileObject::DeletePage(int worksheet, int page) {
    SelectWorksheet(worksheet);
    auto& pages = CurrentWorksheet->Pages;
    if (page < 0 || static_cast<size_t>(page) >= pages.size()) return;
    // Clearing the selection keeps CurrentPage from pointing at the page erased below.
    if (pages[static_cast<size_t>(page)].get() == CurrentPage) CurrentPage = nullptr;
    // Erasing shifts later pages down, so page p+1 becomes page p.
    pages.erase(pages.begin() + page);
}

// Counts null page slots too, creates the worksheet when absent, and leaves no worksheet selected.
int TFormFileObject::PageCount(int worksheet) {
    SelectWorksheet(worksheet);
    const int count = static_cast<int>(CurrentWorksheet->Pages.size());
    CurrentWorksheet = nullptr;
    return count;
}

void TFormFileObject::DeselectPage() {
    CurrentPage = nullptr;
    CurrentWorksheet = nullptr;
}

int TFormFileObject::CurrentWorksheetNumber() const {
    for (size_t w = 0; w < Worksheets.size(); ++w)
        if (Worksheets[w].get() == CurrentWorksheet) return static_cast<int>(w);
    return -1;
}

void TFormFileObject::ListPageTitles(int worksheet, std::vector<std::string>& titles) {
    titles.clear();
    // The selection is remembered by number, so it can be chosen again after the loop below moves
    // it.
    const int rememberedSheet = CurrentWorksheet ? CurrentWorksheetNumber() : -1;
    int rememberedPage = -1;
    if (rememberedSheet >= 0 && CurrentPage) {
        const auto& pages = CurrentWorksheet->Pages;
        for (size_t p = 0; p < pages.size(); ++p)
            if (pages[p].get() == CurrentPage) rememberedPage = static_cast<int>(p);
    }
    // Each page becomes CurrentPage in turn, so GetValue(kPageBase) reads its field 500 as the
    // title.
    SelectWorksheet(worksheet);
    for (const auto& page : CurrentWorksheet->Pages) {
        if (!page) throw EWorksheetNotDefined(kNoPage);
        CurrentPage = page.get();
        titles.push_back(GetValue(kPageBase));
    }
    DeselectPage();
    if (rememberedSheet < 0) return;
    // Only the worksheet is restored when no page was selected before.
    if (rememberedPage < 0)
        SelectWorksheet(rememberedSheet);
    else
        SelectPage(rememberedSheet, rememberedPage);
}

// ---- TFormFileObject: the file ----

void TFormFileObject::ReadHeader() {
    // An expected header "FRM1" reads exactly 4 bytes, and the text up to the first NUL is
    // compared.
    const size_t length = std::min(ExpectedHeader.size(), kHeaderBufferSize - 1);
    const std::string raw = length ? reader_->ReadRaw(length) : std::string();
    HeaderRead = raw.substr(0, raw.find('\0'));
    // HeaderMismatch is virtual, so a form type may accept a different header instead of raising.
    if (HeaderRead != ExpectedHeader) HeaderMismatch();
}

void TFormFileObject::WriteHeader() {
    // The header has no length word, and ReadHeader takes back exactly ExpectedHeader.size()
    // bytes.
    writer_->WriteRaw(ExpectedHeader);
}

bool TFormFileObject::Load() {
    LastError.clear();
    if (Trim(FileName).empty()) {
        LastError = kNoFileName;
        return false;
    }
    // Cleared only after the name check, so a call that returns false keeps the earlier failure.
    loadFailedFile_.clear();
    // ReadFrom appends, so Values is emptied here first.
    Values.Clear();
    try {
        // A missing file is a success, with an empty Values and no recorded failure.
        if (!RegularFileExists(FileName)) return true;
        if (IsMarkedReadOnly(FileName))
            throw EInOutError("File access denied: \"" + FileName + "\"");
        ReadFrom(ReadWholeFile(FileName));
    } catch (...) {
        // What was read stays in the object, but the file must not be replaced by it.
        loadFailedFile_ = FileName;
        throw;
    }
    return true;
}

void TFormFileObject::ReadFrom(std::string_view bytes) {
    FrmReader reader(bytes);
    ScopedPointer<FrmReader> open(reader_, &reader);
    // A page record of a few bytes may name page 65535 of any of 256 worksheets, and every
    // place before it is kept: the places a file may create are bounded by its size.
    const size_t pagePlaceBudget = kFreePagePlaces + kPagePlacesPerByte * bytes.size();
    size_t pagePlaces = 0;
    try {
        ReadHeader();
        while (!reader.AtEnd()) {
            // Main records are appended in file order, so the nth one becomes field n.
            if (!reader.AtPageRecord()) {
                Values.Append(reader.ReadRecord());
                continue;
            }
            // AtPageRecord has already checked these four bytes.
            reader.ReadRaw(4);  // the two page markers
            const FrmReader::PageHeader header = reader.ReadPageHeader();
            // The budget is checked before SelectPage creates any slots, so an oversized page
            // number fails before it allocates.
            pagePlaces = AddPagePlaces(header, pagePlaces, pagePlaceBudget);
            SelectPage(header.Worksheet, header.Page);
            // Emptying the page makes a repeated page record replace the earlier one instead of
            // adding to it.
            CurrentPage->Clear();
            for (int i = 0; i < header.Count; ++i) CurrentPage->Append(reader.ReadRecord());
            DeselectPage();
        }
    } catch (...) {
        // The selection is reset on failure too, so a partly read page is not left selected.
        DeselectPage();
        throw;
    }
}

std::string TFormFileObject::Serialize() {
    FrmWriter writer;
    ScopedPointer<FrmWriter> open(writer_, &writer);
    WriteHeader();
    // The field number goes along only to name the field in an error message.
    for (int n = 0; n < Values.Count(); ++n) writer.WriteMainRecord(Values.Entry(n), n);
    for (size_t w = 0; w < Worksheets.size(); ++w) {
        // Null worksheets and pages are skipped, and reading a later page record recreates the
        // gaps as null slots.
        if (!Worksheets[w]) continue;
        const auto& pages = Worksheets[w]->Pages;
        for (size_t p = 0; p < pages.size(); ++p) {
            if (pages[p])
                writer.WritePageRecord(static_cast<int>(w), static_cast<int>(p), *pages[p]);
        }
    }
    return writer.Take();
}

size_t TFormFileObject::AddPagePlaces(const FrmReader::PageHeader& header, size_t places,
                                      size_t budget) const {
    // The reader gives the worksheet as one byte and the page as one word, so both are at most 255
    // and 65535.
    const size_t worksheet = static_cast<size_t>(header.Worksheet);
    const size_t existing = worksheet < Worksheets.size() && Worksheets[worksheet]
                                ? Worksheets[worksheet]->Pages.size()
                                : 0;
    const size_t wanted = static_cast<size_t>(header.Page) + 1;
    // With 2 existing pages, a record for page 9 wants 10 and adds 8 places.
    if (wanted > existing) places += wanted - existing;
    if (places > budget)
        throw ERangeError("Form file \"" + FileName + "\" is damaged: its page records name " +
                          "more worksheet pages than the file can hold");
    return places;
}

bool TFormFileObject::Save() {
    LastError.clear();
    if (Trim(FileName).empty()) {
        LastError = kNoFileName;
        return false;
    }
    if (!loadFailedFile_.empty() &&
        (FileName == loadFailedFile_ || IsSameFile(FileName, loadFailedFile_)))
        throw EInOutError("The form file \"" + FileName +
                          "\" could not be read completely, so saving over it would lose what " +
                          "was not read. Save the form under another name.");
    // Serialize finishes before the file is touched, so a limit error leaves the old file in
    // place.
    WriteFileAtomically(FileName, Serialize());
    return true;
}

}  // namespace tn
