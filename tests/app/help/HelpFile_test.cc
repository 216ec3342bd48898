// The built help file agrees with the topic map: every numbered topic of the map and every
// code of the rule library has its page in the file, every page of the file can be reached
// from the contents or the index, and every link of every page leads to a page of the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "HelpFiles.h"
#include "app/help/ChmFile.h"
#include "app/help/HelpTopicMap.h"
#include "app/help/NumberedTopics.h"
#include "app/help/SiteMap.h"
#include "app/help/TopicNames.h"
#include "engine/validation/rules/FieldFormat.h"
#include "engine/validation/rules/RuleDispatch.h"

namespace tn {
namespace {

// SetUp fails the whole test when the built file does not open, and prints the reader's error.
class HelpFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(file_.Open(testing::BuiltHelpFile())) << file_.Error();
    }

    // A sitemap that cannot be read is reported and then parsed as empty text.
    std::vector<TSiteMapEntry> SiteMap(const std::string& name) const {
        std::string text;
        EXPECT_TRUE(file_.Read(name, text)) << name;
        return ParseSiteMap(text);
    }

    // The page part of a link or sitemap target: "V1200.htm#x" gives "/V1200.htm".
    static std::string PageOf(const std::string& target) {
        // Without '#', find gives npos and substr keeps the whole target; the leading slash
        // matches the form of the names in Files().
        return "/" + target.substr(0, target.find('#'));
    }

    TChmFile file_;
};

TEST_F(HelpFileTest, RecordsItsTitleContentsIndexAndDefaultTopic) {
    EXPECT_EQ(file_.Title(), "Tax Norvik 2008 DJ Help");
    EXPECT_EQ(file_.DefaultTopic(), "Front_page.htm");
    EXPECT_EQ(file_.ContentsFile(), "tax2008DJ.hhc");
    EXPECT_EQ(file_.IndexFile(), "tax2008DJ.hhk");
}

TEST_F(HelpFileTest, HoldsEveryTopicOfTheMap) {
    for (const int context : {0, 116, 1049, 14001, 14002}) {
        // These fixed contexts are not part of the numbered list and are checked on their own.
        const std::string topic = THelpTopicMap::GetTopic(file_.Path(), context);
        EXPECT_TRUE(file_.Exists(topic)) << topic;
    }
    EXPECT_TRUE(file_.Exists("Unknown.htm"));
    const std::span<const int> numbered = NumberedHelpTopics();
    EXPECT_GT(numbered.size(), 300u);
    for (const int context : numbered) {
        const std::string topic = THelpTopicMap::GetTopic(file_.Path(), context);
        ASSERT_FALSE(topic.empty()) << context;
        std::string page;
        EXPECT_TRUE(file_.Read(topic, page)) << topic;
        // The heading must start with the topic's name without ".htm", e.g. "V1200.htm" needs
        // "<h1>V1200".
        EXPECT_THAT(page, ::testing::HasSubstr("<h1>" + topic.substr(0, topic.size() - 4)))
            << topic;
    }
    // And no numbered page of the file is missing from the map.
    for (const std::string& name : file_.Files()) {
        // A numbered page is "/V" or "/W" followed by a digit; the size check keeps indexes 1 and
        // 2 inside the name.
        const bool numberedPage = name.size() > 2 && (name[1] == 'V' || name[1] == 'W') &&
                                  name[2] >= '0' && name[2] <= '9';
        if (!numberedPage) continue;
        // The leading slash is dropped to compare with NumberedTopicName.
        const std::string topic = name.substr(1);
        const bool mapped = std::any_of(numbered.begin(), numbered.end(), [&](int context) {
            return NumberedTopicName(context) == topic;
        });
        EXPECT_TRUE(mapped) << topic;
    }
}

TEST_F(HelpFileTest, EveryCodeOfTheRuleLibraryHasAPage) {
    std::vector<std::string> codes = VEditCodes();
    for (const std::string& note : NoteCodes()) codes.push_back(note);
    // Walks every data type from 0 up to Dec5 by its number; types whose check has no code are
    // skipped.
    for (int type = 0; type <= static_cast<int>(TATODataType::Dec5); ++type) {
        const std::string_view code = DataTypeCheck(static_cast<TATODataType>(type)).Code;
        if (!code.empty()) codes.emplace_back(code);
    }
    for (const char* controller : {"V3", "V4", "V5", "V7", "V8", "V17", "V55", "V76"}) {
        codes.emplace_back(controller);
    }
    for (const std::string& code : codes) {
        // Each code is turned into its help number and then into a topic; the ASSERT stops at the
        // first code without any topic.
        const std::string topic = THelpTopicMap::GetTopic(file_.Path(), HelpNumberOfCode(code));
        ASSERT_FALSE(topic.empty()) << code;
        EXPECT_TRUE(file_.Exists(topic)) << code << " " << topic;
    }
}

TEST_F(HelpFileTest, EveryPageCanBeReachedFromTheContentsOrTheIndex) {
    std::set<std::string> reachable;
    for (const std::string& name : {file_.ContentsFile(), file_.IndexFile()}) {
        // Every target of the contents and the index must exist, and its page is recorded as
        // reachable.
        for (const std::string& local : SiteMapLocals(SiteMap(name))) {
            EXPECT_TRUE(file_.Exists(PageOf(local))) << name << ": " << local;
            reachable.insert(PageOf(local));
        }
    }
    int pages = 0;
    for (const std::string& name : file_.Files()) {
        // Names too short to end in ".htm" are skipped before the suffix is compared.
        if (name.size() < 5 || name.compare(name.size() - 4, 4, ".htm") != 0) continue;
        ++pages;
        // Every page in the file must be among the reachable ones.
        EXPECT_EQ(reachable.count(name), 1u) << name;
    }
    EXPECT_GT(pages, 300);
}

TEST_F(HelpFileTest, EveryLinkLeadsToAPageAndAnchorOfTheFile) {
    // Collects the value of every attr="…" in the text; the search restarts one past each match,
    // and a value without a closing quote runs to the end.
    auto attributeValues = [](const std::string& html, const std::string& attribute) {
        std::vector<std::string> values;
        const std::string key = attribute + "=\"";
        for (size_t at = html.find(key); at != std::string::npos; at = html.find(key, at + 1)) {
            const size_t start = at + key.size();
            values.push_back(html.substr(start, html.find('"', start) - start));
        }
        return values;
    };
    std::string html;
    std::string target;
    for (const std::string& name : file_.Files()) {
        if (name.size() < 5 || name.compare(name.size() - 4, 4, ".htm") != 0) continue;
        ASSERT_TRUE(file_.Read(name, html)) << name;
        std::vector<std::string> links = attributeValues(html, "href");
        for (const std::string& src : attributeValues(html, "src")) links.push_back(src);
        for (const std::string& link : links) {
            // Any colon, as in "http:" or "mailto:", counts as a link leaving the file.
            ASSERT_EQ(link.find(':'), std::string::npos) << name << " links outside: " << link;
            // A bare "#anchor" points into the page being checked.
            const std::string page = link[0] == '#' ? name : PageOf(link);
            ASSERT_TRUE(file_.Read(page, target)) << name << " links to " << link;
            const size_t hash = link.find('#');
            if (hash != std::string::npos) {
                // An anchor must exist in the target page as name="…".
                EXPECT_THAT(target, ::testing::HasSubstr("name=\"" + link.substr(hash + 1) + "\""))
                    << name << " links to " << link;
            }
        }
    }
}

}  // namespace
}  // namespace tn
