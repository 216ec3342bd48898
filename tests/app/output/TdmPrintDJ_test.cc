// The claim report's data holder: the claim-line feed, the values it places, and the report
// it builds from a form.
#include "app/output/TdmPrintDJ.h"

#include <gtest/gtest.h>

#include "ReportHelpers.h"

namespace tn::test {
namespace {

using report::TdmPrintDJ;

// claimList is the flat code, quantity list stored on the form; records are the expected Code
// display text and Quantity of each record the holder offers.
struct FeedCase {
    const char* name;
    std::vector<std::string> claimList;
    std::vector<std::pair<std::string, std::string>> records;  // Code text, Quantity
};

class ClaimFeed : public ::testing::TestWithParam<FeedCase> {};

TEST_P(ClaimFeed, OffersTheWholePairsOfTheClaimList) {
    TDJFormFileObject form;
    form.SetList(djfield::kClaimLines, GetParam().claimList);
    ClaimCategories categories;
    TdmPrintDJ data;
    data.SetForm(form);
    data.SetCategoryList(&categories);

    std::vector<std::pair<std::string, std::string>> records;
    // GetFieldAsText gives the code's display text from the category list, GetFieldValue the
    // quantity as stored.
    for (data.First(); !data.AtEnd(); data.MoveBy(1))
        records.emplace_back(data.GetFieldAsText("Code"), data.GetFieldValue("Quantity"));
    EXPECT_EQ(records, GetParam().records);
}

// An empty list still offers one "NO ITEMS" record with an empty quantity; an odd count drops the
// trailing code; an unknown code keeps its quantity but shows empty text.
INSTANTIATE_TEST_SUITE_P(
    Lists, ClaimFeed,
    ::testing::Values(
        FeedCase{"Empty", {}, {{"NO ITEMS", ""}}},
        FeedCase{"TwoLines",
                 {"CAT1", "1000", "AB03", "25.5"},
                 {{"CAT1 - Re-refined Base Oil", "1000"},
                  {"AB03 - Additional Benefit for FY 2008/09", "25.5"}}},
        FeedCase{"OddCountDropsTheLoneCode", {"CAT2", "7", "CAT3"},
                 {{"CAT2 - Other Re-refined Base Oils", "7"}}},
        FeedCase{"UnknownCodeHasEmptyText", {"CAT7", "12"}, {{"", "12"}}},
        FeedCase{"CodeMatchedWithoutRegardToCase", {"cat8", "3"},
                 {{"CAT8 - Eligible Oil for a Specified Use", "3"}}},
        FeedCase{"DescriptionKeepsItsTwoBlanks", {"CAT5", "1"},
                 {{"CAT5 - High Grade Industrial  Burner Oils", "1"}}},
        FeedCase{"StoredNoItemsStaysAsItIs", {"NO ITEMS", "x"}, {{"NO ITEMS", "x"}}},
        FeedCase{"QuantityUnchanged", {"CAT1", " 1,000.50 "}, {{"CAT1 - Re-refined Base Oil", " 1,000.50 "}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Field names ignore case; Code without a category list reads as empty text, and any other name
// raises EReportError naming it.
TEST(ClaimFeedFields, NamesCompareWithoutRegardToCaseAndOthersRaise) {
    TDJFormFileObject form;
    form.SetList(djfield::kClaimLines, {"CAT1", "10"});
    TdmPrintDJ data;
    data.SetForm(form);
    EXPECT_EQ(data.GetFieldAsText("QUANTITY"), "10");
    EXPECT_EQ(data.GetFieldAsText("code"), "");  // no category list set
    try {
        data.GetFieldAsText("Amount");
        FAIL() << "no error";
    } catch (const report::EReportError& e) {
        EXPECT_STREQ(e.what(), "Unknown field name \"Amount\"");
    }
}

TEST(ClaimFeedNavigation, FirstLastMoveAndBookmarks) {
    TDJFormFileObject form;
    // Three code, quantity pairs make three records.
    form.SetList(djfield::kClaimLines, {"CAT1", "1", "CAT2", "2", "CAT3", "3"});
    TdmPrintDJ data;
    data.SetForm(form);
    EXPECT_EQ(data.RecordCount(), 3);
    data.First();
    EXPECT_TRUE(data.AtStart());
    EXPECT_FALSE(data.AtEnd());
    // From the first record, MoveBy(2) lands on the third, quantity 3.
    data.MoveBy(2);
    EXPECT_FALSE(data.AtStart());
    EXPECT_EQ(data.GetFieldAsText("Quantity"), "3");
    const int mark = data.Bookmark();
    data.MoveBy(1);
    // Moving past the last record sets AtEnd.
    EXPECT_TRUE(data.AtEnd());
    data.Last();
    // Bookmarks are record indices from 0: the last of three is 2.
    EXPECT_EQ(data.Bookmark(), 2);
    data.First();
    // The bookmark taken on the third record returns there from the first.
    data.GotoBookmark(mark);
    EXPECT_EQ(data.GetFieldAsText("Quantity"), "3");
}

TEST(ClaimFeedCopy, TheHolderKeepsItsOwnCopyOfTheClaimLines) {
    TDJFormFileObject form;
    form.SetList(djfield::kClaimLines, {"CAT1", "1"});
    TdmPrintDJ data;
    data.SetForm(form);
    // SetForm copies the claim lines, so changing the form afterwards leaves the holder's one
    // record as it was.
    form.SetList(djfield::kClaimLines, {"CAT2", "2", "CAT3", "3"});
    EXPECT_EQ(data.RecordCount(), 1);
    EXPECT_EQ(data.GetFieldAsText("Quantity"), "1");
}

TEST(BeforePrint, FillsEveryValueFromItsFieldAsStored) {
    TDJFormFileObject form;
    FillCompleteClaim(form, 1);
    // Field 0 set to another year; the title still reads 2008.
    form.SetValue(0, "2011");  // a year field of the form's own has no say in the title
    // The ABN is taken as stored, irregular blanks included.
    form.SetValue(djfield::kAbn, " 51 824  753 556");
    TdmPrintDJ data;
    data.SetForm(form);
    data.SetFormIsValid(false);
    data.SetPrintedAt("01/02/2009 03:04:05");
    // Called after the setters, so that Values holds the form, the validity and the print time
    // given above.
    data.rptPrintDJBeforePrint();
    const report::TClaimReportValues& v = data.Values();
    EXPECT_EQ(v.Title, "Tax Norvik 2008 DJ Form - Product Stewardship Oil Scheme");
    EXPECT_EQ(v.TaxAgentNumber, "12345678");
    // The agent reference is filled from the tax agent number.
    EXPECT_EQ(v.AgentReference, "12345678");
    EXPECT_EQ(v.Abn, " 51 824  753 556");
    EXPECT_EQ(v.AbnDivision, "001");
    // Follows the form's claim-type field: left at the form's own value it gives CLM, emptied in
    // the next test it gives empty text.
    EXPECT_EQ(v.ApplicationTypeCode, "CLM");
    EXPECT_EQ(v.SchemeTypeCode, "PSO");
    EXPECT_EQ(v.DocumentTypeCode, "CLAP");
    EXPECT_EQ(v.DocumentSubTypeCode, "STD");
    EXPECT_EQ(v.PeriodFrom, "01/07/2007");
    EXPECT_EQ(v.PeriodTo, "30/06/2008");
    EXPECT_EQ(v.DeclarationDate, "15/08/2008");
    EXPECT_EQ(v.Minutes, "45");
    EXPECT_EQ(v.EntityName, "Acme Oil Recyclers Pty Ltd");
    EXPECT_EQ(v.ClientReference, "CLIENT-7");
    EXPECT_EQ(v.ContactName, "Jo Bloggs");
    EXPECT_EQ(v.PhoneArea, "02");
    EXPECT_EQ(v.PhoneNumber, "9876 5432");
    EXPECT_FALSE(v.FormIsValid);
    EXPECT_EQ(v.PrintedAt, "01/02/2009 03:04:05");
}

// Fields never set give empty text rather than an error.
TEST(BeforePrint, MissingFieldsPrintAsEmptyText) {
    TDJFormFileObject form;
    form.SetValue(djfield::kClaimType, "");
    TdmPrintDJ data;
    data.SetForm(form);
    data.rptPrintDJBeforePrint();
    EXPECT_EQ(data.Values().EntityName, "");
    EXPECT_EQ(data.Values().ApplicationTypeCode, "");
    EXPECT_EQ(data.Values().PhoneNumber, "");
}

TEST(FormatPrintTime, DayMonthYearAndTwentyFourHourTime) {
    // Only the layout is checked, dd/mm/yyyy hh:mm:ss in 19 characters, not the digits.
    const std::string text = report::FormatPrintTime(0);
    ASSERT_EQ(text.size(), 19u);
    EXPECT_EQ(text[2], '/');
    EXPECT_EQ(text[5], '/');
    EXPECT_EQ(text[13], ':');
}

}  // namespace
}  // namespace tn::test
