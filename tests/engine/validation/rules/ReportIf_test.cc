/*
 * Checks that ReportIf returns the failed flag, appends the message to whatever the target already
 * holds only on failure, and adds a trailing carriage return only when asked.
 */
#include "engine/validation/rules/ReportIf.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(ReportIf, AppendsOnlyWhenFailedAndAddsCarriageReturnOnRequest) {
    struct Case {
        bool failed;
        bool addLineBreak;
        const char* expected;
    };
    const Case cases[] = {
        {true, true, "first\rV20 - Invalid TFN\r"},
        {true, false, "first\rV20 - Invalid TFN"},
        {false, true, "first\r"},
        {false, false, "first\r"},
    };
    for (const Case& c : cases) {
        std::string target = "first\r";
        EXPECT_EQ(ReportIf(c.failed, c.addLineBreak, "V20 - Invalid TFN", target), c.failed);
        EXPECT_EQ(target, c.expected) << c.failed << c.addLineBreak;
    }
}

}  // namespace
}  // namespace tn
