/*
 * Holds one test that passes whenever the test program runs.
 */
#include <gtest/gtest.h>
TEST(Data, Builds) { SUCCEED(); }
