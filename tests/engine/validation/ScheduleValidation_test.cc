// Schedules inside an ELS text: splitting, the schedule factory, the schedule validators'
// own checks and how their messages join the form's.
#include "engine/validation/ScheduleValidation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ElsTextHelpers.h"
#include "engine/formdata/TagItemList.h"
#include "engine/text/Errors.h"
#include "engine/validation/DJFormValidation.h"
#include "engine/validation/ScheduleSpecLists.h"

namespace tn {
namespace {

using namespace tn::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The valid DJ lines with the schedule lines placed before the closing ^ZZZ.
TLines DJWithSchedules(const TLines& schedules, TLines lines = ValidDJLines()) {
    // The schedule lines go before whatever the last line is, ^ZZZ for ValidDJLines; lines must
    // not be empty.
    lines.insert(lines.end() - 1, schedules.begin(), schedules.end());
    return lines;
}

// A Z schedule carrying an ABN, a division part, a name and the three role fields, enough that
// only V368 is reported for it.
const TLines kZ = {"^XXXZ", "^GSI51824753281", "^GSJ001", "^GSRAcme Pty Ltd",
                   "^GRWA", "^GRX1",           "^GRYA"};

TEST(ScheduleValidation, FactoryKnowsFourNamesInAnyCase) {
    // The factory's result is checked by its dynamic type; "l" and "bH" show that name case is
    // ignored.
    EXPECT_NE(dynamic_cast<TLScheduleValidation*>(CreateScheduleValidation("l").get()), nullptr);
    EXPECT_NE(dynamic_cast<TZScheduleValidation*>(CreateScheduleValidation("Z").get()), nullptr);
    EXPECT_NE(dynamic_cast<TBHScheduleValidation*>(CreateScheduleValidation("bH").get()), nullptr);
    EXPECT_NE(dynamic_cast<TAScheduleValidation*>(CreateScheduleValidation("A").get()), nullptr);
    try {
        CreateScheduleValidation("q ");
        ADD_FAILURE() << "no error";
    } catch (const EUnknownSchedule& e) {
        // The message gives the name upper-cased with its trailing space kept: "q " becomes "Q ".
        EXPECT_STREQ(e.what(), "Unknown schedule \"Q \" found in ELS file.");
    }
}

TEST(ScheduleValidation, UnknownScheduleInTextRaisesFromSetELS) {
    TDJFormValidation control;
    try {
        // The error comes from SetELS itself, since the split makes a validator for each XXX line.
        control.SetELS(DJWithSchedules({"^XXXQ", "^AEBtext"}));
        ADD_FAILURE() << "no error";
    } catch (const EUnknownSchedule& e) {
        EXPECT_STREQ(e.what(), "Unknown schedule \"Q\" found in ELS file.");
    }
}

TEST(ScheduleValidation, SplitsScheduleLinesFromTheForm) {
    TDJFormValidation control;
    // "more" has no caret, so it continues the AEB value and is joined with a space, giving "Notes
    // more"; the name "z" keeps its case.
    control.SetELS(DJWithSchedules({"^XXXz", "^GSJ001", "^XXXA", "^AEBNotes", "more"}));
    EXPECT_EQ(control.Lines(), ValidDJLines());  // the closing ^ZZZ belongs to the form
    ASSERT_EQ(control.Schedules().Count(), 2);
    TValidationControl& z = control.Schedules().Items(0);
    TValidationControl& a = control.Schedules().Items(1);
    EXPECT_THAT(z.Lines(), ElementsAre("^XXXz", "^GSJ001"));
    EXPECT_EQ(z.Parent(), &control);
    EXPECT_TRUE(z.IsSchedule());
    EXPECT_FALSE(control.IsSchedule());
    EXPECT_EQ(z.GetScheduleName(), "z");
    EXPECT_EQ(a.GetTagValue("AEB"), "Notes more");
    EXPECT_EQ(a.Tags().Items(0).Description, "Start of schedule information");
    EXPECT_THAT(control.GetScheduleNames(), ElementsAre("z", "A"));
    EXPECT_EQ(control.GetSchedulesByName("A").Count(), 1);
    // Unlike the factory, GetSchedulesByName does not ignore case, so "Z" finds nothing for a
    // schedule written "z".
    EXPECT_EQ(control.GetSchedulesByName("Z").Count(), 0);  // names compare exactly

    // A new text replaces the schedules.
    control.SetELS(ValidDJLines());
    // SetELS on a text without XXX lines leaves no schedules behind.
    EXPECT_EQ(control.Schedules().Count(), 0);
    EXPECT_THAT(control.GetScheduleNames(), IsEmpty());
}

TEST(ScheduleValidation, ValidatorsOfOneKindShareOneSpecification) {
    // A text may carry thousands of schedules: their specification is held once per kind,
    // and one controller's text never reaches another's through it.
    TDJFormValidation control;
    control.SetELS(DJWithSchedules({"^XXXZ", "^GSJ001", "^XXXZ", "^GSJ12", "^XXXA", "^AEBx"}));
    ASSERT_EQ(control.Schedules().Count(), 3);
    const TValidationControl& z1 = control.Schedules().Items(0);
    const TValidationControl& z2 = control.Schedules().Items(1);
    const TValidationControl& a = control.Schedules().Items(2);
    // Both Z schedules point at one spec object and the A schedule at another; a new DJ controller
    // shares the form spec too.
    EXPECT_EQ(&z1.Spec(), &z2.Spec());
    EXPECT_NE(&z1.Spec(), &a.Spec());
    EXPECT_EQ(&TDJFormValidation().Spec(), &control.Spec());
    // The values come from each controller's own lines, not the shared spec.
    EXPECT_EQ(z1.GetTagValue("GSJ"), "001");
    EXPECT_EQ(z2.GetTagValue("GSJ"), "12");
    EXPECT_EQ(z1.Spec().FindTag("GSJ")->Description, "Business Number - Division Part");
}

TEST(ScheduleValidation, ScheduleMayNotAddScheduleOrListNames) {
    TDJFormValidation control;
    control.SetELS(DJWithSchedules(kZ));
    TValidationControl& z = control.Schedules().Items(0);
    try {
        z.AddSchedule("L");
        ADD_FAILURE() << "no error";
    } catch (const ETaxError& e) {
        // AddSchedule on a schedule throws ETaxError, as GetScheduleNames does below.
        EXPECT_STREQ(e.what(), "Can not add a schedule to a schedule");
    }
    try {
        z.GetScheduleNames();
        ADD_FAILURE() << "no error";
    } catch (const ETaxError& e) {
        EXPECT_STREQ(e.what(), "GetScheduleNames may not be called from within a schedule");
    }
}

// The DJ form may carry no schedule (the schedules table has no entry for it), so every
// schedule of a DJ text reports V368 from its XXX row.
constexpr const char* kV368 = "V368 - Schedule type is not valid for this return form";

TEST(ScheduleValidation, CompleteScheduleUnderTheDJFormFailsOnlyTheSchedulesTable) {
    // ValidateDJ runs as a production return without stopping at the first error.
    const TRunResult result = ValidateDJ(DJWithSchedules(kZ));
    EXPECT_FALSE(result.Valid);
    EXPECT_THAT(result.Errors, ElementsAre(kV368));
}

TEST(ScheduleValidation, ScheduleMessagesFollowTheFormsOwn) {
    // The form lacks its declaration date; the Z schedule has a bad division part and the L
    // schedule none of its mandatory preference fields. Schedules never check the end tag.
    const TLines lines =
        DJWithSchedules({"^XXXZ", "^GSJ1a", "^XXXL"}, WithValue(ValidDJLines(), "FGO", ""));
    TDJFormValidation control;
    std::vector<std::string> raised;
    control.SetOnError([&](const std::string& code, const std::string&, const std::string& tag) {
        raised.push_back(code + " " + tag);
    });
    control.SetELS(lines);
    EXPECT_FALSE(control.Validate());
    // The form's own message comes first, then each schedule's in text order; within Z the GSJ
    // field check comes before V368 and the rules across fields follow it.
    EXPECT_THAT(
        control.Errors(),
        ElementsAre("V17 - Mandatory field not present or complete (Date declaration made)",
                    "V44 - Invalid integer field (Business Number - Division Part)\r", kV368,
                    "V1634 - ABN and TFN missing", "V1635A - Australian Business Number absent",
                    "V1636A - Name details required",
                    "V17 - Mandatory field not present or complete (Role/s to be updated)",
                    "V17 - Mandatory field not present or complete (Correspondence type/s "
                    "selected)",
                    "V17 - Mandatory field not present or complete (Correspondence to be "
                    "received by Agent/Client)",
                    kV368));
    // OnError hears 13 reports, but Errors lists 10. Repeats within Z, namely V1634 on GSI and
    // GSK, V1635A on GSI and GSJ and V1636A on GSN and GSR, are listed once, while V368 is listed
    // for each schedule.
    EXPECT_THAT(raised, ElementsAre("V17 FGO", "V44 GSJ", "V368 XXX", "V1634 GSI", "V1635A GSI",
                                    "V1635A GSJ", "V1634 GSK", "V1636A GSN", "V1636A GSR",
                                    "V17 GRW", "V17 GRX", "V17 GRY", "V368 XXX"));
}

TEST(ScheduleValidation, StopOnFirstErrorEndsAtTheFirstFailingSchedule) {
    // The form is valid here, so the Z schedule, with bad GSJ and GSL, is the first to fail.
    const TLines lines = DJWithSchedules({"^XXXZ", "^GSJ1a", "^GSL1b", "^XXXL"});
    TDJFormValidation control;
    control.SetELS(lines);
    // The flag is set after SetELS and still governs the schedules made by it.
    control.SetStopOnFirstError(true);
    EXPECT_FALSE(control.Validate());
    // The schedule itself runs to its end; the L schedule is not run.
    EXPECT_THAT(
        control.Errors(),
        ElementsAre("V44 - Invalid integer field (Business Number - Division Part)\r",
                    "V44 - Invalid integer field (Trailing Numeric/CAC)\r", kV368,
                    "V1634 - ABN and TFN missing", "V1635A - Australian Business Number absent",
                    "V1635B - Tax File Number Absent",
                    "V35 - Invalid code provided (Trailing Numeric/CAC)",
                    "V1636A - Name details required"));
}

TEST(ScheduleValidation, TestReturnReachesSchedulesWheneverSet) {
    // The V1211 and V1204 messages expected below show that these two values are test numbers.
    const TLines testNumbers =
        WithValue(WithValue(ValidDJLines(), "AAE", "00013000"), "EBN", "84111122223");
    const TLines lines =
        DJWithSchedules({"^XXXZ", "^GSI84111122223", "^GSRAcme Pty Ltd"}, testNumbers);

    TDJFormValidation before;  // set before the schedules exist
    before.SetTestReturn(true);
    // SetTestReturn comes before SetELS here, yet it still reaches the Z schedule that SetELS
    // creates, since only V368 is reported.
    before.SetELS(lines);
    before.Validate();
    EXPECT_THAT(before.Errors(), ElementsAre(kV368));

    TDJFormValidation after;  // set after
    after.SetELS(lines);
    after.SetTestReturn(true);
    after.Validate();
    EXPECT_THAT(after.Errors(), ElementsAre(kV368));

    after.SetTestReturn(false);
    EXPECT_FALSE(after.Validate());
    // With the flag cleared, the form reports V1211 and V1204, and Z reports V1204 for its GSI
    // after its V368.
    EXPECT_THAT(after.Errors(),
                ElementsAre("V1211 - Production returns cannot have test tax agent numbers",
                            "V1204 - Production returns cannot have test ABN's", kV368,
                            "V1204 - Production returns cannot have test ABN's"));
}

TEST(ScheduleValidation, NameGroupsOfZAndBH) {
    TZScheduleValidation z;
    // GetNameTags maps one name field to the other tags of its group; a member the group lacks is
    // an empty string, and L, which has no name group, throws.
    EXPECT_EQ(z.GetNameTags("GSQ").FamilyName, "GSN");
    EXPECT_EQ(z.GetNameTags("GSP").OtherGivenNames, "GSQ");
    EXPECT_EQ(z.GetNameTags("GSR").FirstName, "");
    TBHScheduleValidation bh;
    EXPECT_EQ(bh.GetNameTags("FDY").FirstName, "FEA");
    EXPECT_EQ(bh.GetAddressTags("FDY").Line1, "");
    TLScheduleValidation l;
    EXPECT_THROW(l.GetNameTags("GRW"), ETaxError);
}

TEST(ScheduleSpecLists, RowsAsDefined) {
    const auto l = MakeSpecList<TLScheduleSpecList>();
    const auto z = MakeSpecList<TZScheduleSpecList>();
    const auto bh = MakeSpecList<TBHScheduleSpecList>();
    const auto a = MakeSpecList<TAScheduleSpecList>();
    // These are the row counts of each schedule's spec list.
    EXPECT_EQ(l->Count(), 4);
    EXPECT_EQ(z->Count(), 15);
    EXPECT_EQ(bh->Count(), 15);
    EXPECT_EQ(a->Count(), 2);
    EXPECT_TRUE(l->FindTag("GRX")->Mandatory);
    EXPECT_FALSE(z->FindTag("GRX")->Mandatory);
    EXPECT_EQ(z->FindTag("GSR")->MaxOccurs, 2);
    // IJR may repeat up to 10000 times and closes its own group.
    EXPECT_EQ(bh->FindTag("IJR")->MaxOccurs, 10000);
    EXPECT_EQ(bh->FindTag("IJR")->GroupEndTag(), "IJR");
    EXPECT_EQ(bh->FindTag("FIJ")->DataType, TATODataType::Question);
    EXPECT_EQ(bh->FindTag("FEJ")->VEdits.size(), 12u);
    EXPECT_EQ(a->FindTag("AEB")->Length, 0);
    EXPECT_TRUE(a->FindTag("AEB")->Mandatory);
}

}  // namespace
}  // namespace tn
