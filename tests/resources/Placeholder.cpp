/*
 * Holds a single test that succeeds at once, showing that the test program builds and runs.
 */
#include <gtest/gtest.h>
TEST(Resources, Builds) { SUCCEED(); }
