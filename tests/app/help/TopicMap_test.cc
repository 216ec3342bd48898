// Help numbers of codes, topic names of numbers, and the DJ topic map.
#include <gtest/gtest.h>

#include "app/help/HelpTopicMap.h"
#include "app/help/NumberedTopics.h"
#include "app/help/TopicNames.h"

namespace tn {
namespace {

TEST(HelpNumberOfCode, FollowsTheNumberingOfTheErrorList) {
    const struct {
        const char* code;
        int number;
    } cases[] = {
        {"", 0},
        {"V1211", 99121100},
        {"V41A", 99004101},
        {"V1204", 99120400},
        {"V2089A", 99208901},
        {"M501", 98050100},
        {"X12", 97001200},
        {"V", 99000000},
        {"V41a", 99004101},    // the suffix is upper-cased
        {"v41A", 97004101},    // only "V" and "M" have their own bases
        {"V4B1C", 99004102},   // digits join; the suffix's first character counts
        {"V210 A", 99021000 - 32},  // a blank counts as its character code
        {"V99999999999", 99000000 + 9999999 * 100},  // saturates, stays an int
    };
    for (const auto& c : cases) EXPECT_EQ(HelpNumberOfCode(c.code), c.number) << c.code;
}

TEST(NumberedTopicName, NamesVEditTopicsAndWPages) {
    const struct {
        int context;
        const char* name;
    } cases[] = {
        {99208901, "V2089A.htm"}, {99209100, "V2091.htm"}, {99208900, "V2089.htm"},
        {99004126, "V0041Z.htm"}, {99004127, ""},          {98050100, "W0501.htm"},
        {98050101, ""},           {97001200, ""},          {0, ""},
        {99999999, ""},           {99000000 + 9999 * 100, "V9999.htm"},
        {100000000, ""},          {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberedTopicName(c.context), c.name) << c.context;
}

TEST(HelpTopicMap, MapsTheScreensAndTheTopicsTheFileHolds) {
    const struct {
        int context;
        const char* topic;
    } cases[] = {
        {0, "Front_page.htm"},
        {116, "Validation.htm"},
        {1049, "PDF_options.htm"},
        {14001, "How_to_complete_Form_DJ.htm"},
        {14002, "Finalise_form.htm"},
        {99208900, ""},  // V2089 has only lettered topics
        {99208901, "V2089A.htm"},
        {99209100, "V2091.htm"},
        {98050100, "W0501.htm"},
        {98050400, "W0504.htm"},
        {98050800, ""},  // 508 has no W page
        {99120000, "V1200.htm"},
        {99120001, ""},  // V1200A: no such topic
        {99004101, "V0041A.htm"},
        {1, ""},
        {-5, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(THelpTopicMap::GetTopic("tax2008DJ.chm", c.context), c.topic) << c.context;
    }
}

TEST(HelpTopicMap, NumberedTopicsAreSortedAndNamed) {
    const std::span<const int> topics = NumberedHelpTopics();
    ASSERT_FALSE(topics.empty());
    EXPECT_TRUE(std::is_sorted(topics.begin(), topics.end()));
    EXPECT_EQ(std::adjacent_find(topics.begin(), topics.end()), topics.end());
    for (const int context : topics) {
        EXPECT_FALSE(NumberedTopicName(context).empty()) << context;
    }
}

}  // namespace
}  // namespace tn
