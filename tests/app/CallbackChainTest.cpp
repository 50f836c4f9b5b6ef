// Callback chains: assignment replaces, owners add and remove theirs, and a callback may
// change the chain while it runs.
#include <gtest/gtest.h>

#include <string>

#include "app/CallbackChain.h"

namespace {

TEST(CallbackChain, OwnersAddAndRemoveAndACallRunsASnapshot) {
    std::string seen;
    CallbackChain<int> chain;
    EXPECT_FALSE(chain);
    chain = [&](int v) { seen += "a" + std::to_string(v); };
    int ownerB = 0, ownerC = 0;
    chain.Add(&ownerB, [&](int) {
        seen += "b";
        chain.Remove(&ownerB);
        chain.Remove(&ownerC);
    });
    chain.Add(&ownerC, [&](int) { seen += "c"; });
    chain(1);
    EXPECT_EQ(seen, "a1bc") << "the removals take effect from the next call";
    EXPECT_FALSE(chain.Contains(&ownerB));
    chain(2);
    EXPECT_EQ(seen, "a1bca2");
    chain = [&](int) { seen += "z"; };
    EXPECT_EQ(chain.Count(), 1u) << "assignment replaces the chain";
    chain = nullptr;
    EXPECT_FALSE(chain);
}

} // namespace
