// The world map against the game-server peer (the destination of this map, the level floor of
// the template, the cells' texts and places), the landmark banner's fade and close, and the
// phantom temple's players on the full map (714 once a second).
#include "MapPeerFixture.h"

#include "control/map/LandmarkForm.h"
#include "control/map/RoleMapForm.h"
#include "control/map/WorldMapForm.h"
#include "data/rows/SpawnRows.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiInput.h"
#include "ui/UIItemGrid.h"

namespace maptest {
namespace {

// The peer takes one connection, waits for opcode 9 and then answers nothing until the close; it
// only records, so a test can count what the window sent.
constexpr const char* kRecordOnly = R"({"record": "frames.jsonl", "connections": [[
    {"step": "expect", "opcode": 9}, {"step": "wait_close", "timeout": 60}]]})";

// Adds lookups for the world map to the peer fixture. The tests script the peer as JSON steps and
// then compare its recorded frames with what the window did.
class WorldMapFormTest : public MapPeerTest {
protected:
    WorldMapForm* Open() {
        auto* form = dynamic_cast<WorldMapForm*>(Push("WorldMapForm"));
        EXPECT_NE(form, nullptr);
        Step();
        return form;
    }
    // Finds a cell by the ID of its destination row, so the tests do not depend on the grid's
    // order. Slots without a record are skipped, and an unknown ID gives null.
    static WorldMapItemSlot* Cell(WorldMapForm* w, uint32_t teleportID) {
        for (CodeShare::UIItemSlot* slot : w->itemGrid->getComponentsInChildren(false))
            if (auto* cell = dynamic_cast<WorldMapItemSlot*>(slot))
                if (auto record = cell->GetItemData<MapTransmitData>(); record && record->BaseData()->Id == teleportID)
                    return cell;
        return nullptr;
    }
};

TEST_F(WorldMapFormTest, ThisMapsDestinationSendsNothingAndTheLevelFloorDecides) {
    Connect(kRecordOnly);
    WorldMapForm* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetFormType(), CodeShare::FormType::FORM_TYPE_WORLD_MAP);
    ASSERT_EQ(w->mapDataList.size(), 4u);

    // Career 2 at level 30: 20 asked at (career - 1), the fee shown; 50 asked, in red.
    WorldMapItemSlot* town = Cell(w, 1);
    ASSERT_TRUE(town);
    EXPECT_EQ(town->mapName->Text(), "Five");
    EXPECT_EQ(town->mapLv->Text(), "[dfdfdf]100 gold");
    Step();
    ExpectNear(town->GetGameObject()->GetTransform().LocalPosition(), {10, 20, 0});
    WorldMapItemSlot* maze = Cell(w, 2);
    EXPECT_EQ(maze->mapLv->Text(), "");
    EXPECT_EQ(maze->mapLv->color, plaf::UiColor{}) << "levelReq has no entry at position 1: the label stays";
    // The town's destination is the map the hero is on, so the choice ends in a prompt and no
    // request.
    w->OnSelectItem(town);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Already here"}));

    // The floor is written directly to drive both outcomes: the hero's level 30 is below 132, so
    // this choice is refused, while a floor of 0 lets the same cell through.
    w->minLv = 132;
    w->OnSelectItem(maze);
    EXPECT_EQ(prompts.back(), "Level too low");
    w->minLv = 0;
    w->OnSelectItem(maze);
    // Level and floor are now both 132: reaching the floor exactly is enough.
    Hero::Instance().SetS32Value(kLevelCell, 132);
    w->minLv = 132;
    w->OnSelectItem(Cell(w, 4));
    Settle();
    // Here 132 is the opcode of the travel request and has nothing to do with the level above. Of
    // the four choices only the two that passed may appear, in the order they were made.
    const std::vector<json> sent = Frames(132);
    ASSERT_EQ(sent.size(), 2u) << "this map's destination never sends";
    EXPECT_EQ(sent[0], (json{{"transmit_id", 2}, {"by_quest", false}}));
    EXPECT_EQ(sent[1], (json{{"transmit_id", 4}, {"by_quest", false}}));
    EXPECT_EQ(w->currMapData->BaseData()->Id, 4u);
}

