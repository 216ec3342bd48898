// A tag item list refilled after ClearForRefill: the storage kept from the removed items must
// never show through (stale tags, values or positions), whether the list is refilled with
// NewItem, with Add or both, short (searched directly) or long (hashed index).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/formdata/TagItemList.h"

namespace tn {
namespace {

void Fill(TTagItemList& list, const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) {
        TTagItemDetail& item = list.NewItem();
        item.Tag = prefix + std::to_string(i);
        item.Value = "value " + std::to_string(i);
        item.Description = "a description long enough to need storage of its own";
    }
}

std::unique_ptr<TTagItemDetail> Loose(const std::string& tag) {
    auto item = std::make_unique<TTagItemDetail>();
    item->Tag = tag;
    item->Value = "added";
    return item;
}

// Positions, owner and successors of every item, and a lookup of each tag.
void ExpectConsistent(const TTagItemList& list) {
    for (int i = 0; i < list.Count(); ++i) {
        const TTagItemDetail& item = list.Items(i);
        EXPECT_EQ(item.Owner(), &list);
        EXPECT_EQ(list.NextItem(&item), i + 1 < list.Count() ? &list.Items(i + 1) : nullptr);
        EXPECT_EQ(list.IndexOfTag(item.Tag), i) << item.Tag;
    }
}

TEST(TagItemRefill, RefilledItemsStartEmptyAndOldTagsAreGone) {
    for (const int size : {3, 8, 9, 100}) {  // both sides of the direct search
        SCOPED_TRACE(size);
        TTagItemList list;
        Fill(list, "OLD", size);
        EXPECT_EQ(list.IndexOfTag("OLD1"), 1);
        list.ClearForRefill();
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(list.IndexOfTag("OLD1"), -1);

        TTagItemDetail& first = list.NewItem();
        EXPECT_TRUE(first.Tag.empty() && first.Value.empty() && first.Description.empty());
        first.Tag = "NEW";
        Fill(list, "N", size / 2);
        EXPECT_EQ(list.Count(), 1 + size / 2);
        EXPECT_EQ(list.IndexOfTag("OLD1"), -1);
        EXPECT_EQ(list.IndexOfTag("NEW"), 0);
        ExpectConsistent(list);
    }
}

TEST(TagItemRefill, AddAmongKeptStorageKeepsOrderAndLookups) {
    TTagItemList list;
    Fill(list, "OLD", 12);
    list.ClearForRefill();
    Fill(list, "A", 2);
    TTagItemDetail* added = Loose("ADD").release();
    EXPECT_EQ(list.Add(std::unique_ptr<TTagItemDetail>(added)), 2);
    EXPECT_EQ(&list.Items(2), added);
    Fill(list, "B", 12);  // takes the kept storage after the added item
    ASSERT_EQ(list.Count(), 15);
    EXPECT_EQ(list.Items(2).Value, "added");
    EXPECT_EQ(list.Items(3).Tag, "B0");
    EXPECT_EQ(list.IndexOfTag("OLD5"), -1);
    ExpectConsistent(list);

    list.Clear();  // destroys everything, kept storage included
    EXPECT_EQ(list.Count(), 0);
    Fill(list, "C", 2);
    ExpectConsistent(list);
}

}  // namespace
}  // namespace tn
