/*
 * A single test that always succeeds shows that the test program compiles, links and runs.
 */
#include <gtest/gtest.h>
TEST(Ui, Builds) { SUCCEED(); }
