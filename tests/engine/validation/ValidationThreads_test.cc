// The engine used from several threads at once, each with a controller and forms of its own:
// the results are those of one thread, and (in the ThreadSanitizer build, preset tsan) no
// shared state is touched without order.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/formdata/DJFormFileObject.h"
#include "engine/validation/DJFormValidation.h"
#include "engine/validation/FormValidation.h"

namespace tn {
namespace {

using TLines = std::vector<std::string>;

const TLines kHead = {"^AWRDJ",  "^ABB2008",     "^AAE12345676", "^EBN51824753556",
                      "^ECY001", "^IJPPSO",      "^GMDCLAP",     "^IJISTD",
                      "^IJOCLM", "^IJM01072007", "^IJN30062008"};

// A DJ text: the head with one change, claim lines, and the tail with schedules before ^ZZZ.
TLines Text(const std::string& from, const std::string& to, const TLines& claims,
            const TLines& schedules = {}) {
    TLines lines = kHead;
    for (std::string& line : lines) {
        if (!from.empty() && line == from) line = to;
    }
    lines.insert(lines.end(), claims.begin(), claims.end());
    lines.push_back("^FGO15072008");
    lines.push_back("^FCT30");
    lines.insert(lines.end(), schedules.begin(), schedules.end());
    lines.push_back("^ZZZ");
    return lines;
}

// Texts that take the validator down many paths: valid, identifiers, dates, codes, repeating
// groups, every schedule, warnings, and texts that raise errors.
std::vector<TLines> Texts() {
    const TLines claim = {"^IJKCAT1", "^GLW1000"};
    TLines many;
    for (int i = 0; i < 21; ++i) {
        many.push_back("^IJKCAT" + std::to_string(1 + i % 7));
        many.push_back("^GLW" + std::to_string(10 + i));
    }
    return {
        Text("", "", claim),
        Text("^AAE12345676", "^AAE12345678", claim),
        Text("^EBN51824753556", "^EBN51824753557", {"^GLW5", "^IJKCAT2"}),
        Text("^IJM01072007", "^IJM1072007", claim),
        Text("^IJN30062008", "^IJN31022008", {"^IJKZZZZ", "^GLWx"}),
        Text("^ECY001", "^ECY", many),
        Text("^IJPPSO", "^IJPPSX", claim,
             {"^XXXZ", "^GSI51824753556", "^GSRHarbour Oil Recyclers", "^GRWA", "^GRX1", "^GRYA",
              "^XXXL", "^GRWA", "^GRX1", "^GRYA", "^XXXL"}),
        Text("", "", claim,
             {"^XXXBH", "^FEGM", "^FDXMR", "^FDYCITIZEN", "^FDZ", "^FEAJOHN", "^FED", "^FEN",
              "^FEI", "^FEJPOC", "^XXXA", "^AEBnotes", "^XXXbh", "^FEGF"}),
        Text("^AWRDJ", "^AWRXX", {"^IJKCAT1"}, {"^XXXZ", "^GSL001", "^GSNCITIZEN"}),
        {"^ZZZ"},
        {"AWRDJ", "^ZZZ"},               // raises "Tag file is invalid"
        Text("", "", claim, {"^XXXQ"}),  // raises EUnknownSchedule
    };
}

// What one validation gives: the result and the messages, or the error it raised.
std::string Outcome(TValidationControl& validation, const TLines& lines, bool testReturn) {
    try {
        validation.SetTestReturn(testReturn);
        validation.SetELS(lines);
        std::string outcome = validation.Validate() ? "valid" : "invalid";
        for (const std::string& message : validation.Errors()) outcome += "\n" + message;
        return outcome;
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

// The same through a form object and the library's single-shot validation.
std::string FormOutcome(const TLines& lines) {
    TDJFormFileObject form;
    form.SetValue(djfield::kTaxAgentNumber, lines[2].substr(4));
    form.SetValue(djfield::kAbn, lines[3].substr(4));
    form.SetValue(djfield::kAbnDivision, "001");
    form.SetValue(djfield::kPeriodFrom, "01/07/2007");
    form.SetValue(djfield::kPeriodTo, "30/06/2008");
    form.SetValue(djfield::kDeclarationDate, "15/07/2008");
    form.SetValue(djfield::kMinutes, "30");
    form.SetList(djfield::kClaimLines, {"CAT1", "10", "CAT2", "x"});
    const TValidationOutcome outcome = ValidateDJForm(form, false);
    std::string text = outcome.Valid ? "valid" : "invalid";
    for (const std::string& message : outcome.Messages) text += "\n" + message;
    return text;
}

TEST(ValidationThreads, ControllersInSeveralThreadsGiveTheResultsOfOne) {
    const std::vector<TLines> texts = Texts();
    // Expected results from this thread alone, with one controller for each text.
    std::vector<std::string> expected, expectedForms;
    for (const TLines& text : texts) {
        TDJFormValidation validation;
        expected.push_back(Outcome(validation, text, false) + "\n--\n" +
                           Outcome(validation, text, true));
        expectedForms.push_back(text.size() > 3 ? FormOutcome(text) : "");
    }

    constexpr int kThreads = 4;
    constexpr int kRounds = 25;
    std::vector<std::vector<std::string>> failures(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // One controller for the whole thread, reused for every text, as the batch
            // commands use it; each thread starts at a different text.
            TDJFormValidation validation;
            for (int round = 0; round < kRounds; ++round) {
                for (size_t k = 0; k < texts.size(); ++k) {
                    const size_t i = (k + static_cast<size_t>(t) * 3) % texts.size();
                    const std::string got = Outcome(validation, texts[i], false) + "\n--\n" +
                                            Outcome(validation, texts[i], true);
                    if (got != expected[i]) failures[t].push_back(got);
                    if (texts[i].size() > 3 && FormOutcome(texts[i]) != expectedForms[i])
                        failures[t].push_back("form " + std::to_string(i));
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], std::vector<std::string>()) << t;
    // The texts do reach the paths they are meant to.
    EXPECT_EQ(expected[0].substr(0, 6), "valid\n");
    EXPECT_EQ(expected[10].substr(0, 26), "error: Tag file is invalid");
    EXPECT_EQ(expected[11].substr(0, 24), "error: Unknown schedule ");
}

}  // namespace
}  // namespace tn
