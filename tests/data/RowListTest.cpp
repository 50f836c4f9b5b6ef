#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/RowArena.h"
#include "data/RowList.h"

namespace {

using Texts = RowList<std::string>;

std::vector<std::string> AsVector(const Texts& list) { return std::vector<std::string>(list.begin(), list.end()); }

// Texts long enough to live on the heap, so that a lost or doubly freed element shows.
std::string Text(int i) { return "a text long enough for its own storage #" + std::to_string(i); }

} // namespace

// The same edits on a list and on a std::vector give the same elements.
TEST(RowList, EditsAsAVectorDoes) {
    Texts list;
    std::vector<std::string> expected;
    auto both = [&](auto edit) {
        edit(list);
        edit(expected);
        ASSERT_EQ(AsVector(list), expected);
    };
    for (int i = 0; i < 40; ++i) both([i](auto& l) { l.push_back(Text(i)); });
    both([](auto& l) { l.insert(l.begin() + 3, Text(100)); });
    both([](auto& l) { l.insert(l.begin(), l[5]); });  // an element of the list itself
    both([](auto& l) { l.push_back(l.front()); });
    both([](auto& l) { l.erase(l.begin() + 1, l.begin() + 7); });
    both([](auto& l) { l.erase(l.end() - 1); });
    both([](auto& l) { l.resize(50, Text(7)); });
    both([](auto& l) { l.resize(10); });
    both([](auto& l) { l.shrink_to_fit(); });
    both([](auto& l) { l.emplace(l.begin() + 2, "made in place"); });
    Texts copy = list;
    Texts moved = std::move(list);
    EXPECT_EQ(AsVector(copy), expected);
    EXPECT_EQ(AsVector(moved), expected);
    EXPECT_TRUE(list.empty());
    copy = {Text(1), Text(2)};
    EXPECT_EQ(copy, (std::vector<std::string>{Text(1), Text(2)}));
    EXPECT_EQ(sizeof(RowList<uint32_t>), 16u);
}

// While a table is read, reserved lists live in its arena and stay valid as long as it;
// copies, grown lists and long lists have storage of their own, which outlives the arena
// (AddressSanitizer reports any use of the arena's storage after it is gone).
TEST(RowList, ReservedWhileATableIsReadBorrowsItsArenaAndNothingElseDoes) {
    Texts copy, grown, longList, afterScope;
    {
        auto arena = std::make_unique<RowArena>();
        std::vector<Texts> rows(3);
        {
            RowArena::Scope reading(*arena);
            EXPECT_EQ(RowArena::Current(), arena.get());
            for (Texts& row : rows) {
                row.reserve(2);
                row.push_back(Text(1));
                row.push_back(Text(2));
            }
            copy = rows[0];
            grown = rows[1];
            longList.reserve(1000);  // beyond what a chunk serves
            longList.push_back(Text(3));
        }
        EXPECT_EQ(RowArena::Current(), nullptr);
        afterScope.reserve(1);
        afterScope.push_back(Text(4));
        rows[2].push_back(Text(5));  // beyond its capacity: moves to the heap
        grown = std::move(rows[2]);
        EXPECT_EQ(rows[0], (std::vector<std::string>{Text(1), Text(2)}));
        EXPECT_EQ(rows[1].capacity(), 2u);
        // The rows go first, then the arena, as in a table.
        rows.clear();
    }
    EXPECT_EQ(copy, (std::vector<std::string>{Text(1), Text(2)}));
    EXPECT_EQ(grown, (std::vector<std::string>{Text(1), Text(2), Text(5)}));
    EXPECT_EQ(longList, (std::vector<std::string>{Text(3)}));
    EXPECT_EQ(afterScope, (std::vector<std::string>{Text(4)}));
}
