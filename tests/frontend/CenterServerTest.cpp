// The GM and purchase web commands against the loopback account service over HTTPS with a
// fresh test CA: the query of a GM command (every value percent-encoded, in order), its
// failures (HTTP error, closed port, a redirect that is never followed, discard-same), the
// platform SDK's purchase and the GM site's purchase page.
#include "app/AppWorldHooks.h"
#include "frontend/CenterServer.h"
#include "frontend/LoginTestSupport.h"
#include "frontend/PlafPlugin.h"
#include "platform/SdkHost.h"
#include "data/ports/PromptPort.h"

namespace logintest {
namespace {

using Query = std::vector<std::pair<std::string, std::string>>;

// Commands go from CenterServer to a loopback peer, and a test judges them by three records: the
// requests the peer saw, the texts queued in prompts, and the captured log. The scenario held by
// the peer decides the answer, so it has to be set before the command starts. The tests then step
// frames until the task or its reply is done and compare. The server id and the player id in the
// expected addresses come from AppState and the hero hook, which SetUp fills and which are shared
// by the whole process.
class CenterServerTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        start->GMWebSite = peer->Site();
        AppState::GsID = 7;
        // The third part of the guid, 291, is what the expected queries carry as playerId.
        AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(2, 13, 291); };
        // The prompt box's queue, which nothing drains here: with discard-same an equal text
        // still queued is dropped.
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool discardSame) {
            // Compares with the newest entry alone: A, A keeps one text, while A, B, A keeps
            // three.
            if (discardSame && !prompts.empty() && prompts.back() == text) return;
            prompts.push_back(text);
        };
    }
    void TearDown() override {
        AppWorldHooks::Get().Clear();
        plaf::SdkHost::Instance().Reset();
        LoginTest::TearDown();
    }
    // Starts again from the base scenario, so a fault set by an earlier call is gone. A key in
    // more replaces the base value whole.
    void Scenario(json more) {
        json s = BaseScenario();
        s.update(more);
        peer->SetScenario(s);
    }
    // SendGMCommand gives these tests no task id to wait on, so the number of logged replies
    // serves as the sign that a command has finished.
    size_t Replies() const { return log.CountContaining(plaf::LogLevel::Info, "GM reply: "); }
};

TEST_F(CenterServerTest, GmCommandsSendEveryValueAsOneFieldInOrder) {
    // The first command comes from a window that goes away at once: the task is the root's.
    plaf::GameObject* window = plaf::GameObject::Create("SomeWindow");
    CenterServer::SendGMCommand("GainCheque", "a&b=c #\xC3\xA9");
    plaf::GameObject::DestroyImmediate(window);
    // Waiting here before the second command fixes which request is seen[0] and which is seen[1].
    ASSERT_TRUE(StepUntil([&] { return Replies() == 1; }));
    CenterServer::SendGMCommand("KillAll", "");
    ASSERT_TRUE(StepUntil([&] { return Replies() == 2; }));

    auto seen = peer->Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    // Traced: & becomes %26, = becomes %3D, the space %20 and not +, # becomes %23, and the two
    // bytes of é become %C3%A9. A bare & would start a new field and a bare # would end the query.
    EXPECT_EQ(seen[0].path, "/GM.html?cmd=GainCheque&args=a%26b%3Dc%20%23%C3%A9&gsId=7&playerId=291");
    EXPECT_EQ(seen[0].query, (Query{{"cmd", "GainCheque"}, {"args", "a&b=c #\xC3\xA9"}, {"gsId", "7"}, {"playerId", "291"}}));
    // An empty argument is still sent as a field with no value.
    EXPECT_EQ(seen[1].path, "/GM.html?cmd=KillAll&args=&gsId=7&playerId=291");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "GM reply: done"), 2u);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(CenterServerTest, GmFailuresArePromptedAndRedirectsNeverFollowed) {
    Scenario({{"faults", json::array({{{"path", "/GM.html"}, {"status", 500}}})}});
    plaf::TaskId first = app->StartTask(CenterServer::SendGMXCommand("A", "1"));
    plaf::TaskId second = app->StartTask(CenterServer::SendGMXCommand("A", "1"));
    ASSERT_TRUE(StepUntil([&] { return !app->IsTaskRunning(first) && !app->IsTaskRunning(second); }));
    // Both commands really went out, so the single prompt checked next comes from discard-same and
    // not from a command that was held back.
    EXPECT_EQ(peer->Requests().size(), 2u);
    EXPECT_EQ(prompts, (std::vector<std::string>{"HTTP 500"})) << "the same failure is prompted once";

    prompts.clear();
    peer->ClearRequests();
    Scenario({{"faults", json::array({{{"path", "/GM.html"}, {"status", 302}, {"location", "/GM.html?moved=1"}}})}});
    ASSERT_TRUE(Run(CenterServer::SendGMXCommand("B", "")));
    EXPECT_EQ(prompts, (std::vector<std::string>{"HTTP 302"}));
    ASSERT_EQ(peer->Requests().size(), 1u) << "the redirect's target is never asked";

    prompts.clear();
    start->GMWebSite = ClosedSite();
    ASSERT_TRUE(Run(CenterServer::SendGMXCommand("C", "")));
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_FALSE(prompts[0].empty());
    // With a closed port there is no status to report. The wording comes from the transport, so
    // the test asks just for some text without "HTTP" in it.
    EXPECT_EQ(prompts[0].find("HTTP"), std::string::npos) << prompts[0];

    // No GM site: nothing is sent, one warning.
    prompts.clear();
    peer->ClearRequests();
    start->GMWebSite.clear();
    ASSERT_TRUE(Run(CenterServer::SendGMXCommand("D", "")));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "no GM web site"), 1u);
    EXPECT_TRUE(peer->Requests().empty());
    EXPECT_TRUE(prompts.empty());
    // The log was not cleared on the way, so this covers all five commands of the test.
    EXPECT_EQ(Replies(), 0u);
}

