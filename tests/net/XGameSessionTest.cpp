// The legacy session object: the newest is the instance, its stop drops the local player's
// spells, and ending fishing sends nothing but stops the fishing sound.
#include <gtest/gtest.h>

#include "net/XGameSession.h"
#include "platform/Audio.h"

TEST(XGameSession, HoldsTheInstanceAndCallsTheLocalPlayer) {
    EXPECT_EQ(XGameSession::Instance(), nullptr);
    std::vector<std::string> calls;
    XGameSessionHooks& hooks = XGameSessionHooks::Get();
    hooks.RemoveSpellAll = [&] { calls.push_back("remove spells"); };
    hooks.FinishFish = [&] { calls.push_back("fish start time 0"); };
    {
        XGameSession session;
        EXPECT_EQ(XGameSession::Instance(), &session);
        session.Update();  // no socket: nothing to do
        session.Stop();
        session.SendFinishFish();
        EXPECT_EQ(calls, (std::vector<std::string>{"remove spells", "fish start time 0"}));
        EXPECT_EQ(plaf::Audio::Instance().Stops(), std::vector<std::string>{"1057_ui_fishing"});
    }
    EXPECT_EQ(XGameSession::Instance(), nullptr);
    hooks.Clear();
    plaf::Audio::Instance().Reset();
    XGameSession alone;
    alone.Stop();  // empty slots: nothing happens
    EXPECT_TRUE(plaf::Audio::Instance().Stops().empty());
}
