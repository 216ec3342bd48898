/*
 * Exercises the form file object through TDJFormFileObject: values and lists held by field number,
 * Save writing them as records, Load reading them back, and worksheet pages chosen with
 * SelectPage. The fixture binds each form to a file in a fresh temporary folder, and Reload builds
 * a second object on that file, so every round trip goes through the bytes. The record helpers
 * build exact bytes: a value record is a length word and its text, a list record starts with two
 * 0xEEEE words and an item count, and a page record starts with two 0xFFFF words.
 */
#include "engine/formdata/FormFileObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/formdata/DJFormFileObject.h"
#include "engine/text/Errors.h"
#include "FormFileRecordHelpers.h"
#include "support/TempDir.h"

namespace tn {
namespace {

using test::ReadBytes;
using test::ValueRecord;
using test::Word;
using test::WriteBytes;
namespace fs = std::filesystem;

class FormFile : public ::testing::Test {
  protected:
    // A DJ form object bound to a file in the fixture's folder.
    std::unique_ptr<TDJFormFileObject> Form(const std::string& name = "form.FRM") {
        auto form = std::make_unique<TDJFormFileObject>();
        form->FileName = dir_.File(name);
        return form;
    }
    std::unique_ptr<TDJFormFileObject> Reload(const std::string& name = "form.FRM") {
        auto form = Form(name);
        EXPECT_TRUE(form->Load());
        return form;
    }
    std::string Bytes(const std::string& name = "form.FRM") { return ReadBytes(dir_.File(name)); }
    void Write(const std::string& bytes, const std::string& name = "form.FRM") {
        WriteBytes(dir_.File(name), bytes);
    }

