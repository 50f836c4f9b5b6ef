// The login queue box: the place and the estimate from the event, the once-a-second rewrite
// of the estimate, and the close control that cuts the game-server connection.
#include <string>

#include "data/DBMgr.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "hud/HudModule.h"
#include "hud/LoginPendingBox.h"
#include "net/GameSession.h"
#include "ui/UiTestSupport.h"

namespace {

using nlohmann::json;

// Opens the login queue box from a hand-built template with two labels and feeds it through the
// event bus or its close handler. An event carries the place in the queue; the box stores it and
// fills both labels from text rows loaded here, and a timer later rewrites the estimate. The close
// test starts a real session first, as the box acts on the connection as well as on itself.
class LoginPendingBoxTest : public uitest::UiTest {
protected:
    LoginPendingBoxTest() {
        HudModule::Install();
        auto text = [](uint32_t id, const std::string& t) {
            return json{{"stringID", id}, {"stringEN", t}, {"stringCN", t}, {"stringVN", t}};
        };
        // Texts 103 to 105 are the time patterns. With 103 as "{0}:{1}" an estimate reads "00:10",
        // which then goes into "about {0}".
        json texts = json::array({text(103, "{0}:{1}"), text(104, "{0}h{1}m"), text(105, "{0}d{1}h"),
                                  text(LoginPendingBox::kPendingCountText, "place {0}"),
                                  text(LoginPendingBox::kPendingTimeText, "about {0}")});
        db = std::make_unique<DBMgr>();
        morerows::LoadGenerated(*db, {"system_tables.layout"}, {{"string_text_list", texts}});
        auto* root = plaf::GameObject::Create("LoginPendingBox");
        // The root stays inactive while its components and label references are put together,
        // before it is handed over as a template.
        root->SetActive(false);
        root->AddComponent<plaf::Panel>();
        auto* box = root->AddComponent<LoginPendingBox>();
        box->m_lblPendingCount = plaf::Ref<plaf::Label>(plaf::GameObject::Create("count", root)->AddComponent<plaf::Label>());
        box->m_lblPendingTime = plaf::Ref<plaf::Label>(plaf::GameObject::Create("time", root)->AddComponent<plaf::Label>());
        AddTemplate("LoginPendingBox", root);
    }
    ~LoginPendingBoxTest() override { HudModule::Uninstall(); }

    RegistryScope registry;
    std::unique_ptr<DBMgr> db;
};

TEST_F(LoginPendingBoxTest, ShowsThePlaceAndTheEstimate) {
    auto* box = dynamic_cast<LoginPendingBox*>(Push("LoginPendingBox"));
    ASSERT_NE(box, nullptr);
    Step();
    // Places 19 and 20 share an estimate and 101 gives five times as much, so the estimate moves
    // in steps and does not drop below the first one for a short queue.
    const std::pair<uint32_t, const char*> cases[] = {{19, "about 00:10"}, {20, "about 00:10"}, {101, "about 00:50"}};
    for (const auto& [place, estimate] : cases) {
        bus->AddNewEvent(MPETypes::LOGIN_PENDING, place);
        Step(2);
        EXPECT_EQ(box->m_pendingNum, place);
        EXPECT_EQ(box->m_lblPendingCount->Text(), "place " + std::to_string(place));
        EXPECT_EQ(box->m_lblPendingTime->Text(), estimate) << place;
    }
    // The estimate is written again once a second of real time, unchanged until the next event.
    box->m_lblPendingTime->SetText("");
    // The emptied label shows when the rewrite happens: still empty after 0.5 s, filled again
    // after 1.1 s in total, with no new event.
    StepSeconds(0.5);
    EXPECT_EQ(box->m_lblPendingTime->Text(), "");
    StepSeconds(0.6);
    EXPECT_EQ(box->m_lblPendingTime->Text(), "about 00:50");
}

TEST_F(LoginPendingBoxTest, TheCloseControlCutsTheConnectionAndClosesTheBox) {
    GameSession session;
    // The session is not updated in this test, so it stays in the connecting state until the box
    // closes it.
    session.ConnectServer("127.0.0.1", 9);  // a connection under way
    ASSERT_EQ(session.GetStatus(), Session::Status::Connecting);
    auto* box = dynamic_cast<LoginPendingBox*>(Push("LoginPendingBox"));
    ASSERT_NE(box, nullptr);
    Step();
    // No session is handed to the box; the close control has to reach the current one by itself.
    box->OnClickClose();
    Step();
    EXPECT_EQ(session.GetStatus(), Session::Status::Closed);
    EXPECT_TRUE(box->IsClosed());
}

} // namespace
