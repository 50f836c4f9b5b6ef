// The devil land window against the scripted game server on 127.0.0.1: the access check of
// the settings' answer, the fee and amount buttons with their bounds, the save and fee
// buttons' 802 and the take-out's 804.
#include <gtest/gtest.h>

#include "features/guild/GuildModule.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/records/Gang.h"
#include "features/guild/siege/SiegeWarDevilLandForm.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/SocialHandlersFixture.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"

namespace siegedevillandtest {

namespace {

constexpr uint32_t kOwnGuild = 500;

class SiegeDevilLandTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override {
        SocialHandlersTest::SetUp();
        GuildModule::Install();
        SiegeWarMgr::Instance().Reset();
        Hero::Instance().m_gang = std::make_unique<Gang>();
        Hero::Instance().m_gang->m_selfGangId(kOwnGuild);
    }
    void TearDown() override {
        Hero::Instance().m_gang.reset();
        SiegeWarMgr::Instance().Reset();
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    std::map<uint32_t, std::string> Texts() const override { return {{16068, "not yours"}, {13200, "saved"}, {12413, "fee set"}}; }

    // Connects to the peer and opens the window.
    SiegeWarDevilLandForm* Open(nettest::Client& client, nettest::ScriptedPeer& peer) {
        handler.InitPacketHandlerTable();
        client.session->ConnectServer("127.0.0.1", peer.Port());
        if (!client.PumpUntil([&] { return client.connects > 0; })) return nullptr;
        auto* form = dynamic_cast<SiegeWarDevilLandForm*>(Main().PushForm("SiegeWarDevilLandForm", nullptr));
        if (form) {
            EXPECT_FALSE(form->root.Get()->ActiveSelf()) << "hidden until the answer";
        }
        return form;
    }
    // The peer's script: the settings answered with a fee of 3 and an income of 10 held by the
    // own guild, then `rest`, then a marker.
    static std::string Script(const std::string& rest) {
        return R"({"steps": [{"step": "expect", "opcode": 9},
          {"step": "expect", "opcode": 803, "rpc": true},
          {"step": "reply_rpc", "fields": [["u8", 1], ["u64", 3], ["u64", 10], ["u32", 500]]},)" + rest +
               R"({"step": "send", "opcode": 797, "fields": [["u32", 5]]}]})";
    }
    static void Type(const plaf::Ref<plaf::InputField>& field, const std::string& text) { field.Get()->SetValue(text); }
    // Frames with the fake clock still: the settings request's time-out must not run out in
    // frames while a slow peer's reply is on its way.
    bool PumpUntil(nettest::Client& client, const std::function<bool()>& done) {
        return client.PumpUntil([&] {
            Step(0);
            return done();
        });
    }

    GameSessionHandler handler;
};

TEST_F(SiegeDevilLandTest, AnotherPostIsRefusedAndTheWindowCloses) {
    Hero::Instance().m_gang->m_selfGangTitle = 2;
    nettest::ScriptedPeer peer(Script(""));
    nettest::Client client;
    SiegeWarDevilLandForm* form = Open(client, peer);
    ASSERT_TRUE(form);
    ASSERT_TRUE(PumpUntil(client, [] { return SiegeWarMgr::Instance().m_playerDieCount == 5; })) << peer.Output();
    Step();
    EXPECT_EQ(prompts, std::vector<std::string>{"not yours"});
    EXPECT_TRUE(form->IsClosed());
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(SiegeDevilLandTest, TheButtonsKeepTheirBoundsAndSendTheSettingsAndTheTakeOut) {
    nettest::ScriptedPeer peer(Script(R"(
      {"step": "expect", "opcode": 804, "checks": {"value": 4}},
      {"step": "expect", "opcode": 802, "checks": {"status": 1, "expense": 0}},
      {"step": "expect", "opcode": 802, "checks": {"status": 2, "expense": 18446744073709551615}},)"));
    nettest::Client client;
    SiegeWarDevilLandForm* form = Open(client, peer);
    ASSERT_TRUE(form);
    ASSERT_TRUE(PumpUntil(client, [&] { return form->root.Get()->ActiveSelf() && form->m_income == 10; })) << peer.Output();
    EXPECT_EQ(form->expense.Get()->Value(), "3");
    EXPECT_EQ(form->income.Get()->Text(), "10");

    Type(form->incomeInput, "10");
    form->OnClickAddIncome();
    EXPECT_EQ(form->incomeInput.Get()->Value(), "10") << "capped by the income";
    Type(form->incomeInput, "4");
    form->OnClickOutIncome();
    EXPECT_EQ(form->income.Get()->Text(), "6");
    EXPECT_EQ(SiegeWarMgr::Instance().m_DevilLandIncome, 10u) << "the manager's income stays";
    Type(form->expense, "0");
    form->OnClickReduceExpense();
    EXPECT_EQ(form->expense.Get()->Value(), "0");

    // The switch flips the window only: the fee button sends the stored setting.
    form->OnClickSetOutsiderNoEntry();
    EXPECT_TRUE(form->isOutsiderNoEntry.Get()->ActiveSelf());
    Type(form->expense, "abc");
    form->OnClickSetExpense();
    Type(form->expense, "18446744073709551615");
    form->OnClickAddExpense();
    EXPECT_EQ(form->expense.Get()->Value(), "18446744073709551615") << "plus at the largest keeps it";
    form->OnClickSave();
    ASSERT_TRUE(client.PumpUntil([] { return SiegeWarMgr::Instance().m_playerDieCount == 5; })) << peer.Output();
    EXPECT_EQ(prompts, (std::vector<std::string>{"fee set", "saved"}));
    EXPECT_EQ(SiegeWarMgr::Instance().m_DevilLandStatus, 2u);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace

} // namespace siegedevillandtest
