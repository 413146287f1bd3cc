#include "core/model/point_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

using IntList = TPointList<int>;

void Fill(IntList& list, std::vector<int> items) {
    for (int item : items) {
        ASSERT_TRUE(list.Add(item));
    }
}

// The items read forwards from Head and backwards from Tail must agree, so a broken link in
// either direction shows.
std::vector<int> Items(const IntList& list) {
    std::vector<int> forwards;
    for (auto* node = list.Head(); node != nullptr; node = node->Next()) {
        forwards.push_back(node->Item());
    }
    std::vector<int> backwards;
    for (auto* node = list.Tail(); node != nullptr; node = node->Prev()) {
        backwards.insert(backwards.begin(), node->Item());
    }
    EXPECT_EQ(forwards, backwards);
    EXPECT_EQ(static_cast<int>(forwards.size()), list.Count());
    return forwards;
}

TEST(PointList, EmptyListAndItsFirstNode) {
    IntList list;
    EXPECT_EQ(list.Get(0), nullptr);
    EXPECT_FALSE(list.Remove(0));

    ASSERT_TRUE(list.Add(7));
    EXPECT_EQ(list.Head(), list.Tail());
    EXPECT_EQ(list.Cursor(), list.Head());

    EXPECT_EQ(list.Remove(0), 7);
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Tail(), nullptr);
    EXPECT_EQ(list.Cursor(), nullptr);
    EXPECT_EQ(list.CursorIndex(), 0);
    EXPECT_EQ(list.Count(), 0);
}

TEST(PointList, GetWalksFromTheCursorBothWays) {
    IntList list;
    Fill(list, {0, 10, 20, 30, 40, 50, 60});
    list.ResetCursor();
    EXPECT_EQ(*list.Get(5), 50);
    EXPECT_EQ(list.CursorIndex(), 5);
    EXPECT_EQ(*list.Get(3), 30);
    EXPECT_EQ(list.CursorIndex(), 3);
    EXPECT_EQ(list.Get(7), nullptr);
    EXPECT_EQ(list.CursorIndex(), 3) << "a failed Get leaves the cursor";
    EXPECT_EQ(list.Get(-1), nullptr);
}

TEST(PointList, InsertPlacesTheNodeAndLeavesTheCursor) {
    IntList list;
    ASSERT_TRUE(list.Insert(0, 2));
    EXPECT_EQ(list.Cursor(), nullptr) << "Insert never sets the cursor, not even on an empty list";
    EXPECT_EQ(list.Get(0), nullptr);
    list.ResetCursor();
    EXPECT_EQ(*list.Get(0), 2);

    ASSERT_TRUE(list.Insert(0, 0));
    ASSERT_TRUE(list.Insert(2, 3));
    ASSERT_TRUE(list.Insert(1, 1));
    EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.Tail()->Item(), 3);
    EXPECT_EQ(list.CursorIndex(), 0);
    EXPECT_EQ(list.Cursor()->Item(), 2) << "the cursor stays on its node, now out of step";

    EXPECT_FALSE(list.Insert(5, 9));
    EXPECT_FALSE(list.Insert(-1, 9));
    EXPECT_EQ(list.Count(), 4);
}

TEST(PointList, RemoveMovesTheCursorToANeighbour) {
    struct Case {
        const char* name;
        int getFirst; // cursor position before the removal
        int remove;
        std::vector<int> left;
        int cursorItem;
        int cursorIndex;
    };
    const Case cases[] = {
        {"middle at the cursor", 2, 2, {0, 1, 3, 4}, 1, 1},
        {"middle elsewhere", 4, 1, {0, 2, 3, 4}, 0, 3}, // counts down whatever it was: out of step
        {"first", 3, 0, {1, 2, 3, 4}, 1, 0},
        {"last", 1, 4, {0, 1, 2, 3}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IntList list;
        Fill(list, {0, 1, 2, 3, 4});
        list.ResetCursor();
        list.Get(c.getFirst);
        EXPECT_EQ(list.Remove(c.remove), c.remove);
        EXPECT_EQ(Items(list), c.left);
        EXPECT_EQ(list.Cursor()->Item(), c.cursorItem);
        EXPECT_EQ(list.CursorIndex(), c.cursorIndex);
    }
}

TEST(PointList, MoveBeforeRelinks) {
    struct Case {
        const char* name;
        int node;
        int before; // -1: nil, relink as last
        std::vector<int> result;
    };
    const Case cases[] = {
        {"head to the end", 0, -1, {1, 2, 3, 0}}, {"tail to the front", 3, 0, {3, 0, 1, 2}},
        {"middle backwards", 2, 1, {0, 2, 1, 3}}, {"middle forwards", 1, 3, {0, 2, 1, 3}},
        {"before itself", 2, 2, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IntList list;
        Fill(list, {0, 1, 2, 3});
        list.MoveBefore(list.NodeAt(c.node), c.before < 0 ? nullptr : list.NodeAt(c.before));
        EXPECT_EQ(Items(list), c.result);
    }
}

TEST(PointList, NodeAtAndRecomputeTail) {
    IntList list;
    Fill(list, {0, 1, 2, 3, 4});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.NodeAt(i)->Item(), i);
    }
    EXPECT_EQ(list.NodeAt(5), nullptr);
    EXPECT_EQ(list.NodeAt(-1), nullptr);
    list.RecomputeTail();
    EXPECT_EQ(list.Tail()->Item(), 4);
}