    test::TempDir dir_;
};

TEST_F(FormFile, MissingFileLoadsEmptyAndSaveCreatesIt) {
    auto form = Form();
    // A missing file is not an error: Load returns true and drops values set before it.
    form->SetValue(3, "kept until load");
    EXPECT_TRUE(form->Load());
    EXPECT_EQ(form->Values.Count(), 0);
    EXPECT_EQ(form->GetValue(8), "");  // the constructor's "CLM" is emptied too
    form->SetValue(1, "x");
    EXPECT_TRUE(form->Save());
    // Field 0 was never set but is still written as an empty record before field 1, because values
    // are stored by position.
    EXPECT_EQ(Bytes(), ValueRecord("") + ValueRecord("x"));
}

TEST_F(FormFile, NewDjFormSavesNineRecordsOf21Bytes) {
    auto form = Form();
    EXPECT_TRUE(form->Save());
    // The new form already holds CLM at field 8, so the file is eight empty records of one zero
    // word each (16 bytes) followed by 2 + 3 bytes for CLM, 21 bytes in all.
    EXPECT_EQ(Bytes(), std::string(16, '\0') + ValueRecord("CLM"));
}

TEST_F(FormFile, ClaimListRecordLayoutAndReadBack) {
    auto form = Form();
    // Filling fields 0 to 19 makes the list at field 20 the last record, so it can be checked as
    // the file's tail.
    for (int n = 0; n < 20; ++n) form->SetValue(n, n == 8 ? "CLM" : "");
    form->SetList(20, {"CAT1", "1000"});
    ASSERT_TRUE(form->Save());
    const std::string bytes = Bytes();
    // Two marker words, the count and one value record per item: 2 + 2 + 2 + 6 + 6 = 18 bytes.
    const std::string listRecord =
        Word(0xEEEE) + Word(0xEEEE) + Word(2) + ValueRecord("CAT1") + ValueRecord("1000");
    EXPECT_EQ(bytes.substr(bytes.size() - listRecord.size()), listRecord);

    auto back = Reload();
    ASSERT_EQ(back->Values.Count(), 21);
    EXPECT_EQ(back->GetValue(20), "");
    EXPECT_EQ(back->GetList(20).Texts(), (std::vector<std::string>{"CAT1", "1000"}));
    EXPECT_EQ(back->GetValue(8), "CLM");
}

TEST_F(FormFile, ValuesReadBackCutAtNulAndEmptyAsTwoZeroBytes) {
    auto form = Form();
    form->SetValue(0, std::string("ab\0cd", 5));
    form->SetValue(1, "");
    ASSERT_TRUE(form->Save());
    // The written record keeps all five bytes, embedded NUL included, and an empty text is a bare
    // zero word; only the reader cuts the text at the NUL.
    EXPECT_EQ(Bytes().substr(0, 9), Word(5) + std::string("ab\0cd", 5) + Word(0));
    auto back = Reload();
    EXPECT_EQ(back->GetValue(0), "ab");
    EXPECT_EQ(back->GetValue(1), "");
}

TEST_F(FormFile, SettingABeyondTheEndAppendsEmptyEntries) {
    auto form = Form();
    ASSERT_TRUE(form->Load());
    for (int n = 0; n <= 20; ++n) form->SetValue(n, "v");
    // Setting field 25 when 21 exist appends empty entries 21 to 24, so Count is 26.
    form->SetValue(25, "last");
    EXPECT_EQ(form->Values.Count(), 26);
    EXPECT_EQ(form->GetValue(23), "");
    ASSERT_TRUE(form->Save());
    auto back = Reload();
    EXPECT_EQ(back->Values.Count(), 26);
    EXPECT_EQ(back->GetValue(25), "last");
    // Field 400 past the end reads as empty, whereas field 500 with no page selected raises
    // EWorksheetNotDefined.
    EXPECT_EQ(back->GetValue(400), "");
}

TEST_F(FormFile, FieldNumberErrors) {
    auto form = Form();
    form->SetList(20, {"CAT1", "1"});
    form->SetValue(3, "12345678");
    try {
        // Once field 20 holds a list, writing text there is refused with a message naming the
        // field, and GetList on the text at field 3 is refused in turn.
        form->SetValue(20, "x");
        FAIL();
    } catch (const ETaxError& e) {
        EXPECT_STREQ(e.what(), "Invalid data type for tag 20");
    }
    EXPECT_THROW(form->GetList(3), EDataTypeException);
    EXPECT_THROW(form->GetValue(500), EWorksheetNotDefined);
    EXPECT_THROW(form->SetValue(600, "x"), EWorksheetNotDefined);
    // Negative field numbers raise EListError, unlike the large ones above.
    EXPECT_THROW(form->SetValue(-1, "x"), EListError);
    EXPECT_THROW(form->GetValue(-5), EListError);
}

TEST_F(FormFile, EmptyFileNameReportsFalseAndTouchesNothing) {
    // A name of only blanks and tabs counts as no name: both calls return false and set LastError
    // instead of throwing, and the constructor's values stay.
    for (const char* name : {"", "  \t "}) {
        TDJFormFileObject form;
        form.FileName = name;
        EXPECT_FALSE(form.Load());
        EXPECT_EQ(form.LastError, "No filename selected");
        EXPECT_EQ(form.GetValue(8), "CLM");
        EXPECT_FALSE(form.Save());
        EXPECT_EQ(form.LastError, "No filename selected");
    }
}

TEST_F(FormFile, TruncatedRecordFailsAndKeepsWhatWasRead) {
    const std::string good = ValueRecord("one") + ValueRecord("two");
    struct Case {
        const char* name;
        std::string tail;
    };
    // Each tail breaks off inside a different record kind, down to a page record cut one byte
    // after its marker words.
    const Case cases[] = {
        {"half a length word", std::string(1, '\x05')},
        {"text shorter than its length", Word(10) + "abc"},
        {"list without its count", Word(0xEEEE) + Word(0xEEEE)},
        {"list missing items", Word(0xEEEE) + Word(0xEEEE) + Word(3) + ValueRecord("a")},
        {"page header cut", Word(0xFFFF) + Word(0xFFFF) + "\x01"},
    };
    for (const Case& c : cases) {
        Write(good + c.tail);
        auto form = Form();
        try {
            form->Load();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EInOutError& e) {
            EXPECT_STREQ(e.what(), "Read beyond end of file") << c.name;
        }
        // The two whole records read before the damage stay loaded, and no page is left selected.
        EXPECT_EQ(form->Values.Texts(), (std::vector<std::string>{"one", "two"})) << c.name;
        EXPECT_EQ(form->CurrentPage, nullptr) << c.name;
    }
}

TEST_F(FormFile, DeeplyNestedListsAreRefusedNotRecursedInto) {
    std::string bytes;
    // Each 6-byte header opens a list of one item whose item is the next header, so the nesting is
    // 100000 deep.
    for (int i = 0; i < 100000; ++i) bytes += Word(0xEEEE) + Word(0xEEEE) + Word(1);
    Write(bytes);
    auto form = Form();
    EXPECT_THROW(form->Load(), ETaxError);
}

TEST_F(FormFile, NestedListsRoundTrip) {
    auto form = Form();
    TValueList& outer = form->GetList(5);
    outer.Add("a");
    outer.Add("");
    outer.Entry(1).List =
        std::make_unique<TValueList>(std::initializer_list<std::string>{"x", "y"});
    ASSERT_TRUE(form->Save());
    auto back = Reload();
    const TValueList& list = back->GetList(5);
    ASSERT_EQ(list.Count(), 2);
    ASSERT_TRUE(list.Entry(1).List);
    EXPECT_EQ(list.Entry(1).List->Texts(), (std::vector<std::string>{"x", "y"}));
}

TEST_F(FormFile, ReadOnlyFileFailsToLoadAndToSave) {
    Write(ValueRecord("a"));
    // With only read permission, Load and Save are both expected to raise EInOutError, and the
    // failed Save must leave the bytes as they were.
    fs::permissions(dir_.File("form.FRM"), fs::perms::owner_read | fs::perms::group_read);
    auto form = Form();
    EXPECT_THROW(form->Load(), EInOutError);
    form->SetValue(0, "b");
    EXPECT_THROW(form->Save(), EInOutError);
    EXPECT_EQ(Bytes(), ValueRecord("a"));
}

TEST_F(FormFile, SaveIntoMissingFolderFails) {
    auto form = Form("no/such/folder/form.FRM");
    EXPECT_THROW(form->Save(), EInOutError);
}

// Forms the file format cannot hold: Save raises before writing, and the previous file
// stays whole.
TEST_F(FormFile, UnwritableFormLeavesPreviousFileIntact) {
    struct Case {
        const char* name;
        std::function<void(TDJFormFileObject&)> spoil;
    };
    // The cases cross the format's limits: a length or count word holds at most 65535; a text of
    // 61164 + 2 = 61166 = 0xEEEE bytes starting EE EE would read back as list markers; a
    // 65535-byte text starting FF FF matches a page marker; and the worksheet must fit the page
    // record's one byte and the page its word.
    const Case cases[] = {
        {"text over 65535 bytes", [](auto& f) { f.SetValue(12, std::string(65536, 'a')); }},
        {"list of 65536 items",
         [](auto& f) { f.SetList(20, std::vector<std::string>(65536, "1")); }},
        {"61166 bytes starting EE EE",
         [](auto& f) { f.SetValue(13, "\xEE\xEE" + std::string(61164, 'x')); }},
        {"61166 bytes starting EE EE inside a list",
         [](auto& f) { f.SetList(20, {"\xEE\xEE" + std::string(61164, 'x')}); }},
        {"65535 bytes starting FF FF",
         [](auto& f) { f.SetValue(13, "\xFF\xFF" + std::string(65533, 'x')); }},
        {"worksheet 256", [](auto& f) { f.SelectPage(256, 0); }},
        {"page 65536", [](auto& f) { f.SelectPage(0, 65536); }},
    };
    for (const Case& c : cases) {
        auto form = Form();
        form->SetValue(3, "12345678");
        ASSERT_TRUE(form->Save());
        const std::string before = Bytes();
        c.spoil(*form);
        form->DeselectPage();
        EXPECT_THROW(form->Save(), ERangeError) << c.name;
        EXPECT_EQ(Bytes(), before) << c.name;
        // Counting every entry in the folder catches an extra file left by the failed Save,
        // whatever its name.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1)
            << c.name << ": a temporary file was left behind";
    }
}

TEST_F(FormFile, ShapesThatOnlyMatchAtTheirOwnLevelStillSave) {
    // 65535 bytes starting FF FF is only a page marker between main records; inside a list it
    // reads back as written.
    auto form = Form();
    const std::string text = "\xFF\xFF" + std::string(65533, 'x');
    form->SetList(20, {text});
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(Reload()->GetList(20).Strings(0), text);
}

TEST_F(FormFile, PagesSurviveLoadAndSave) {
    auto form = Form();
    form->SetValue(0, "main");
    form->SelectPage(1, 2);
    // On a selected page, fields from 500 up belong to that page, and ListPageTitles reads field
    // 500 as the page's title.
    form->SetValue(500, "title 1-2");
    form->SetValue(503, "d");
    form->GetList(504).Add("in page list");
    form->SelectPage(0, 0);
    form->SetValue(500, "title 0-0");
    form->DeselectPage();
    ASSERT_TRUE(form->Save());
    const std::string saved = Bytes();

    auto back = Reload();
    EXPECT_EQ(back->CurrentPage, nullptr);
    EXPECT_EQ(back->GetValue(0), "main");
    // Only page 2 of worksheet 1 was written, yet PageCount reports 3 places.
    EXPECT_EQ(back->PageCount(1), 3);
    back->SelectPage(1, 2);
    EXPECT_EQ(back->GetValue(500), "title 1-2");
    EXPECT_EQ(back->GetValue(503), "d");
    EXPECT_EQ(back->GetList(504).Texts(), std::vector<std::string>{"in page list"});
    back->DeselectPage();
    ASSERT_TRUE(back->Save());
    // Saving the reloaded form reproduces the first file byte for byte, page records included.
    EXPECT_EQ(Bytes(), saved);
}

TEST_F(FormFile, MainRecordsAfterAPageRecordStillAppendToValues) {
    // The page record names worksheet 2, page 1 and one record; "p" fills that page's field 500,
    // and "b" after it goes back to the main values.
    Write(ValueRecord("a") + Word(0xFFFF) + Word(0xFFFF) + std::string(1, '\x02') + Word(1) +
          Word(1) + ValueRecord("p") + ValueRecord("b"));
    auto form = Reload();
    EXPECT_EQ(form->Values.Texts(), (std::vector<std::string>{"a", "b"}));
    form->SelectPage(2, 1);
    EXPECT_EQ(form->GetValue(500), "p");
}

TEST_F(FormFile, WorksheetOperations) {
    auto form = Form();
    for (int p = 0; p < 3; ++p) {
        form->SelectPage(0, p);
        form->SetValue(500, "page " + std::to_string(p));
    }
    form->SelectPage(0, 1);
    std::vector<std::string> titles;
    form->ListPageTitles(0, titles);
    EXPECT_EQ(titles, (std::vector<std::string>{"page 0", "page 1", "page 2"}));
    EXPECT_EQ(form->GetValue(500), "page 1") << "the current page is restored";

    form->DeletePage(0, 1);  // the current page: none is current afterwards
    EXPECT_EQ(form->CurrentPage, nullptr);
    EXPECT_EQ(form->PageCount(0), 2);
    EXPECT_EQ(form->CurrentWorksheet, nullptr);
    form->DeletePage(0, 7);  // beyond the last place: nothing happens
    form->ListPageTitles(0, titles);
    EXPECT_EQ(titles, (std::vector<std::string>{"page 0", "page 2"}));

    form->SelectPage(1, 1);  // place 0 of worksheet 1 stays absent
    form->DeselectPage();
    // Place 0 of worksheet 1 is absent, and listing that worksheet's titles raises
    // EWorksheetNotDefined instead of skipping the gap.
    EXPECT_THROW(form->ListPageTitles(1, titles), EWorksheetNotDefined);
}

}  // namespace
}  // namespace tn
