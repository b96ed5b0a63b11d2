/*
 * Pins down how the collection helpers consume random numbers as well as what they return. A test
 * of a drawing helper copies the fixture's generator, lets the helper draw from the original,
 * works out the expected element from the copy, and last compares the next draw of both. One draw
 * too many or too few thus fails even when the element is right. Bad input depends on the build:
 * with NDEBUG the helpers return a default or clamp, without it they end the process with a
 * message.
 */
#include "game/util/CollectionsExtensions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Random;
namespace CE = CollectionsExtensions;

// Each test replays the generator handed to the helpers against a copy taken before the call:
// the copy's draws are what the helper must have drawn.
class CollectionsExtensionsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test starts from the same sequence
    // whatever ran before it.
    void SetUp() override { random.seed(1234); }
    // Returned by value: a reference would advance with the helper's own draws and the comparison
    // would prove nothing.
    [[nodiscard]] Random snapshot() const { return random; }
    // True when the generator is where the snapshot is.
    [[nodiscard]] bool untouchedSince(Random snap) const {
        // Both draws come from copies, so the check consumes nothing and a loop can repeat it each
        // round.
        Random now = random;
        return now.range(0, 1 << 30) == snap.range(0, 1 << 30);
    }

    Random random;
};

TEST_F(CollectionsExtensionsTest, RandomElementPicksTheDrawnPositionOfAnyCollection) {
    const std::vector<std::string> vec = {"a", "b", "c", "d", "e"};
    const std::list<int> list = {10, 20, 30, 40};
    const std::set<int> set = {7, 3, 9};
    const int array[] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 20; ++i) {
        Random ref = snapshot();
        // range leaves out its upper bound: range(0, 5) gives 0 to 4, the indices of five strings.
        // ref moves one draw per line in step with random, so these four checks must keep one
        // order.
        EXPECT_EQ(CE::RandomElement(random, vec), vec[ref.range(0, 5)]);
        EXPECT_EQ(CE::RandomElement(random, list), *std::next(list.begin(), ref.range(0, 4)));
        // A set iterates in sorted order, so the positions 0, 1 and 2 stand for 3, 7 and 9, not
        // for the order written above.
        EXPECT_EQ(CE::RandomElement(random, set), *std::next(set.begin(), ref.range(0, 3)));
        EXPECT_EQ(CE::RandomElement(random, array), array[ref.range(0, 6)]);
        EXPECT_TRUE(untouchedSince(ref));
    }
}

TEST_F(CollectionsExtensionsTest, RandomElementLimitedPicksAmongTheFirstElements) {
    const std::array<int, 5> table = {1, 2, 3, 4, 5};
    for (int i = 0; i < 20; ++i) {
        Random ref = snapshot();
        EXPECT_EQ(CE::RandomElementLimited(random, table, 2), table[ref.range(0, 2)]);
        EXPECT_TRUE(untouchedSince(ref));
    }
}

TEST_F(CollectionsExtensionsTest, RandomOtherElementRedrawsUntilTheIndexDiffers) {
    struct Case {
        const char* name;
        std::vector<int> table;
        int excludedIndex;
    } cases[] = {
        {"two elements", {10, 11}, 0},
        {"five elements", {10, 11, 12, 13, 14}, 2},
        {"index outside the table excludes nothing", {10, 11, 12}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 20; ++i) {
            Random ref = snapshot();
            int expected = 0;
            // Every rejected draw counts. With five elements and index 2 excluded, the draws 2, 2,
            // 4 give 4 after three steps of the generator; a helper that shifted the index instead
            // of redrawing would leave it elsewhere.
            do
                expected = ref.range(0, static_cast<int>(c.table.size()));
            while (expected == c.excludedIndex);
            // The index goes in as the one to avoid and comes back as the one chosen, so it is set
            // again each round.
            int index = c.excludedIndex;
            EXPECT_EQ(CE::RandomOtherElement(random, c.table, index), c.table[expected]);
            EXPECT_EQ(index, expected);
            EXPECT_TRUE(untouchedSince(ref));
        }
    }
}

