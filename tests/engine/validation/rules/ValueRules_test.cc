// V802 run by the controller on a small specification.
#include "engine/validation/rules/ValueRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FieldRuleHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ValueRules, V802RejectsATilde) {
    TFieldRuleValidator control({Field("AMD", "V802")});
    // The FREE TEXT check of the field warns of the same character first.
    EXPECT_THAT(Validated(control, {"^AMD12~3"}),
                ElementsAre("Free text cannot contain the characters ^ and ~",
                            "V802 - Value cannot be amended (Field AMD)"));
    EXPECT_FALSE(control.Valid());
    EXPECT_THAT(Validated(control, {"^AMD123"}), IsEmpty());
}

}  // namespace
}  // namespace tn
