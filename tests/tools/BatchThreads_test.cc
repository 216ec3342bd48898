// The batch run in several threads: results in the order of the files whatever order the
// threads finish in, each thread with its own controller (run under ThreadSanitizer in the
// tsan preset).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/formdata/DJFormFileObject.h"
#include "support/TempDir.h"
#include "tools/tn2008dj-cli/BatchCheck.h"

namespace tn::cli {
namespace {

using tn::test::TempDir;
using tn::test::WriteBytes;

// The base text that Variant edits to make the other four kinds of input.
const std::string kValid =
    "^AWRDJ\n^ABB2008\n^AAE12345676\n^EBN51824753556\n^ECY001\n^IJPPSO\n^GMDCLAP\n^IJISTD\n"
    "^IJOCLM\n^IJM01072007\n^IJN30062008\n^IJKCAT1\n^GLW1000\n^FGO15072008\n^FCT30\n^ZZZ\n";

// i % 5 picks the edit. For example, i = 12 gives case 2, and 12 % 9 = 3 turns CAT1 into CAT3.
// Case 4 uses a replace of length 0, which inserts two lines before ^ZZZ.
std::string Variant(int i) {
    std::string text = kValid;
    switch (i % 5) {
        case 0:
            return text;
        case 1:
            return text.replace(text.find("12345676"), 8, "12345678");
        case 2:
            return text.replace(text.find("CAT1"), 4, "CAT" + std::to_string(i % 9));
        case 3:
            return "^XXXQ\n" + text;
        default:
            return text.replace(text.find("^ZZZ"), 0, "^XXXZ\n^GSRHarbour\n");
    }
}

// Every result as text, in delivery order.
std::vector<std::string> RunAll(const std::vector<TBatchItem>& items, int jobs, bool& completed,
                                size_t stopAfter = SIZE_MAX,
                                TBatchKind kind = TBatchKind::ElsText) {
    std::vector<std::string> out;
    // The preparing callback sets Report to "prepared", so each line shows the step ran for that
    // result.
    completed = RunBatch(
        items, {kind, false}, jobs, [](TBatchResult& result) { result.Report = "prepared"; },
        [&](TBatchResult& result) {
            std::string line =
                result.File + (result.Valid ? " valid" : " invalid") + result.Error + result.Report;
            for (const TBatchMessage& m : result.Messages)
                line += "|" + m.Code + "|" + m.Text + "|" + m.Tag;
            out.push_back(line);
            // Returning false once stopAfter lines are held asks RunBatch to stop delivering.
            return out.size() < stopAfter;
        },
        [](size_t) {});
    return out;
}

// count texts of every variant in dir, as items to check.
std::vector<TBatchItem> WriteTexts(const TempDir& dir, int count) {
    std::vector<TBatchItem> items;
    for (int i = 0; i < count; ++i) {
        const std::string file = dir.File(std::to_string(i) + ".ELS");
        WriteBytes(file, Variant(i));
        // The second member is left empty here; the last item of the first test fills it with an
        // error text.
        items.push_back({file, {}});
    }
    return items;
}

TEST(BatchThreads, ResultsComeInFileOrderWhateverTheThreads) {
    TempDir dir;
    std::vector<TBatchItem> items = WriteTexts(dir, 300);
    // A missing file and an item with an error keep their places among the results like any other.
    items.push_back({dir.File("missing.ELS"), {}});
    items.push_back({dir.File("x"), "Cannot read the folder: Permission denied"});

    bool completed = false;
    const std::vector<std::string> one = RunAll(items, 1, completed);
    ASSERT_TRUE(completed);
    ASSERT_EQ(one.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(one[i].substr(0, items[i].File.size()), items[i].File);
    for (const int jobs : {2, 4, 7}) {
        // Seven threads do not divide the 302 items evenly, so threads finish at uneven points.
        EXPECT_EQ(RunAll(items, jobs, completed), one) << jobs;
        EXPECT_TRUE(completed);
    }
}

TEST(BatchThreads, FormsGiveTheResultsOfOneThread) {
    TempDir dir;
    std::vector<TBatchItem> items;
    for (int i = 0; i < 120; ++i) {
        TDJFormFileObject form;
        form.FileName = dir.File(std::to_string(i) + ".FRM");
        // Each field goes bad at its own period. Index 1 is good everywhere, index 3 gets the
        // other agent number, and index 7 gets a tag inside the period end. Index 11 gets plain
        // text for the claim lines.
        form.SetValue(djfield::kTaxAgentNumber, i % 3 ? "12345676" : "12345678");
        form.SetValue(djfield::kAbn, i % 4 ? "51 824 753 556" : "51 824 753 557");
        form.SetValue(djfield::kPeriodFrom, i % 5 ? "01/07/2007" : "1/7/2007");
        form.SetValue(djfield::kPeriodTo, i % 7 ? "30/06/2008" : "30/06/2008^IJKCAT2");
        form.SetValue(djfield::kDeclarationDate, "15/07/2008");
        form.SetValue(djfield::kAbnDivision, "001");
        form.SetValue(djfield::kMinutes, "30");
        if (i % 11 == 0) {
            form.SetValue(djfield::kClaimLines, "plain text");  // the ELS build fails
        } else {
            form.SetList(djfield::kClaimLines, {"CAT" + std::to_string(i % 9), std::to_string(i)});
        }
        // Each form must be on disk before its path is listed, or the batch would see a missing
        // file.
        ASSERT_TRUE(form.Save());
        items.push_back({form.FileName, {}});
    }
    bool completed = false;
    const std::vector<std::string> one = RunAll(items, 1, completed, SIZE_MAX, TBatchKind::Form);
    ASSERT_TRUE(completed);
    EXPECT_EQ(RunAll(items, 4, completed, SIZE_MAX, TBatchKind::Form), one);
    // The forms take the paths they are meant to: valid, invalid, V9 and an error.
    EXPECT_NE(one[1].find(" validprepared"), std::string::npos) << one[1];
    EXPECT_NE(one[3].find("|V21|"), std::string::npos) << one[3];
    EXPECT_NE(one[7].find("|V9|"), std::string::npos) << one[7];
    EXPECT_NE(one[11].find("Invalid data type for tag 20"), std::string::npos) << one[11];
}

TEST(BatchThreads, StoppingTheDeliveryEndsTheRun) {
    TempDir dir;
    const std::vector<TBatchItem> items = WriteTexts(dir, 200);
    for (const int jobs : {1, 3}) {
        bool completed = true;
        // Only ten results arrive even with three threads, and the run reports that it did not
        // complete.
        EXPECT_EQ(RunAll(items, jobs, completed, 10).size(), 10u);
        EXPECT_FALSE(completed);
    }
}

}  // namespace
}  // namespace tn::cli
