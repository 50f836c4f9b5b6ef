// The reading and writing code of the test-only records and their vtables, emitted once.
#include "data/TestRows.h"

ROW_RECORD_INSTANCE(TestReward)
ROW_RECORD_INSTANCE(TestRewardEx)
ROW_RECORD_INSTANCE(TestAllWords::Flags)
ROW_RECORD_INSTANCE(TestAllWords)
ROW_RECORD_INSTANCE(TestSortRow)
ROW_RECORD_INSTANCE(TestSignedKey)
ROW_RECORD_INSTANCE(TestPlainRow)
