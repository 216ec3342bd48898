// A controller validates text after text: a specification that ends with a repeating group
// must not carry the group's tags over from one run into the next.
#include <gtest/gtest.h>

#include "rules/FieldRuleHelpers.h"

namespace tn::testing {
namespace {

TEST(ControllerReuse, SpecificationEndingInAGroupValidatesTwice) {
    TFieldRuleValidator control(
        {Field("AAA"), InGroup(Field("BBB"), "BBB-CCC"), InGroup(Field("CCC"), "BBB-CCC")});
    const std::vector<std::string> lines = {"^AAAx", "^BBB1", "^CCC2", "^BBB3", "^CCC4"};
    const std::vector<std::string> first = Validated(control, lines);
    EXPECT_EQ(Validated(control, lines), first);
    EXPECT_EQ(Validated(control, lines), first);
}

}  // namespace
}  // namespace tn::testing
