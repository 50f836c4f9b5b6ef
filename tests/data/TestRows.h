// Test-only row classes covering every wire word, a nested record, a derived record,
// list<R>, both map shapes and uint32, uint64, int32 and Plain keys. They mirror
// tests/fixtures/layouts/test_tables.layout field by field.
#pragma once

#include "data/rows/RowFamily.h"

// Serves in three roles: as list element and map value in TestAllWords, and as the base of
// TestRewardEx.
class TestReward : public RowRecord {
// A field list is a macro that applies F to each name and type, so a field is added or removed in
// this one place for everything built from the list.
#define TESTREWARD_FIELDS(F) \
    F(itemTypeID, uint32)    \
    F(count, int32)          \
    F(note, string)
    ROW_RECORD(TestReward, TESTREWARD_FIELDS)
};

// Lists only the fields it adds; those of TestReward come in through the base named in
// ROW_DERIVED_RECORD.
class TestRewardEx : public TestReward {
#define TESTREWARDEX_FIELDS(F) \
    F(bonus, float32)          \
    F(mark, char8)
    ROW_DERIVED_RECORD(TestRewardEx, TestReward, TESTREWARDEX_FIELDS)
};

class TestAllWords : public RowRecord {
public:
    // Must stand before the field list is expanded, because TestAllWords holds a Flags by value.
    class Flags : public RowRecord {
#define TESTALLWORDS_FLAGS_FIELDS(F) \
    F(canSell, bool)                 \
    F(canTrade, bool)                \
    F(bound, bool)
        ROW_RECORD(Flags, TESTALLWORDS_FLAGS_FIELDS)
    };

// The comma in map<uint8, string> splits the macro argument, so any F passed in must accept a
// variable number of arguments and join them again into one type.
#define TESTALLWORDS_FIELDS(F)          \
    F(id, uint32)                       \
    F(b, bool)                          \
    F(c, char8)                         \
    F(i8, int8)                         \
    F(u8, uint8)                        \
    F(i16, int16)                       \
    F(u16, uint16)                      \
    F(i32, int32)                       \
    F(u32, uint32)                      \
    F(i64, int64)                       \
    F(u64, uint64)                      \
    F(f32, float32)                     \
    F(f64, float64)                     \
    F(s, string)                        \
    F(raw, bytes)                       \
    F(lb, list<bool>)                   \
    F(lu8, list<uint8>)                 \
    F(li32, list<int32>)                \
    F(lu32, list<uint32>)               \
    F(li64, list<int64>)                \
    F(lf32, list<float32>)              \
    F(lf64, list<float64>)              \
    F(ls, list<string>)                 \
    F(names, map<uint8, string>)        \
    F(counts, map<uint32, uint8>)       \
    F(ids, set<uint32>)                 \
    F(flags, Flags)                     \
    F(rewards, list<TestReward>)        \
    F(rewardMap, map<uint32, TestReward>) \
    F(extra, TestRewardEx)
    ROW_RECORD(TestAllWords, TESTALLWORDS_FIELDS)
    ROW_TABLE("auto_test_all_words", Hash, id)
};

// Ordered by key, which makes it the class for lower bound look-ups and repeated Sort keys.
class TestSortRow : public RowRecord {
#define TESTSORTROW_FIELDS(F) \
    F(key, uint64)            \
    F(name, string)           \
    F(vals, list<uint32>)
    ROW_RECORD(TestSortRow, TESTSORTROW_FIELDS)
    ROW_TABLE("auto_test_sort_row", Sort, key)
};

// The key is signed, so a negative ChaLv has to be widened to the 64-bit table key: -1 becomes all
// bits set.
class TestSignedKey : public RowRecord {
#define TESTSIGNEDKEY_FIELDS(F) \
    F(ChaLv, int32)             \
    F(rate, float32)
    ROW_RECORD(TestSignedKey, TESTSIGNEDKEY_FIELDS)
    ROW_TABLE("test_signed_key", Hash, ChaLv)
};

// Has no key: a is an ordinary field, and a row is reached by its position in the file.
class TestPlainRow : public RowRecord {
#define TESTPLAINROW_FIELDS(F) \
    F(a, uint32)               \
    F(s, string)               \
    F(vals, list<int64>)
    ROW_RECORD(TestPlainRow, TESTPLAINROW_FIELDS)
    ROW_PLAIN_TABLE("test_plain_row")
};