TEST_F(CenterServerTest, PurchaseGoesToTheSdkOnly) {
    plaf::SdkHost::Instance().Reset();
    app->m_PlafPlugin = PlafPlugin::CreatePlugin(*appRoot);
    CenterServer::SendPayCommand("ORD1", 600, "pay.6");
    using Arg = plaf::SdkHost::Arg;
    ASSERT_FALSE(plaf::SdkHost::Instance().Calls().empty());
    // The expected order is product, order number, player id, server id. The price 600 is not
    // among the arguments.
    EXPECT_EQ(plaf::SdkHost::Instance().Calls().back(),
              (plaf::SdkHost::Call{"Purchase", {Arg(std::string("pay.6")), Arg(std::string("ORD1")), Arg(291), Arg(7)}}));
    // Gives a web request time to show up, if the command had started one beside the SDK call.
    StepSeconds(0.2);
    EXPECT_TRUE(peer->Requests().empty());
}

TEST_F(CenterServerTest, PurchasePageRepliesOtherThanAllIsOkArePrompted) {
    struct Case {
        std::string reply;
        std::vector<std::string> prompted;
    };
    // The match is exact: one trailing space turns the success text into a prompt, while an empty
    // reply stays silent.
    for (const Case& c : std::vector<Case>{{"All Is OK!", {}}, {"", {}}, {"limit reached", {"limit reached"}},
                                           {"All Is OK! ", {"All Is OK! "}}}) {
        SCOPED_TRACE(c.reply);
        prompts.clear();
        Scenario({{"purchase_reply", c.reply}});
        ASSERT_TRUE(Run(CenterServer::SendPayXCommand("O&1=2 3", 600)));
        EXPECT_EQ(prompts, c.prompted);
    }
    auto seen = peer->Requests();
    // Requests are not cleared between the rounds, so four rounds leave four entries.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].path, "/Purchase/QIR.html?order=O%261%3D2%203&buyPrice=600");
    EXPECT_EQ(seen[0].query, (Query{{"order", "O&1=2 3"}, {"buyPrice", "600"}}));

    prompts.clear();
    Scenario({{"faults", json::array({{{"path", "/Purchase/QIR.html"}, {"status", 503}}})}});
    ASSERT_TRUE(Run(CenterServer::SendPayXCommand("O2", 1)));
    EXPECT_EQ(prompts, (std::vector<std::string>{"HTTP 503"}));
}

} // namespace
} // namespace logintest
