// The quest-driven Zuvuz Uvavor over the instance panels' scene: the panel's count and
// experience, the join window's send and close, and the result window closing before it asks
// the scripted server to let the player quit.
#include "InstancePanelFixture.h"

#include "features/activities/views/FakeDemonSquareForms.h"

namespace instancepaneltest {

TEST_F(InstancePanel, FakeZuvuzUvavorPanelCountsExperienceByGlobalValue111) {
    auto* fake = Panel<FalseDemonSquareWindow>({{&FalseDemonSquareWindow::num, "count"}, {&FalseDemonSquareWindow::exp, "exp"}});
    EXPECT_EQ(FalseDemonSquareWindow::Instance(), fake);
    Post(MPETypes::DEMONSQUARERANK, {uint32_t{12}});
    EXPECT_EQ(fake->num.Get()->Text(), "count 12");
    EXPECT_EQ(fake->exp.Get()->Text(), "exp 6000");
    // The product is a u32: it wraps rather than widening.
    Post(MPETypes::DEMONSQUARERANK, {uint32_t{10000000}});
    EXPECT_EQ(fake->exp.Get()->Text(), "exp " + std::to_string(static_cast<uint32_t>(10000000u * 500u)));
}

TEST_F(InstancePanel, FakeZuvuzUvavorJoinSendsTheQuestAndTheResultQuitsAfterClosing) {
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 698, "checks": {"quest_id": 4711, "payload_len": 4}},
        {"step": "expect", "opcode": 698, "checks": {"quest_id": 4711}},
        {"step": "expect", "opcode": 699, "checks": {"payload_len": 0}}, {"step": "close"}]})");
    ASSERT_NO_FATAL_FAILURE(Connect(peer));

    auto* join = dynamic_cast<JoinFakeDemonWindow*>(Open("FakeDemonSquareForm", std::make_shared<CodeShare::FormParamter>(uint32_t{4711})));
    ASSERT_NE(join, nullptr);
    join->ReceiveUiMessage("OnClickClose", nullptr);  // sends nothing
    Step(0);
    EXPECT_NE(CodeShare::UIMainLayer::Instance()->TopForm(), join);
    join = dynamic_cast<JoinFakeDemonWindow*>(Open("FakeDemonSquareForm", std::make_shared<CodeShare::FormParamter>(uint32_t{4711})));
    ASSERT_NE(join, nullptr);
    join->ReceiveUiMessage("OnClickSendJoin", nullptr);
    Step(0);
    EXPECT_NE(CodeShare::UIMainLayer::Instance()->TopForm(), join) << "sent, then closed";
    // Opened without an argument it keeps the quest it held.
    join = dynamic_cast<JoinFakeDemonWindow*>(Open("FakeDemonSquareForm", nullptr));
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->m_questID, 4711u);
    join->OnClickSendJoin();
    Step(0);

    auto* result = dynamic_cast<FakeDemonFinishWindow*>(
        Open("FakeDemonSquareFinishWindow", std::make_shared<CodeShare::FormParamter>(uint32_t{77})));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->exLbl.Get()->Text(), "gained 77");
    result->OnClickClose();
    EXPECT_NE(CodeShare::UIMainLayer::Instance()->TopForm(), result) << "closed by the same call that sends 699";
    Step(0);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace instancepaneltest
