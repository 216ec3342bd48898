/*
 * Tests three tag stores: an ordered list of tag and value items with exact-tag lookup and a
 * successor walk, a group list of numbered occurrences that builds one column per tag across them,
 * and a case-blind cache of values per tag. List items are made by NewItem or handed over with
 * Add, and each item knows the list that owns it. A group holds either copies of items or
 * positions into a TTagItemSource; the tests show it refuses to mix the two until
 * ClearOccurrences. ListSource is a test source over a plain list that counts requests for whole
 * items.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/formdata/AssociatedGroupList.h"
#include "engine/formdata/TagItemList.h"
#include "engine/formdata/TagItemSource.h"
#include "engine/formdata/TagMultiValueList.h"
#include "engine/text/Errors.h"

namespace tn {
namespace {

// A free-standing item, passed by value, for tests that copy it into a list or group.
TTagItemDetail Item(std::string tag, std::string value, std::string description = "") {
    TTagItemDetail item;
    item.Tag = std::move(tag);
    item.Value = std::move(value);
    item.Description = std::move(description);
    return item;
}

// NewItem creates the item inside the list with its owner already set, so only the tag and value
// need filling.
TTagItemDetail& AddItem(TTagItemList& list, std::string tag, std::string value) {
    TTagItemDetail& item = list.NewItem();
    item.Tag = std::move(tag);
    item.Value = std::move(value);
    return item;
}

std::unique_ptr<TTagMultiValueDetail> Detail(std::string tag, std::vector<std::string> values) {
    auto detail = std::make_unique<TTagMultiValueDetail>();
    detail->Tag = std::move(tag);
    detail->Values = std::move(values);
    return detail;
}

// AWR DJ / IJK CAT1 / GLW 100 / IJK CAT2 / ZZZ
class TagItems : public ::testing::Test {
  protected:
    // The repeated IJK tests first-match lookup, and ZZZ puts an empty value at the last position.
    void SetUp() override {
        AddItem(list_, "AWR", "DJ");
        AddItem(list_, "IJK", "CAT1");
        AddItem(list_, "GLW", "100");
        AddItem(list_, "IJK", "CAT2");
        AddItem(list_, "ZZZ", "");
    }
    TTagItemList list_;
};

TEST_F(TagItems, TagLookupIsExactAndFindsTheFirstItem) {
    // A repeated tag resolves to its first item, position 1, not the IJK at 3; matching is exact
    // and whole, so "ijk", the prefix "IJ" and an empty tag all miss.
    EXPECT_EQ(list_.IndexOfTag("IJK"), 1);
    EXPECT_EQ(list_.FindTag("IJK"), &list_.Items(1));
    EXPECT_EQ(list_.IndexOfTag("ijk"), -1);
    EXPECT_EQ(list_.FindTag("ijk"), nullptr);
    EXPECT_EQ(list_.IndexOfTag("ZZZ"), 4);
    EXPECT_EQ(list_.IndexOfTag("IJ"), -1);
    EXPECT_EQ(list_.IndexOfTag(""), -1);
}

TEST_F(TagItems, LookupsSeeItemsAddedAfterAnEarlierLookup) {
    // A miss must not be remembered: FCT added after it is found at 5, and the second AWR does not
    // displace the first.
    EXPECT_EQ(list_.IndexOfTag("FCT"), -1);
    AddItem(list_, "FCT", "12");
    AddItem(list_, "AWR", "XX");
    EXPECT_EQ(list_.IndexOfTag("FCT"), 5);
    EXPECT_EQ(list_.IndexOfTag("AWR"), 0);

    auto item = std::make_unique<TTagItemDetail>(Item("ECY", "001"));
    // Add takes ownership of a ready item and returns its position, 7, after the two items made
    // since.
    EXPECT_EQ(list_.Add(std::move(item)), 7);
    EXPECT_EQ(list_.FindTag("ECY")->Value, "001");
}

TEST_F(TagItems, NextFollowsTextOrderAndEndsAtTheLastItem) {
    std::string tags;
    // Next works through the item's owner, so the walk needs no list and ends with null after ZZZ.
    for (const TTagItemDetail* item = &list_.Items(0); item; item = item->Next()) tags += item->Tag;
    EXPECT_EQ(tags, "AWRIJKGLWIJKZZZ");

    EXPECT_EQ(list_.NextItem(&list_.Items(1)), &list_.Items(2));
    EXPECT_EQ(list_.NextItem(&list_.Items(4)), nullptr);
    EXPECT_EQ(list_.NextItem(nullptr), nullptr);
}

TEST_F(TagItems, ItemsOfAnotherListOrOfNoListHaveNoSuccessorHere) {
    TTagItemList other;
    AddItem(other, "AWR", "DJ");
    TTagItemDetail& otherIjk = AddItem(other, "IJK", "CAT1");
    AddItem(other, "GLW", "5");
    // NextItem answers only for its own items, though the other list's item still reaches GLW
    // through its own Next.
    EXPECT_EQ(list_.NextItem(&otherIjk), nullptr);
    EXPECT_EQ(otherIjk.Next()->Value, "5");

    const TTagItemDetail loose = list_.Items(1);  // a copy: belongs to no list
    EXPECT_EQ(loose.Owner(), nullptr);
    EXPECT_EQ(loose.Next(), nullptr);
    EXPECT_EQ(list_.NextItem(&loose), nullptr);
}

TEST_F(TagItems, OwnerIsSetByAddAndNotCopiedByAssign) {
    TTagItemList other;
    TTagItemDetail& target = AddItem(other, "OLD", "old");
    // Assign copies tag, value and description but keeps the target's owner, so an item can be
    // refilled in place.
    target.Assign(Item("IJK", "CAT3", "Category"));
    EXPECT_EQ(target.Owner(), &other);
    EXPECT_EQ(target.Tag, "IJK");
    EXPECT_EQ(target.Value, "CAT3");
    EXPECT_EQ(target.Description, "Category");
    EXPECT_EQ(list_.Items(0).Owner(), &list_);

    target.Clear();
    EXPECT_TRUE(target.Tag.empty() && target.Value.empty() && target.Description.empty());
    EXPECT_EQ(target.Owner(), &other);
}

TEST_F(TagItems, ClearEmptiesTheListAndItsIndex) {
    list_.Clear();
    EXPECT_EQ(list_.Count(), 0);
    EXPECT_EQ(list_.IndexOfTag("AWR"), -1);
    // The index is rebuilt from the new items, so AWR is found at 1 instead of its former 0.
    AddItem(list_, "GLW", "1");
    AddItem(list_, "AWR", "DJ");
    EXPECT_EQ(list_.IndexOfTag("AWR"), 1);
    EXPECT_EQ(list_.NextItem(&list_.Items(0)), &list_.Items(1));
}

TEST_F(TagItems, PositionsOutsideTheListFailWithListError) {
    EXPECT_THROW(list_.Items(5), EListError);
    try {
        list_.Items(-1);
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
}

// A text of 100,000 lines, each looked up and walked while the list grows: quadratic lookups
// would not finish in the test's time.
TEST(TagItemList, LookupsAndSuccessorsStayFastOnLargeTexts) {
    TTagItemList list;
    constexpr int kLines = 100000;
    // Each step adds an item and then looks up one added about halfway back; a search from the
    // start would compare about 100000² / 4 = 2.5e9 tags in all.
    for (int i = 0; i < kLines; ++i) {
        AddItem(list, "T" + std::to_string(i), "v");
        ASSERT_EQ(list.IndexOfTag("T" + std::to_string(i / 2)), i / 2);
    }
    int walked = 0;
    for (const TTagItemDetail* item = &list.Items(0); item; item = list.NextItem(item)) ++walked;
    EXPECT_EQ(walked, kLines);
}

class GroupList : public ::testing::Test {
  protected:
    // Only IJK and GLW have columns, and TagValues for any other tag raises.
    void SetUp() override { group_.TagNames = {"IJK", "GLW"}; }
    TAssociatedGroupList group_;
};

TEST_F(GroupList, AddItemCreatesMissingOccurrencesAndStoresACopy) {
    TTagItemDetail source = Item("IJK", "CAT4", "Category");
    // Adding to occurrence 3 of an empty group makes occurrences 0 to 3, the first three left
    // empty.
    group_.AddItem(source, 3);
    ASSERT_EQ(group_.Count(), 4);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(group_.Occurrence(k).Count(), 0) << k;
    ASSERT_EQ(group_.Occurrence(3).Count(), 1);

    // The stored item keeps CAT4 after the source changes, so it is a copy, and it is owned by the
    // occurrence's list.
    source.Value = "CAT5";
    const TTagItemDetail& copy = group_.Occurrence(3).Items(0);
    EXPECT_EQ(copy.Value, "CAT4");
    EXPECT_EQ(copy.Description, "Category");
    EXPECT_EQ(copy.Owner(), &group_.Occurrence(3));

    group_.AddItem(Item("GLW", "7"), 1);
    EXPECT_EQ(group_.Count(), 4);
    EXPECT_EQ(group_.Occurrence(1).FindTag("GLW")->Value, "7");
    EXPECT_THROW(group_.AddItem(source, -1), EListError);
}

TEST_F(GroupList, ColumnsHoldOneEntryPerOccurrence) {
    group_.AddItem(Item("IJK", "CAT1"), 0);
    group_.AddItem(Item("GLW", "100"), 0);
    group_.AddItem(Item("GLW", "999"), 0);  // only the first GLW of an occurrence counts
    group_.AddItem(Item("IJK", "CAT2"), 1);
    // One entry per occurrence: the first matching item's value, or an empty text when none
    // matches, as for occurrence 1 here.
    EXPECT_EQ(group_.TagValues("GLW"), (std::vector<std::string>{"100", ""}));
    EXPECT_EQ(group_.TagValues("IJK"), (std::vector<std::string>{"CAT1", "CAT2"}));
}

TEST_F(GroupList, TagNamesIgnoreCaseButItemsAreMatchedExactly) {
    group_.AddItem(Item("IJK", "CAT1"), 0);
    group_.AddItem(Item("ijk", "cat2"), 1);
    // The requested name is checked against TagNames ignoring case, but items are matched against
    // it as typed, so "ijk" collects only cat2 and "IJK" only CAT1.
    EXPECT_EQ(group_.TagValues("ijk"), (std::vector<std::string>{"", "cat2"}));
    EXPECT_EQ(group_.TagValues("IJK"), (std::vector<std::string>{"CAT1", ""}));
}

TEST_F(GroupList, ColumnsAreOwnedAndRefilledByTheNextCallForTheirTag) {
    group_.AddItem(Item("IJK", "CAT1"), 0);
    group_.AddItem(Item("GLW", "5"), 0);
    // TagValues returns a vector the group keeps for each tag, the same object on every call for
    // that tag.
    const std::vector<std::string>& ijk = group_.TagValues("IJK");
    const std::vector<std::string>& glw = group_.TagValues("GLW");
    EXPECT_EQ(&ijk, &group_.TagValues("IJK"));
    EXPECT_EQ(ijk, std::vector<std::string>{"CAT1"});
    EXPECT_EQ(glw, std::vector<std::string>{"5"});

    group_.AddItem(Item("IJK", "CAT2"), 1);
    group_.TagValues("IJK");
    // Asking for IJK again refills that vector, so the reference held from before sees CAT2.
    EXPECT_EQ(ijk, (std::vector<std::string>{"CAT1", "CAT2"}));
    EXPECT_EQ(glw, std::vector<std::string>{"5"});  // untouched until asked again
}

TEST(AssociatedGroupList, ColumnsAreMadeAnewWhenTagNamesGrow) {
    TAssociatedGroupList group;
    group.TagNames = {"IJK"};
    group.AddItem(Item("IJK", "CAT1"), 0);
    group.AddItem(Item("GLW", "5"), 0);
    EXPECT_EQ(group.TagValues("IJK"), std::vector<std::string>{"CAT1"});
    // GLW is not yet a column name, so its column is refused although an item carries that tag.
    EXPECT_THROW(group.TagValues("GLW"), ETaxError);

    // Names can be pushed onto TagNames directly; the columns are then made again, and GLW's
    // column includes the item added before the name existed.
    group.TagNames.push_back("GLW");
    group.AddItem(Item("IJK", "CAT2"), 1);
    EXPECT_EQ(group.TagValues("GLW"), (std::vector<std::string>{"5", ""}));
    EXPECT_EQ(group.TagValues("IJK"), (std::vector<std::string>{"CAT1", "CAT2"}));
}

TEST_F(GroupList, UnknownTagsAndBadPositionsFail) {
    group_.AddItem(Item("FCT", "3"), 0);
    try {
        group_.TagValues("FCT");
        FAIL() << "no error";
    } catch (const ETaxError& e) {
        EXPECT_STREQ(e.what(), "Unknown or invalid tag found in TagValues function");
        // ClassName reports the base ETaxError, not a derived error type.
        EXPECT_STREQ(e.ClassName(), "ETaxError");
    }
    EXPECT_THROW(group_.Occurrence(1), EListError);
    EXPECT_THROW(group_.Occurrence(-1), EListError);
}

// A source over the items of a list, counting the items it is asked to make.
class ListSource final : public TTagItemSource {
  public:
    explicit ListSource(const TTagItemList& list) : list_(list) {}
    // Tag and value are read straight from the list without counting, so columns built from them
    // leave ItemsMade at 0.
    std::string_view ItemTag(int position) const override { return list_.Items(position).Tag; }
    std::string_view ItemValue(int position) const override { return list_.Items(position).Value; }
    // ItemsMade is mutable so that the count can change through a const source.
    const TTagItemDetail& Item(int position) const override {
        ++ItemsMade;
        return list_.Items(position);
    }
    void CopyItem(int position, TTagItemDetail& item) const override {
        item.Assign(list_.Items(position));
    }
    mutable int ItemsMade = 0;

  private:
    const TTagItemList& list_;
};

TEST_F(GroupList, ItemsReferredToAreReadFromTheirSource) {
    TTagItemList items;
    AddItem(items, "IJK", "CAT1");
    AddItem(items, "GLW", "100");
    AddItem(items, "IJK", "CAT2");
    const ListSource source(items);
    // The arguments are the source position and then the occurrence; the position is recorded, not
    // the item copied.
    group_.AddItemAt(source, 0, 0);
    group_.AddItemAt(source, 1, 0);
    group_.AddItemAt(source, 2, 2);  // occurrence 1 is made, empty
    ASSERT_EQ(group_.Count(), 3);
    EXPECT_EQ(group_.ItemCount(0), 2);
    EXPECT_EQ(group_.ItemCount(1), 0);
    EXPECT_EQ(std::vector<int>(group_.Positions(0).begin(), group_.Positions(0).end()),
              (std::vector<int>{0, 1}));
    EXPECT_TRUE(group_.Positions(1).empty());
    // ItemPosition(occurrence, k) gives the source position of the occurrence's k-th item.
    EXPECT_EQ(group_.ItemPosition(2, 0), 2);
    // FindItem returns the source's own item, not a copy, and matches the tag exactly.
    EXPECT_EQ(group_.FindItem(0, "GLW"), &items.Items(1));
    EXPECT_EQ(group_.FindItem(2, "GLW"), nullptr);
    EXPECT_EQ(group_.FindItem(2, "ijk"), nullptr);  // items are matched exactly
    // Columns read the values without making items.
    source.ItemsMade = 0;
    EXPECT_EQ(group_.TagValues("IJK"), (std::vector<std::string>{"CAT1", "", "CAT2"}));
    EXPECT_EQ(source.ItemsMade, 0);

    // The occurrence as a list: copies of its items, made when asked for.
    TTagItemList& first = group_.Occurrence(0);
    // Later calls return the same list object, and each copy in it is owned by that list.
    ASSERT_EQ(first.Count(), 2);
    EXPECT_EQ(first.Items(1).Value, "100");
    EXPECT_EQ(first.Items(1).Owner(), &first);
    EXPECT_EQ(&group_.Occurrence(0), &first);
    EXPECT_EQ(group_.Occurrence(2).Count(), 1);
    group_.AddItemAt(source, 1, 2);  // the last occurrence grows: its list is made anew
    EXPECT_EQ(group_.Occurrence(2).Count(), 2);
    EXPECT_EQ(group_.ItemCount(2), 2);

    // Columns read through the source each time, so the changed value shows at once.
    items.Items(0).Value = "CAT9";
    EXPECT_EQ(group_.TagValues("IJK"), (std::vector<std::string>{"CAT9", "", "CAT2"}));
}

TEST_F(GroupList, SourcesAndCopiesDoNotMix) {
    TTagItemList items;
    AddItem(items, "IJK", "CAT1");
    const ListSource source(items);
    const ListSource other(items);
    group_.AddItemAt(source, 0, 1);
    // Positions may only go to the last occurrence or a new one, and occurrence 0 now lies before
    // the last, 1.
    EXPECT_THROW(group_.AddItemAt(source, 0, 0), EListError);  // before the last
    // A second source object is refused even over the same list, and so are added copies and a
    // NewOccurrence while the group refers to a source.
    EXPECT_THROW(group_.AddItemAt(other, 0, 1), ETaxError);
    EXPECT_THROW(group_.AddItem(items.Items(0), 1), ETaxError);
    EXPECT_THROW(group_.NewOccurrence(), ETaxError);
    EXPECT_THROW(group_.FindItem(2, "IJK"), EListError);

    // ClearOccurrences drops the source as well, so copies may follow, and then a source is
    // refused in turn.
    group_.ClearOccurrences();
    EXPECT_EQ(group_.Count(), 0);
    group_.AddItem(items.Items(0), 0);
    EXPECT_THROW(group_.AddItemAt(source, 0, 0), ETaxError);
    items.Items(0).Value = "CAT2";
    EXPECT_EQ(group_.FindItem(0, "IJK")->Value, "CAT1");  // a copy
    EXPECT_EQ(group_.ItemCount(0), 1);
    EXPECT_TRUE(group_.Positions(0).empty());
    // An occurrence of copies has no source positions: ItemPosition gives -1 for an item that
    // exists and raises EListError past the item count.
    EXPECT_EQ(group_.ItemPosition(0, 0), -1);
    EXPECT_THROW(group_.ItemPosition(0, 1), EListError);
}

TEST_F(GroupList, ClearOccurrencesKeepsTagNamesAndCurrentOccurrence) {
    EXPECT_EQ(group_.CurrentOccurrence, -1);
    // NewOccurrence appends an empty list, while AddOccurrence takes a ready one and returns its
    // index.
    TTagItemList& added = group_.NewOccurrence();
    AddItem(added, "IJK", "CAT1");
    EXPECT_EQ(group_.AddOccurrence(std::make_unique<TTagItemList>()), 1);
    group_.CurrentOccurrence = 1;

    group_.ClearOccurrences();
    EXPECT_EQ(group_.Count(), 0);
    // CurrentOccurrence keeps its value of 1, although no occurrence exists any more.
    EXPECT_EQ(group_.CurrentOccurrence, 1);
    EXPECT_EQ(group_.TagNames, (std::vector<std::string>{"IJK", "GLW"}));
    EXPECT_TRUE(group_.TagValues("IJK").empty());
}

TEST(TagMultiValueList, FindValuesIgnoresCaseAndTakesTheFirstDetail) {
    TTagMultiValueList cache;
    cache.Add(Detail("IJK", {"CAT1", "CAT2"}));
    cache.Add(Detail("ijk", {"other"}));
    cache.Add(Detail("GLW", {"5"}));

    // Lookup ignores case and returns the first detail added, so the later "ijk" detail is reached
    // by no spelling.
    for (std::string_view tag : {"IJK", "ijk", "iJk"}) {
        const std::vector<std::string>* values = std::as_const(cache).FindValues(tag);
        ASSERT_NE(values, nullptr) << tag;
        EXPECT_EQ(*values, (std::vector<std::string>{"CAT1", "CAT2"})) << tag;
    }
    EXPECT_EQ(cache.FindValues("FCT"), nullptr);
    EXPECT_EQ(cache.FindValues("IJ"), nullptr);
}

TEST(TagMultiValueList, ValuesFoundCanGrowAndClearEmptiesTheCache) {
    TTagMultiValueList cache;
    EXPECT_EQ(cache.Add(Detail("GLW", {})), 0);
    // The pointer is to the detail's own vector, so pushing through it changes the stored values.
    cache.FindValues("glw")->push_back("7");
    EXPECT_EQ(cache.Items(0).Values, std::vector<std::string>{"7"});
    EXPECT_THROW(cache.Items(1), EListError);

    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.FindValues("GLW"), nullptr);
    cache.Add(Detail("GLW", {"8"}));
    EXPECT_EQ(*cache.FindValues("GLW"), std::vector<std::string>{"8"});
}

TEST(TagMultiValueDetail, ClearEmptiesTagAndValues) {
    auto detail = Detail("IJK", {"CAT1"});
    detail->Clear();
    EXPECT_TRUE(detail->Tag.empty());
    EXPECT_TRUE(detail->Values.empty());
}

}  // namespace
}  // namespace tn