TEST(PointList, MoveRunBeforeKeepsTheRunsOrder) {
    // x1, x2, a, m, b: the run x1..a goes before b.
    IntList list;
    Fill(list, {1, 2, 10, 11, 20});
    EXPECT_TRUE(list.MoveRunBefore(list.NodeAt(0), list.NodeAt(2), list.NodeAt(4)));
    EXPECT_EQ(Items(list), (std::vector<int>{10, 11, 1, 2, 20}));

    // With no stop the run reaches the end of the list.
    EXPECT_TRUE(list.MoveRunBefore(list.NodeAt(3), nullptr, list.Head()));
    EXPECT_EQ(Items(list), (std::vector<int>{2, 20, 10, 11, 1}));

    EXPECT_FALSE(list.MoveRunBefore(list.NodeAt(1), list.NodeAt(1), list.Head())) << "an empty run";
}

TEST(PointList, MoveRunBeforeEndsWhenTheTargetLiesInsideTheRun) {
    IntList list;
    Fill(list, {0, 1, 2, 3});
    list.MoveRunBefore(list.NodeAt(0), nullptr, list.NodeAt(2));
    EXPECT_EQ(Items(list).size(), 4u);
}

TEST(PointList, ReverseRunBeforeReversesTheRun) {
    // a, x1, x2, x3 with anchor a and last x3 gives x3, x2, x1, a.
    IntList list;
    Fill(list, {0, 1, 2, 3, 9});
    EXPECT_TRUE(list.ReverseRunBefore(list.NodeAt(0), list.NodeAt(3)));
    EXPECT_EQ(Items(list), (std::vector<int>{3, 2, 1, 0, 9}));
    EXPECT_FALSE(list.ReverseRunBefore(list.NodeAt(2), list.NodeAt(2)));
}

// Far more entries than a 16-bit count could hold; the capacity stands in for the memory
// running out.
TEST(PointList, HoldsEntriesBeyond32767UntilItsCapacity) {
    constexpr int kEntries = 40000;
    IntList list;
    for (int i = 0; i < kEntries; ++i) {
        ASSERT_TRUE(list.Add(i));
    }
    EXPECT_EQ(list.Count(), kEntries);
    EXPECT_EQ(list.NodeAt(kEntries - 1)->Item(), kEntries - 1);
    EXPECT_EQ(*list.Get(35000), 35000);
    list.SetCapacity(kEntries);
    EXPECT_FALSE(list.Add(-1));
    EXPECT_FALSE(list.Insert(0, -1));
    EXPECT_EQ(list.InsertBefore(list.Head(), -1), nullptr);
    EXPECT_EQ(list.Count(), kEntries);
    EXPECT_EQ(list.Head()->Item(), 0);
    EXPECT_EQ(list.Tail()->Item(), kEntries - 1);

    // Taking the last node each time from the tail end keeps a clear-out linear.
    while (list.Remove(list.Count() - 1)) {
    }
    EXPECT_EQ(list.Count(), 0);
    // The slots of the removed nodes are given back, and new nodes come again.
    EXPECT_TRUE(list.Add(7));
    EXPECT_EQ(list.Head()->Item(), 7);
}

// Removed slots are taken again by later nodes while the other nodes stay where they are.
TEST(PointList, NodesStayPutWhileOthersComeAndGo) {
    IntList list;
    Fill(list, {0, 1, 2, 3, 4, 5});
    IntList::Node* const kept = list.NodeAt(4);
    list.RemoveNode(list.NodeAt(1));
    list.RemoveNode(list.NodeAt(1));
    ASSERT_NE(list.InsertBefore(kept, 8), nullptr);
    ASSERT_TRUE(list.Add(9));
    EXPECT_EQ(kept->Item(), 4);
    EXPECT_EQ(Items(list), (std::vector<int>{0, 3, 8, 4, 5, 9}));
}

TEST(PointList, IteratesWithoutTouchingTheCursor) {
    IntList list;
    Fill(list, {4, 5, 6});
    list.ResetCursor();
    list.Get(1);
    int sum = 0;
    for (int& item : list) {
        sum += item;
    }
    EXPECT_EQ(sum, 15);
    EXPECT_EQ(list.CursorIndex(), 1);
}

} // namespace
} // namespace korvane
