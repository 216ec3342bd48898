// The FoxPro table reader: the real fixtures found key by key through their tags, deep
// trees of our own, exact seeks, and damaged or missing files giving errors.
#include "app/output/Dbf/FoxProTable.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TableBuilderHelpers.h"
#include "app/output/Dbf/DbfError.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

using namespace dbf;

// Each fixture table: its tags with their key expressions, as the fixtures' README lists.
struct FixtureCase {
    // The table's base name, its expected record count, and each tag's name paired with its key
    // expression.
    const char* table;
    uint32_t records;
    std::vector<std::pair<const char*, const char*>> tags;
};

class FoxProFixture : public ::testing::TestWithParam<FixtureCase> {};

// Each fixture is read through the table reader and through its index directly. The tag list must
// match, each tag's entries must cover every record in non-decreasing key order, and each record's
// field text must seek back to a record holding that value.
TEST_P(FoxProFixture, EveryRecordIsFoundThroughEveryTag) {
    const std::string folder = FoxProFixtures();
    if (folder.empty()) GTEST_SKIP() << "shared/fixtures/foxpro not found";
    const FixtureCase& c = GetParam();
    TFoxProTable table;
    table.Open(folder, std::string(c.table) + ".DBF");  // stored as .dbf: found without case
    ASSERT_EQ(table.Table().RecordCount(), c.records);
    // The index file is located without regard to case, as the table was.
    const TCdxIndex index =
        TCdxIndex::Open(FindFileNoCase(folder, std::string(c.table) + ".cdx"));
    ASSERT_EQ(index.Tags().size(), c.tags.size());
    for (const auto& [tagName, expression] : c.tags) {
        const TCdxTag* tag = index.FindTag(tagName);
        ASSERT_NE(tag, nullptr) << tagName;
        EXPECT_EQ(tag->KeyExpression, expression);
        table.SetIndexTag(tagName);
        // The expression names the field whose values are the keys; that field's type picks the
        // filler passed to Entries: a space for character fields and a zero byte otherwise, the
        // same fillers the test builder trims.
        const auto parsed = ParseKeyExpression(expression);
        const TDbfField* field = table.Table().FindField(parsed->FieldName);
        ASSERT_NE(field, nullptr) << expression;
        // The index lists every record once, in key order.
        const std::vector<TCdxEntry> entries = index.Entries(*tag, field->Type == 'C' ? ' ' : '\0');
        ASSERT_EQ(entries.size(), c.records) << tagName;
        // Equal neighbours are allowed, since a tag may hold duplicate keys.
        for (size_t i = 1; i < entries.size(); ++i) EXPECT_LE(entries[i - 1].Key, entries[i].Key);
        for (uint32_t r = 1; r <= c.records; ++r) {
            const std::string value = table.Table().FieldAsText(r, *field);
            ASSERT_TRUE(table.Seek(value)) << tagName << " record " << r << " value " << value;
            // Duplicates find the first record of that key, which holds the same value.
            EXPECT_EQ(table.FieldAsText(parsed->FieldName), value);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FoxProFixture,
    ::testing::Values(
        FixtureCase{"contacts", 5, {{"CONTACT_ID", "contact_id"}, {"TYPE_ID", "contact_type_id"}}},
        FixtureCase{"calls", 16, {{"CALL_ID", "call_id"}, {"CONTACT_ID", "contact_id"}}},
        FixtureCase{"setup", 3, {{"KEY_NAME", "key_name"}}},
        FixtureCase{"types", 2, {{"TYPE_ID", "contact_type_id"}}}));

// Exact seeks on a character tag and an integer tag; reopening the same object switches tables.
TEST(FoxProFixtureFields, TextOfCharacterIntegerAndDateFields) {
    const std::string folder = FoxProFixtures();
    if (folder.empty()) GTEST_SKIP() << "shared/fixtures/foxpro not found";
    TFoxProTable table;
    table.Open(folder, "setup.dbf");
    // The tag is listed as KEY_NAME, so tag names match without regard to case.
    table.SetIndexTag("key_name");
    ASSERT_TRUE(table.Seek("CONTACTS"));
    EXPECT_EQ(table.FieldAsText("KEY_NAME"), "CONTACTS");
    EXPECT_FALSE(table.Seek("CONTACT"));  // exact: a prefix is not the key
    EXPECT_FALSE(table.Seek("contacts"));  // the tag is not upper-cased
    table.Open(folder, "contacts.dbf");
    table.SetIndexTag("CONTACT_ID");
    // An integer key is sought by its decimal text; a value with no record, or one that is not a
    // number, is simply a miss.
    ASSERT_TRUE(table.Seek("3"));
    EXPECT_EQ(table.FieldAsText("contact_id"), "3");
    EXPECT_EQ(table.FieldAsText("BIRTHDATE").size(), 8u);
    EXPECT_FALSE(table.Seek("6"));
    EXPECT_FALSE(table.Seek("three"));
}

// A table of jobs with small nodes, so that 200 keys make a tree three levels deep.
TableSpec Jobs(int count) {
    TableSpec spec;
    spec.Fields = {{"REF_KEY", 'C', 12}, {"PRODUCT_ID", 'C', 6}, {"SEQ", 'I', 4}};
    for (int i = 0; i < count; ++i)
        spec.Records.push_back({"J" + std::to_string(1000 + 3 * i), i % 5 ? "TAX" : "rnt",
                                std::to_string(i * 7 - 300)});
    // Each tag gives its name, key expression and keyed field; UREF keys the same field
    // upper-cased.
    spec.Tags = {{"REF_KEY", "ref_key", "REF_KEY"}, {"SEQ", "seq", "SEQ"},
                 {"UREF", "UPPER(ref_key)", "REF_KEY"}};
    spec.KeysPerLeaf = 5;
    spec.KeysPerInterior = 4;
    return spec;
}

class BuiltTable : public ::testing::Test {
  protected:
    void Write(const TableSpec& spec) { WriteTable(dir.Path().string(), "JOBS", spec); }
    TempDir dir;
    TFoxProTable table;
};

// Every key is sought through both tags, and both fields of the found record are checked; field
// names match without regard to case, as seq shows.
TEST_F(BuiltTable, DeepTreeFindsEveryKeyAndNoOther) {
    Write(Jobs(200));
    table.Open(dir.Path().string(), "JOBS.DBF");
    for (const char* tag : {"REF_KEY", "SEQ"}) {
        table.SetIndexTag(tag);
        for (int i = 0; i < 200; ++i) {
            const std::string ref = "J" + std::to_string(1000 + 3 * i);
            const std::string seq = std::to_string(i * 7 - 300);
            ASSERT_TRUE(table.Seek(std::string(tag) == "SEQ" ? seq : ref)) << tag << " " << i;
            EXPECT_EQ(table.FieldAsText("REF_KEY"), ref);
            EXPECT_EQ(table.FieldAsText("seq"), seq);
        }
    }
    table.SetIndexTag("REF_KEY");
    // J1001 falls between J1000 and J1003, J0999 lies below the first key and J9999 above the
    // last, J1597; the last two carry extra text or exceed the 12-byte field.
    for (const char* absent : {"J1001", "J0999", "J9999", "A", "", "J1000 x", "J10000000000000"})
        EXPECT_FALSE(table.Seek(absent)) << absent;
    EXPECT_THROW(table.FieldAsText("REF_KEY"), EDbfError);  // no current record after a miss
    table.SetIndexTag("SEQ");
    // SEQ keys run from -300 to 199 * 7 - 300 = 1093, so -301 and 1094 lie just outside;
    // 99999999999 does not fit a 4-byte integer.
    for (const char* absent : {"-301", "1094", "abc", "", "99999999999"})
        EXPECT_FALSE(table.Seek(absent)) << absent;
}

// The tag keys UPPER(ref_key), so the lower-case j1006 reaches record 3's J1006; the file name is
// given in lower case too.
TEST_F(BuiltTable, UpperCasedTagFindsAnyCase) {
    Write(Jobs(20));
    table.Open(dir.Path().string(), "jobs.dbf");
    table.SetIndexTag("uref");
    ASSERT_TRUE(table.Seek("j1006"));
    EXPECT_EQ(table.FieldAsText("REF_KEY"), "J1006");
}

// Records 1 to 5 hold keys 7, 5, 7, 7, 9, with the first and last deleted. Sorted into leaves of
// two, they give [5, 7], [7, 7] and [9], and a seek for 7 passes the deleted record 1 to land on
// record 3, client C.
TEST_F(BuiltTable, DuplicatesGiveTheFirstRecordNotDeleted) {
    TableSpec spec;
    spec.Fields = {{"REF_KEY", 'C', 8}, {"CLIENT_ID", 'C', 8}};
    spec.Records = {{"7", "A"}, {"5", "B"}, {"7", "C"}, {"7", "D"}, {"9", "E"}};
    spec.Deleted = {true, false, false, false, true};
    spec.Tags = {{"REF_KEY", "REF_KEY", "REF_KEY"}};
    spec.KeysPerLeaf = 2;  // the duplicates run across leaves
    spec.KeysPerInterior = 2;
    Write(spec);
    table.Open(dir.Path().string(), "JOBS.DBF");
    table.SetIndexTag("REF_KEY");
    ASSERT_TRUE(table.Seek("7"));
    EXPECT_EQ(table.FieldAsText("CLIENT_ID"), "C");
    EXPECT_FALSE(table.Seek("9"));  // its only record is deleted
}

// Each case must throw EDbfError with the expected text in its message; returning without one is a
// failure.
TEST_F(BuiltTable, MissingPiecesGiveClearErrors) {
    Write(Jobs(3));
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* message;
    };
    const std::string folder = dir.Path().string();
    const Case cases[] = {
        {"table", [&] { table.Open(folder, "SHARED_JOBS.DBF"); }, "not found"},
        {"tag", [&] { table.Open(folder, "JOBS.DBF"); table.SetIndexTag("CLIENT"); },
         "Index tag \"CLIENT\" not found in \"JOBS.DBF\""},
        {"field", [&] { table.Open(folder, "JOBS.DBF"); table.SetIndexTag("REF_KEY");
                        // J1000 is the first key, so there is a current record, and the error
                        // comes from the unknown field.
                        table.Seek("J1000"); table.FieldAsText("CLIENT_ID"); },
         "Field \"CLIENT_ID\" not found in \"JOBS.DBF\""},
        {"index", [&] { std::filesystem::remove(dir.File("JOBS.CDX"));
                        // This case deletes the index file, so it stays last; the cases before it
                        // need JOBS.CDX.
                        table.Open(folder, "JOBS.DBF"); table.SetIndexTag("REF_KEY"); },
         "Index file \"JOBS.CDX\" of table \"JOBS.DBF\" not found"},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EDbfError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

// Damage done to a good table's bytes, and what the reader must say.
struct DamageCase {
    // inIndex picks whether the damage hits the index bytes or the table bytes. In the table, byte
    // 9 is the high byte of the header size and byte 32 + 16 is the first field's length.
    const char* name;
    bool inIndex;
    std::function<void(std::string&)> damage;
    const char* message;
};

void Put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

class DamagedTable : public ::testing::TestWithParam<DamageCase> {};

// A 60-record Jobs table is built in memory, and one file's bytes are damaged before writing. The
// test then opens the table, picks REF_KEY and seeks every key, so damage anywhere in the tree is
// reached.
TEST_P(DamagedTable, GivesAnErrorAndNeverHangs) {
    TempDir dir;
    const TableSpec spec = Jobs(60);
    std::string dbfBytes = BuildDbf(spec), cdxBytes = BuildCdx(spec);
    GetParam().damage(GetParam().inIndex ? cdxBytes : dbfBytes);
    WriteBytes(dir.File("JOBS.DBF"), dbfBytes);
    WriteBytes(dir.File("JOBS.CDX"), cdxBytes);
    TFoxProTable table;
    try {
        table.Open(dir.Path().string(), "JOBS.DBF");
        table.SetIndexTag("REF_KEY");
        // In the index cases the damage sits in the REF_KEY tree. 2560 + 512 * 11 + 8 is the
        // twelfth leaf's right pointer, aimed back at the first leaf. 2560 + 2 is the first leaf's
        // key count, and 2560 + 23 its descriptor length.
        for (int i = 0; i < 60; ++i) table.Seek("J" + std::to_string(1000 + 3 * i));
        ADD_FAILURE() << "no error";
    } catch (const EDbfError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// The tag directory sits at 1024, the first tag's header at 1536 and its tree from 2560 on:
// twelve leaves of five keys, then three interior nodes, then the root.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedTable,
    ::testing::Values(
        DamageCase{"TruncatedRecords", false, [](std::string& b) { b.resize(b.size() - 10); },
                   "truncated"},
        DamageCase{"HeaderBeyondFile", false, [](std::string& b) { b[9] = '\x7F'; },
                   "header size out of range"},
        DamageCase{"FieldOutsideRecord", false, [](std::string& b) { b[32 + 16] = '\xF0'; },
                   "lies outside the record"},
        DamageCase{"EmptyTable", false, [](std::string& b) { b.clear(); }, "shorter than its header"},
        DamageCase{"IndexCutShort", true, [](std::string& b) { b.resize(600); }, "shorter than its header"},
        DamageCase{"RootOutsideFile", true, [](std::string& b) { Put32(b, 1536, 0x7FFFFE00); },
                   "outside the file"},
        DamageCase{"LeafChainInACircle", true,
                   [](std::string& b) { Put32(b, 2560 + 512 * 11 + 8, 2560); }, "circle"},
        DamageCase{"ChildIsItsParent", true,
                   [](std::string& b) {
                       // Every child of the root points back at the root.
                       const uint32_t root = (static_cast<uint32_t>(b[1536]) & 0xFF) |
                                             (static_cast<uint32_t>(b[1537]) & 0xFF) << 8;
                       // The root's offset comes from the low two bytes of the tag header's root
                       // pointer at 1536.
                       for (int i = 0; i < 3; ++i) {
                           // Interior entries start 12 bytes in, and each takes 12 key bytes, 4
                           // record bytes and 4 child bytes, so entry i's child pointer sits at 12
                           // + 20i + 16.
                           const size_t at = root + 12 + static_cast<size_t>(i) * 20 + 16;
                           // Child pointers are written high byte first, as interior nodes store
                           // them.
                           for (int k = 0; k < 4; ++k)
                               b[at + k] = static_cast<char>((root >> (8 * (3 - k))) & 0xFF);
                       }
                   },
                   "deeper than any index"},
        DamageCase{"BadDescriptors", true, [](std::string& b) { b[2560 + 23] = 0; },
                   "bad key descriptors"},
        DamageCase{"KeysOverlapDescriptors", true,
                   [](std::string& b) { b[2560 + 2] = '\x90'; }, "overfull"},
        DamageCase{"TagHeaderOutside", true, [](std::string& b) {
                       // The directory's first key points at a header beyond the file.
                       b[1024 + 24] = '\xFF';
                       // Bytes 24 and 25 are the low bytes of the directory leaf's first
                       // descriptor, whose record part holds a tag header's offset.
                       b[1024 + 25] = '\x0F';
                   }, "damaged"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace tn::test