TEST_F(WorldMapFormTest, TheLandmarkBannerFadesOutIn100StepsAndClosesAtFiveSeconds) {
    PlaceHero(kTown, {100, 0, 50});
    auto* banner = dynamic_cast<LandmarkForm*>(Push("LandmarkForm"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->mapName->Text(), "Five");
    plaf::Panel* panel = banner->mUIPanel.Get();
    ASSERT_TRUE(panel);
    // Frames of 0.05 s: one step each.
    const auto steps = [&](int n) {
        for (int i = 0; i < n; ++i) {
            driver->Step(0.05);
            bus->Update();
        }
    };
    steps(50);
    // The tolerance of 0.011 leaves room for one fade step more or less than the 50 made here.
    EXPECT_NEAR(panel->alpha, 0.5f, 0.011f);
    EXPECT_TRUE(Main().TopForm() == banner);
    steps(49);
    // Only 99 frames have been stepped here, which alone would leave 0.01. An alpha within 0.0001
    // of zero means that one fade step was taken before the first of them. The banner is invisible
    // now but still open.
    EXPECT_NEAR(panel->alpha, 0.0f, 1e-4f) << "100 steps of -0.01";
    EXPECT_TRUE(Main().TopForm() == banner);
    steps(2);
    EXPECT_FALSE(Main().TopForm() == banner) << "closed after 100 steps";
}

TEST_F(WorldMapFormTest, OnThePhantomTempleTheFullMapAsksOnceASecondAndMarksThePlayers) {
    const ObjGUID red = ObjGUID::MakeGuid(1, 10, 21), blue = ObjGUID::MakeGuid(1, 10, 22);
    // The reply starts with the ID of the marked player, here Blue, followed by six fields per
    // player: ID, name, x, z and team side, each as a type and value pair. The hero is listed too,
    // so that leaving him out can be checked.
    const std::string reply = R"(["u64", )" + std::to_string(blue.value) + R"(],
        ["u64", )" + std::to_string(red.value) + R"(], ["string", "Red"], ["f32", 50], ["f32", 25], ["i32", 0],
        ["u64", )" + std::to_string(blue.value) + R"(], ["string", "Blue"], ["f32", 150], ["f32", 75], ["i32", 1],
        ["u64", )" + std::to_string(kHero.value) + R"(], ["string", "Me"], ["f32", 100], ["f32", 50], ["i32", 1])";
    // A leading ID of 0 marks nobody, and Red is missing from the list.
    const std::string onlyBlue = R"(["u64", 0], ["u64", )" + std::to_string(blue.value) +
                                 R"(], ["string", "Blue"], ["f32", 150], ["f32", 75], ["i32", 1])";
    // Three queries are answered in turn: the full list, error 7, then the list with Blue alone.
    // Later queries get no reply.
    Connect(R"({"record": "frames.jsonl", "connections": [[{"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 714, "ignore": "all", "timeout": 20}, {"step": "reply_rpc", "fields": [)" + reply + R"(]},
        {"step": "expect", "opcode": 714, "ignore": "all", "timeout": 20}, {"step": "reply_rpc", "fields": [], "err": 7},
        {"step": "expect", "opcode": 714, "ignore": "all", "timeout": 20}, {"step": "reply_rpc", "fields": [)" + onlyBlue + R"(]},
        {"step": "wait_close", "timeout": 60}]]})");
    PlaceHero(kTemple, {100, 0, 50});
    auto* w = dynamic_cast<RoleMapForm*>(Push("RoleMapForm", std::make_shared<CodeShare::FormParamter>(std::any(kTemple))));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->playerPos->Child(0)->GetComponent<plaf::Sprite>()->spriteName, "my_hero_mark");
    EXPECT_TRUE(w->phantomTemplePanel->ActiveSelf());
    // Markers are named after the player's ID, which is how the test finds them.
    ASSERT_TRUE(PumpUntil([&] { return w->specialObj->FindChild(std::to_string(red.value)); })) << peer->Output();
    plaf::GameObject* redMarker = w->specialObj->FindChild(std::to_string(red.value));
    plaf::GameObject* blueMarker = w->specialObj->FindChild(std::to_string(blue.value));
    ASSERT_TRUE(blueMarker);
    EXPECT_EQ(w->specialObj->FindChild(std::to_string(kHero.value)), nullptr) << "the hero has no marker";
    EXPECT_EQ(redMarker->GetComponent<MapPoint>()->pointIcon->spriteName, "team_member_red");
    EXPECT_EQ(blueMarker->GetComponent<MapPoint>()->pointIcon->spriteName, "transport_mark");
    // (50 - 100) * 7.4 = -370 and (25 - 50) * 7.4 = -185.
    ExpectNear(redMarker->GetTransform().LocalPosition(), {-370, -185, 0});
    // The hero's team side is 0: the marked player's flag is an enemy's.
    ASSERT_GT(blueMarker->ChildCount(), 3u);
    EXPECT_EQ(blueMarker->Child(3)->GetComponent<MapPoint>()->pointIcon->spriteName, "flag_enemy");
    ExpectNear(blueMarker->Child(3)->GetTransform().LocalPosition(), RoleMapForm::kFlagOffset);

    // The error reply changes nothing; the next one no longer lists Red: its marker is hidden.
    // Game time runs only until the second query is out and stands still until its reply is
    // handled, so that no third query (and reply) comes in between, however slow the peer.
    ASSERT_TRUE(PumpUntil([&] { return session->PendingRequestCount() > 0; }));
    // The limit is in real time because game time stands still in this loop; a silent peer then
    // ends in the assertion below instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (session->PendingRequestCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        session->Update();
        // A step of zero seconds still runs the frame but does not advance the once-a-second
        // timer.
        driver->Step(0);
        bus->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(session->PendingRequestCount(), 0u) << peer->Output();
    ASSERT_TRUE(nettest::AwaitRecorded(*session, *peer)) << peer->Output();
    EXPECT_EQ(Frames(714).size(), 2u);
    EXPECT_TRUE(redMarker->ActiveSelf());
    // Game time runs again here, so the third query goes out and its reply hides the marker. It is
    // hidden and not destroyed, which keeps redMarker usable.
    ASSERT_TRUE(PumpUntil([&] { return !redMarker->ActiveSelf(); })) << peer->Output();
    EXPECT_TRUE(blueMarker->ActiveSelf());
    // The mark from the first reply is gone, as the last one named nobody.
    EXPECT_EQ(w->phantomTemplePlayerDic.at(blue).playerMark, 0u);

    // One query per second of game time.
    ASSERT_TRUE(nettest::AwaitRecorded(*session, *peer)) << peer->Output();
    // Taken after the recording has caught up, so that earlier queries do not count towards the
    // three seconds.
    const size_t before = Frames(714).size();
    for (int frame = 0; frame < 90; ++frame) {  // 3 s of game time
        session->Update();
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(nettest::AwaitRecorded(*session, *peer)) << peer->Output();
    // One query either way is allowed because the timer may be anywhere in its second when
    // counting starts. The peer no longer answers, so this also shows that a query does not wait
    // for the previous reply.
    EXPECT_NEAR(static_cast<double>(Frames(714).size() - before), 3.0, 1.0);
}

} // namespace
} // namespace maptest