TEST_F(CollectionsExtensionsTest, RandomOtherElementOfOneElementDrawsNothing) {
    const std::vector<int> table = {42};
    int index = 5;
    const Random before = snapshot();
    EXPECT_EQ(CE::RandomOtherElement(random, table, index), 42);
    // 5 lies outside the table of one, so its survival shows that this path does not write the
    // index.
    EXPECT_EQ(index, 5);
    EXPECT_TRUE(untouchedSince(before));
}

TEST_F(CollectionsExtensionsTest, ShuffleSwapsFromTheBack) {
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> expected = list;
    Random ref = snapshot();
    // For n = 8, k is 0 to 7 and swaps with slot 7; the last round has n = 2. Eight elements take
    // seven draws, and k may name the slot itself.
    for (int n = 8; n > 1;) {
        const int k = ref.range(0, n);
        --n;
        std::swap(expected[k], expected[n]);
    }
    // Comparing addresses shows that the shuffle works in place and returns its own argument.
    EXPECT_EQ(&CE::Shuffle(random, list), &list);
    EXPECT_EQ(list, expected);
    EXPECT_TRUE(untouchedSince(ref));
}

TEST_F(CollectionsExtensionsTest, ShuffleOfZeroOrOneElementDrawsNothing) {
    std::vector<int> empty;
    std::vector<int> one = {9};
    const Random before = snapshot();
    CE::Shuffle(random, empty);
    CE::Shuffle(random, one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_TRUE(untouchedSince(before));
}

TEST_F(CollectionsExtensionsTest, FillWithSetsEveryElement) {
    std::array<std::string, 4> table = {"a", "b", "c", "d"};
    CE::FillWith(table, "x");
    EXPECT_EQ(table, (std::array<std::string, 4>{"x", "x", "x", "x"}));
}

#ifdef NDEBUG
TEST_F(CollectionsExtensionsTest, BadInputReturnsADefaultElementWithoutADraw) {
    const std::vector<std::string> empty;
    const std::vector<std::string> two = {"a", "b"};
    int index = 0;
    const Random before = snapshot();
    EXPECT_EQ(CE::RandomElement(random, empty), "");
    EXPECT_EQ(CE::RandomElement(random, std::list<std::string>{}), "");
    EXPECT_EQ(CE::RandomOtherElement(random, empty, index), "");
    EXPECT_EQ(CE::RandomElementLimited(random, two, 0), "");
    EXPECT_EQ(CE::RandomElementLimited(random, empty, 3), "");
    // A rejected call leaves the caller's index as it was.
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(untouchedSince(before));
}

TEST_F(CollectionsExtensionsTest, RandomElementLimitedClampsToTheSizeInRelease) {
    const std::vector<int> table = {1, 2, 3};
    for (int i = 0; i < 20; ++i) {
        Random ref = snapshot();
        // The limit 10 is cut to the size 3 before the draw, hence range(0, 3).
        EXPECT_EQ(CE::RandomElementLimited(random, table, 10), table[ref.range(0, 3)]);
    }
}
#else
// EXPECT_DEATH runs its statement in a child process and matches the message against what that
// wrote to stderr; random and index here stay unchanged.
TEST_F(CollectionsExtensionsTest, BadInputFailsLoudly) {
    const std::vector<int> empty;
    const std::vector<int> two = {1, 2};
    int index = 0;
    EXPECT_DEATH((void)CE::RandomElement(random, empty),
                 "CollectionsExtensions::RandomElement: the collection is empty");
    EXPECT_DEATH((void)CE::RandomOtherElement(random, empty, index),
                 "CollectionsExtensions::RandomOtherElement: the collection is empty");
    EXPECT_DEATH((void)CE::RandomElementLimited(random, two, 0),
                 "CollectionsExtensions::RandomElementLimited: maxElement must be in 1");
    // Without NDEBUG a limit above the size is an error too, where the other build clamps it.
    EXPECT_DEATH((void)CE::RandomElementLimited(random, two, 3),
                 "CollectionsExtensions::RandomElementLimited: maxElement must be in 1");
}
#endif

} // namespace
