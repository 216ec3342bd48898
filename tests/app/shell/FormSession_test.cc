/*
 * Tests TFormSession: loading a form file, building its validation, revalidating after edits,
 * saving, and the flags that decide whether closing asks to save. Each test works on a copy of the
 * sample form in a temporary directory, so saving never alters the sample. Open loads the form
 * before creating the validation, which reads the loaded form. It also checks the fixed texts from
 * ShellTexts.
 */
#include "app/shell/FormSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/ShellTexts.h"
#include "engine/choices/CategoryItemList.h"
#include "engine/text/Errors.h"
#include "support/TempDir.h"

namespace tn {
namespace {

// TN_SOURCE_DIR points into the source tree, so the sample is read from where it is checked in.
const std::string kSample = std::string(TN_SOURCE_DIR) + "/samples/jobs/1234.FRM";

class FormSessionTest : public ::testing::Test {
  protected:
    // Every copy is written to the same name, 77.FRM, in the test's own directory.
    std::string Copy(const std::string& bytes) {
        const std::string file = dir_.File("77.FRM");
        test::WriteBytes(file, bytes);
        return file;
    }
    void Open(const std::string& file) {
        session_.LoadForm(file);
        session_.CreateValidation();
    }

    test::TempDir dir_;
    TFormSession session_;
};

TEST_F(FormSessionTest, RevalidateFollowsTheForm) {
    Open(Copy(test::ReadBytes(kSample)));
    EXPECT_TRUE(session_.Revalidate());
    EXPECT_TRUE(session_.LastValid());
    // This ABN makes the form invalid. LastValid keeps the result of the most recent Revalidate.
    session_.Form()->SetValue(djfield::kAbn, "51 824 753 557");
    EXPECT_FALSE(session_.Revalidate());
    EXPECT_FALSE(session_.LastValid());
}

TEST_F(FormSessionTest, AValueCannotAddFieldsToTheLodgmentText) {
    Open(Copy(test::ReadBytes(kSample)));
    // Without the rule this would be a valid text: the injected ZZZ would end it early.
    session_.Form()->SetValue(djfield::kMinutes, "30^ZZZ");
    EXPECT_FALSE(session_.Revalidate());
    const auto& errors = session_.Validation()->Errors();
    ASSERT_FALSE(errors.empty());
    // rfind with position 0 tests for a prefix: the first error must be the "V9 - " one.
    EXPECT_EQ(errors.front().rfind("V9 - ", 0), 0u) << errors.front();
    // A CR LF line break inside a value is rejected by the same rule.
    session_.Form()->SetValue(djfield::kMinutes, "30\r\n^FCT1");
    EXPECT_FALSE(session_.Revalidate());
    EXPECT_EQ(session_.Validation()->Errors().front().rfind("V9 - ", 0), 0u);
}

TEST_F(FormSessionTest, RevalidateRemovesTheEventsAScreenLeft) {
    Open(Copy(test::ReadBytes(kSample)));
    int reported = 0;
    // The callback counts every error reported through it.
    session_.Validation()->SetOnError([&](const std::string&, const std::string&,
                                          const std::string&) { ++reported; });
    session_.Form()->SetValue(djfield::kAbn, "1");
    session_.Revalidate();
    // No call arrives even though the ABN "1" is invalid, so Revalidate has removed the callback
    // set above.
    EXPECT_EQ(reported, 0);
}

TEST_F(FormSessionTest, SaveWritesTheFileAndMarksTheRun) {
    const std::string file = dir_.File("new.FRM");
    Open(file);  // a missing file is an empty form
    EXPECT_FALSE(session_.LoadFailed());
    session_.Form()->SetValue(djfield::kMinutes, "12");
    EXPECT_FALSE(session_.SavedThisRun());
    EXPECT_EQ(session_.Save(), "");
    EXPECT_TRUE(session_.SavedThisRun());
    // A separate file object reads the saved bytes back from disk.
    TDJFormFileObject again;
    again.FileName = file;
    again.Load();
    EXPECT_EQ(again.GetValue(djfield::kMinutes), "12");
}

TEST_F(FormSessionTest, AFormThatFailedToLoadIsNotSavedOverItsFile) {
    std::string bytes = test::ReadBytes(kSample);
    // Cutting the last three bytes makes the file short, so LoadForm throws and marks the load as
    // failed.
    bytes.resize(bytes.size() - 3);
    const std::string file = Copy(bytes);
    EXPECT_THROW(session_.LoadForm(file), ETaxError);
    EXPECT_TRUE(session_.LoadFailed());
    EXPECT_FALSE(session_.AskSaveChangesOnClose());
    // Save refuses, returns the reason as text and leaves the truncated file byte for byte as it
    // was.
    const std::string error = session_.Save();
    EXPECT_NE(error.find("could not be read completely"), std::string::npos) << error;
    EXPECT_FALSE(session_.SavedThisRun());
    EXPECT_EQ(test::ReadBytes(file), bytes);
}

TEST_F(FormSessionTest, ClosingAsksUnlessReadOnlyOrFailed) {
    Open(Copy(test::ReadBytes(kSample)));
    EXPECT_TRUE(session_.AskSaveChangesOnClose());
    session_.SetReadOnly(true);
    EXPECT_FALSE(session_.AskSaveChangesOnClose());
    session_.SetReadOnly(false);
    session_.SetLoadFailed(true);
    EXPECT_FALSE(session_.AskSaveChangesOnClose());
}

TEST_F(FormSessionTest, CategoriesAreTheTenOilCategories) {
    // Categories stay null until CreateCategories is called.
    EXPECT_EQ(session_.Categories(), nullptr);
    session_.CreateCategories();
    ASSERT_NE(session_.Categories(), nullptr);
    EXPECT_EQ(session_.Categories()->Count(), 10);
}

TEST(ShellTextsTest, ClientSummaryIsCutAfterFiftyCharacters) {
    const std::string fifty(50, 'a');
    // Exactly 50 characters pass unchanged; a 51st is cut off and "..." is appended.
    EXPECT_EQ(ClientSummaryText(fifty), fifty);
    EXPECT_EQ(ClientSummaryText(fifty + "b"), fifty + "...");
    EXPECT_EQ(ClientSummaryText(""), "");
}

TEST(ShellTextsTest, Titles) {
    EXPECT_EQ(ApplicationTitle(), "Tax Norvik 2008 (DJ)");
    EXPECT_EQ(HelpFileName(), "tax2008DJ.chm");
    EXPECT_EQ(AboutProductName(), "Tax Norvik 2008 DJ");
    // The three parts are joined with bare \r separators.
    EXPECT_EQ(StartupFailureMessage("Loading data from tax file.", "Read beyond end of file"),
              "Tax Norvik has failed to load correctly.\rThe startup action being performed "
              "was: Loading data from tax file.\rThe error raised is: Read beyond end of file");
}

}  // namespace
}  // namespace tn
