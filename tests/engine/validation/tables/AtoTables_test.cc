/*
 * Tests the shared lookup tables F05, F06, F08, F09, F10 and F11. Each accessor hands out a table
 * whose IsValid checks a key and value pair, whose IndexOf finds a key's position, whose ValuesOf
 * copies a key's items, and whose Items and Count expose entries in load order. The cases show
 * that IsValid compares keys exactly, while IndexOf and ValuesOf ignore letter case. F05's table
 * keeps just those rows of F05Rows that have a value specification. The last tests check that each
 * accessor returns one object built like a fresh table, and that two threads can query the tables
 * at once.
 */
#include "engine/validation/tables/AtoTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

namespace tn {
namespace {

using Texts = std::vector<std::string>;

// One IsValid probe: the key, the value, and the answer the table must give.
struct Lookup {
    std::string_view key;
    std::string_view value;
    bool valid;
};

// Takes the TItemDetailList base, so any of the derived tables can be passed. The value is printed
// in brackets on a mismatch, so that spaces such as the one in "CAT1 " can be seen.
void ExpectIsValid(const TItemDetailList& table, std::initializer_list<Lookup> cases) {
    for (const Lookup& c : cases)
        EXPECT_EQ(table.IsValid(c.key, c.value), c.valid) << c.key << " / [" << c.value << ']';
}

// Listed codes must match exactly, so letter case and a trailing space make a value fail. The key
// is also exact here: "ijk" fails, although ValuesOf accepts it.
TEST(F05ValidValues, ClaimCategoryCodesAreExactInKeyAndValue) {
    ExpectIsValid(F05Table(), {
                                  {"IJK", "CAT1", true},
                                  {"IJK", "CAT8", true},
                                  {"IJK", "AB03", true},
                                  {"IJK", "CAT7", false},
                                  {"IJK", "cat1", false},
                                  {"IJK", "CAT1 ", false},
                                  {"ijk", "CAT1", false},
                              });
}

// These keys use integer ranges. ECY rejects "1" and "1000" but accepts "001" and "999", and AGK
// rejects "3" while accepting "03", which is the width rule for a zero-padded lower bound. FCT
// takes both "30" and "030" but not "1.5".
TEST(F05ValidValues, RangesOfTheDjForm) {
    ExpectIsValid(F05Table(),
                  {
                      {"ECY", "001", true},   {"ECY", "999", true},  {"ECY", "1", false},
                      {"ECY", "1000", false}, {"ECY", "0", false},   {"FCT", "30", true},
                      {"FCT", "030", true},   {"FCT", "999", true},  {"FCT", "0", false},
                      {"FCT", "1.5", false},  {"AGK", "02", false},  {"AGK", "03", true},
                      {"AGK", "3", false},    {"AAL", "05", true},   {"AAL", "5", false},
                      {"APD", "0200", true},  {"APD", "200", false}, {"ANM", "100", true},
                      {"GRX", "8", false},
                  });
}

// ValuesOf finds the key without regard to case and replaces the output vector with the key's
// items in specification order. The same vector is reused across the three calls.
TEST(F05ValidValues, ValuesOfIgnoresKeyCaseAndGivesTableOrder) {
    Texts codes;
    ASSERT_TRUE(F05Table().ValuesOf("ijk", codes));
    EXPECT_EQ(codes, (Texts{"CAT1", "CAT2", "CAT3", "CAT4", "CAT5", "CAT6", "CAT8", "AB01", "AB02",
                            "AB03"}));
    ASSERT_TRUE(F05Table().ValuesOf("Xxx", codes));
    // This is an ASSERT because the front and back checks below would read an empty vector if the
    // count were wrong.
    ASSERT_EQ(codes.size(), 33u);
    EXPECT_EQ(codes.front(), "A");
    EXPECT_EQ(codes.back(), "S");
    ASSERT_TRUE(F05Table().ValuesOf("AJX", codes));
    EXPECT_EQ(codes, (Texts{"NSW", "VIC", "ACT", "QLD", "TAS", "SA", "WA", "NT"}));
}

// F05Rows is the raw source behind the F05 table. Its keys must be strictly ascending under
// string_view comparison, which also proves that no key appears twice.
TEST(F05ValidValues, RowsListEveryKeyOnceInTableOrder) {
    const std::span<const TTableRow> rows = F05Rows();
    ASSERT_EQ(rows.size(), 324u);
    EXPECT_STREQ(rows.front().Key, "AAL");
    EXPECT_STREQ(rows.back().Key, "XXX");
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(std::string_view(rows[i - 1].Key), rows[i].Key) << "row " << i;
}

// Walks the raw rows beside the table. Each row with a non-null ValueSpec must be the next table
// entry, with the same key and specification. Each row without one must be absent: IndexOf gives
// -1, ValuesOf fails, and IsValid fails even for an empty value.
TEST(F05ValidValues, HoldsExactlyTheRowsWhoseValuesAreKnown) {
    const TF05ValidValuesList& table = F05Table();
    int known = 0;
    for (const TTableRow& row : F05Rows()) {
        if (row.ValueSpec == nullptr) {
            EXPECT_EQ(table.IndexOf(row.Key), -1) << row.Key;
            Texts values;
            EXPECT_FALSE(table.ValuesOf(row.Key, values)) << row.Key;
            EXPECT_FALSE(table.IsValid(row.Key, "")) << row.Key;
            continue;
        }
        // This stops the test before Items(known) runs past the end, which would throw EListError.
        ASSERT_LT(known, table.Count());
        EXPECT_EQ(table.Items(known).Key(), row.Key);
        EXPECT_EQ(table.Items(known).ValueSpec(), row.ValueSpec);
        EXPECT_EQ(table.IndexOf(row.Key), known) << row.Key;
        ++known;
    }
    // After the walk, an equal count means the table has no entries beyond the known rows.
    EXPECT_EQ(table.Count(), known);

    // The DJ form's coded tags and the schedules' tags are all known.
    for (std::string_view tag : {"ECY", "IJP", "GMD", "IJI", "IJO", "IJK", "FCT", "XXX", "GRW",
                                 "GRX", "GRY", "GSL", "GSS", "FEG", "FEJ", "FEM"})
        EXPECT_GE(table.IndexOf(tag), 0) << tag;
    // Entries are per key, so FEM rejects "OBC" while FEJ accepts it.
    ExpectIsValid(table, {{"IJP", "PSO", true},
                          {"GMD", "CLAP", true},
                          {"IJI", "STD", true},
                          {"IJO", "CLM", true},
                          {"GSS", "L", true},
                          {"FEM", "OBC", false},
                          {"FEJ", "OBC", true}});
}

// F06 is keyed by an exact form type, in upper case only. Single values need their exact writing,
// so TR accepts "08" but not "8". Index 30 holds YY, the 31st and last entry.
TEST(F06ValidReturns, FormTypesAndYears) {
    const TF06ValidReturnsList& table = F06Table();
    EXPECT_EQ(table.Count(), 31);
    ExpectIsValid(table, {
                             {"DJ", "2008", true},
                             {"DJ", "2004", true},
                             {"DJ", "2003", false},
                             {"DJ", "2009", false},
                             {"dj", "2008", false},
                             {"AI", "1998", true},
                             {"AI", "2003", true},
                             {"AI", "1997", false},
                             {"CR", "2008", false},
                             {"TR", "08", true},
                             {"TR", "8", false},
                             {"CP", "01", true},
                             {"YY", "2005", true},
                             {"YY", "2004", false},
                         });
    EXPECT_EQ(table.Items(0).ValueSpec(), "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008");
    EXPECT_EQ(table.Items(30).Key(), "YY");
}

// F08 finds titles regardless of case, but spacing and punctuation must match. For example, "Air
// Cdre" finds "AIR CDRE", while "AIRCDRE", a doubled space, or a trailing dot all give -1.
// ValueSpec holds the spelled-out form of the title.
TEST(F08Titles, TitlesAreFoundWithoutRegardToCase) {
    const TF08TitleList& table = F08Table();
    EXPECT_EQ(table.Count(), 117);
    EXPECT_EQ(table.Items(0).Key(), "2LT");
    EXPECT_EQ(table.Items(116).Key(), "WO2");
    EXPECT_GE(table.IndexOf("capt"), 0);
    EXPECT_EQ(table.Items(table.IndexOf("capt")).Key(), "CAPT");
    EXPECT_EQ(table.Items(table.IndexOf("Air Cdre")).Key(), "AIR CDRE");
    EXPECT_EQ(table.IndexOf("AIRCDRE"), -1);
    EXPECT_EQ(table.IndexOf("AIR  CDRE"), -1);
    EXPECT_GE(table.IndexOf("Rt Rev Bishop"), 0);
    EXPECT_EQ(table.IndexOf("MRS."), -1);

    EXPECT_EQ(table.Items(table.IndexOf("TF")).ValueSpec(), "Trustee for");
    EXPECT_EQ(table.Items(table.IndexOf("HRH")).ValueSpec(), "His/Her Royal Highness");
}

// F09 behaves like F08: "esq" finds the first entry, and an unknown suffix gives -1.
TEST(F09Suffixes, SuffixesAreFoundWithoutRegardToCase) {
    const TF09SuffixList& table = F09Table();
    EXPECT_EQ(table.Count(), 13);
    EXPECT_EQ(table.IndexOf("esq"), 0);
    EXPECT_GE(table.IndexOf("Jnr"), 0);
    EXPECT_EQ(table.IndexOf("V"), -1);
    EXPECT_EQ(table.Items(table.IndexOf("QC")).ValueSpec(), "Queens Council");
}

// F10 is keyed by exact city name, with gateway codes as values. A leading space, as in " WAY",
// fails because values are not trimmed.
TEST(F10Gateways, CodesOfEachCity) {
    const TF10GatewaysList& table = F10Table();
    EXPECT_EQ(table.Count(), 4);
    ExpectIsValid(table, {
                             {"MELBOURNE", "MEL", true},
                             {"MELBOURNE", "SYD", false},
                             {"SYDNEY", "WOL", true},
                             {"BRISBANE", "UMG", true},
                             {"WAYMOUTH", "NOR", true},
                             {"WAYMOUTH", "WAY", true},
                             {"WAYMOUTH", " WAY", false},
                             {"UNKNOWN", "MEL", false},
                             {"melbourne", "MEL", false},
                         });
}

// F11 has no DJ entry, so every DJ value fails, the empty one included, and IndexOf gives -1.
TEST(F11Schedules, SchedulesOfEachReturnType) {
    const TF11SchedulesList& table = F11Table();
    EXPECT_EQ(table.Count(), 17);
    ExpectIsValid(table, {
                             {"AI", "FS", true},
                             {"CP", "Z", true},
                             {"CP", "A", false},
                             {"TR", "BH", true},
                             {"EC", "BZ", true},
                             {"ET", "BG", true},
                             {"DJ", "A", false},
                             {"DJ", "", false},
                         });
    EXPECT_EQ(table.IndexOf("DJ"), -1);
}

// Each accessor returns the same object on every call. A default-constructed table must load the
// same entries itself.
TEST(SharedTables, AreBuiltOnceAndMatchAFreshTable) {
    EXPECT_EQ(&F05Table(), &F05Table());
    const TF05ValidValuesList fresh;
    ASSERT_EQ(fresh.Count(), F05Table().Count());
    for (int i = 0; i < fresh.Count(); ++i)
        EXPECT_EQ(fresh.Items(i).Key(), F05Table().Items(i).Key());

    // The other tables are compared by count only.
    EXPECT_EQ(TF06ValidReturnsList().Count(), F06Table().Count());
    EXPECT_EQ(TF08TitleList().Count(), F08Table().Count());
    EXPECT_EQ(TF09SuffixList().Count(), F09Table().Count());
    EXPECT_EQ(TF10GatewaysList().Count(), F10Table().Count());
    EXPECT_EQ(TF11SchedulesList().Count(), F11Table().Count());
}

// Two threads repeat the same F05 and F08 lookups at the same time, and each answer must stay the
// same.
TEST(SharedTables, CanBeReadFromSeveralThreads) {
    auto lookups = [] {
        for (int i = 0; i < 200; ++i) {
            EXPECT_TRUE(F05Table().IsValid("FCT", "030"));
            EXPECT_GE(F08Table().IndexOf("capt"), 0);
        }
    };
    std::thread a(lookups), b(lookups);
    a.join();
    b.join();
}

}  // namespace
}  // namespace tn
