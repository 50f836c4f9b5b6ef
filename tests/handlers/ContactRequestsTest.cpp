// The trade and duel requests the contact menu sends, against the scripted game server on
// 127.0.0.1: the trade request's result keeps the partner or closes the waiting box, the
// duel-field challenge's outcome, and the one-way withdrawal and duel bodies.
#include <gtest/gtest.h>

#include "features/trade/DuelManager.h"
#include "features/trade/TradeModule.h"
#include "features/trade/TradeTableDataMgr.h"
#include "handlers/TeamSocialFixture.h"
#include "ui/FormType.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"

namespace contactrequesttest {

namespace {

using socialtest::F;
using socialtest::json;

// The requests need only a guid, so no player is spawned for it in these tests.
constexpr ObjGUID kBo = ObjGUID::MakeGuid(1, 10, 7);

json Expect(int opcode, json checks = json::object(), bool rpc = false) {
    // `Expect(639, {}, true)` passes a JSON null for the checks. It becomes an empty object,
    // meaning that no field is compared.
    if (checks.is_null()) checks = json::object();
    json step = {{"step", "expect"}, {"opcode", opcode}, {"ignore", "all"}, {"checks", std::move(checks)}};
    if (rpc) step["rpc"] = true;
    return step;
}
// Answers the call matched by the expect step before it, so in a script it directly follows an
// Expect with `rpc` set.
json Reply(const json& fields) { return {{"step", "reply_rpc"}, {"fields", fields}}; }

// Sends the requests straight through the game session or DuelManager, without a menu, and watches
// what the replies change: the trade partner, the waiting box, the log or the callback's argument.
class ContactRequestsTest : public socialtest::TeamSocialTest {
protected:
    // The trade module is installed on top of the finished base scene and removed before that
    // scene goes. The partner is cleared on both sides because it lives in a singleton.
    void SetUp() override {
        TeamSocialTest::SetUp();
        TradeModule::Install();
        TradeTableDataMgr::Instance().target = ObjGUID::ObjGUID_NULL;
    }
    void TearDown() override {
        TradeTableDataMgr::Instance().target = ObjGUID::ObjGUID_NULL;
        TradeModule::Uninstall();
        TeamSocialTest::TearDown();
    }
    // Frames with the session pumped until `done`. Their clock stands still: frames of 1/32 s
    // every few ms would time a request out before a slow peer's answer.
    bool Until(ScriptSession& s, const std::function<bool()>& done) {
        return s.client.PumpUntil([&] {
            Step(0);
            return done();
        });
    }
    void Finish(ScriptSession& s) {
        // The last requests of both tests get no reply to wait for. Frames are pumped for a fixed
        // 0.3 s so they can go out before the session closes.
        s.client.PumpUntil([this] {
            Step();
            return false;
        }, 0.3);
        s.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(s.peer.Finish()) << s.peer.Output();
    }
    // Without a main layer there can be no box, so that counts as closed.
    static bool BoxOpen() {
        CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
        return main && main->GetFormFromStack(CodeShare::FormType::FORM_TYPE_MEESAGEBOX) != nullptr;
    }
};

} // namespace

TEST_F(ContactRequestsTest, TradeResultKeepsThePartnerOrClosesTheWaitingBox) {
    // The three replies are a result of 0, a refusal with 3, and a single byte where the result
    // takes four.
    const json steps = {Expect(9),
                        Expect(639, {{"target", kBo.value}}, true),
                        Reply(json::array({F("i32", 0)})),
                        Expect(639, {{"target", kBo.value}}, true),
                        Reply(json::array({F("i32", 3)})),
                        Expect(639, {}, true),
                        Reply(json::array({F("u8", 1)})),
                        Expect(650, {{"payload_len", 0}}),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(Until(session, [&] { return session.client.connects > 0; }));
    GameSession& s = *session.client.session;

    s.SendApplyTrade(kBo);
    ASSERT_TRUE(Until(session, [] { return TradeTableDataMgr::Instance().target == kBo; })) << session.peer.Output();

    // The first reply has stored Bo as partner. Clearing him here is what lets the later checks
    // show that a refusal and a broken reply store nobody.
    TradeTableDataMgr::Instance().target = ObjGUID::ObjGUID_NULL;
    // The box has to be on the stack before the request goes out, otherwise waiting for it to be
    // gone would succeed at once.
    MessageManager::Instance().PopMsgBox("waiting", "Cancel", nullptr);
    Step();
    ASSERT_TRUE(BoxOpen());
    s.SendApplyTrade(kBo);
    ASSERT_TRUE(Until(session, [] { return !BoxOpen(); })) << "a refusal closes the waiting box";
    EXPECT_EQ(TradeTableDataMgr::Instance().target, ObjGUID::ObjGUID_NULL);

    s.SendApplyTrade(kBo);  // a reply too short for its result
    // A broken reply changes nothing visible, so the log line is the sign that it has been
    // handled.
    ASSERT_TRUE(Until(session, [this] { return Logged().find("opcode[639] has no result") != std::string::npos; }))
        << Logged();
    EXPECT_EQ(TradeTableDataMgr::Instance().target, ObjGUID::ObjGUID_NULL);

    s.SendCancleTrade();
    Finish(session);
}

TEST_F(ContactRequestsTest, DuelFieldOutcomeAndTheOneWayDuelRequests) {
    const json steps = {Expect(9),
                        Expect(823, {{"target", kBo.value}}, true),
                        Reply(json::array({F("u32", 0)})),
                        Expect(823, {}, true),
                        Reply(json::array({F("u32", 2)})),
                        Expect(823, {}, true),
                        Reply(json::array()),
                        Expect(652, {{"target", kBo.value}, {"payload_len", 8}}),
                        Expect(654, {{"target", kBo.value}, {"payload_len", 8}}),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(Until(session, [&] { return session.client.connects > 0; }));

    // One entry per answered challenge, in order. Each round waits for its own callback before the
    // next request, so request and reply stay paired and the callbacks' references to this vector
    // stay valid.
    std::vector<bool> outcomes;
    for (int i = 0; i < 3; ++i) {
        DuelManager::ApplyDuel(kBo, [&](bool sent) { outcomes.push_back(sent); });
        ASSERT_TRUE(Until(session, [&] { return outcomes.size() == static_cast<size_t>(i + 1); })) << session.peer.Output();
    }
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false, false})) << "result 0, result 2, a reply without its result";

    // The payload length of 8 in the script means the body is the 64-bit guid and nothing more.
    // The same holds for the cancellation below.
    session.client.session->SendSoloPK(kBo);
    session.client.session->SendCancelSoloPK(kBo);
    Finish(session);
}

} // namespace contactrequesttest
