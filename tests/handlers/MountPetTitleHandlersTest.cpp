// The character family: the title claim against the scripted game server on 127.0.0.1 (the
// first reached title in key order is claimed once, a value below every threshold claims
// nothing, a condition without threshold is skipped), and the other handlers called directly
// on the player scene: the career answer, the mount state of a player and of the hero with and
// without the main screen, the shown title of the hero, a player and a non-player, another
// player's attributes, the unlock push, the activity switches and the records read whole.
#include <chrono>
#include <thread>

#include "data/ports/PromptPort.h"
#include "features/activities/ActivityMgr.h"
#include "handlers/FamilyTestSupport.h"
#include "handlers/MountPetTitleHandlers.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "world/BarePlates.h"
#include "world/Hero.h"

namespace mountpettitlehandlerstest {

namespace {

using handlertest::Message;
using playertest::CastingPlayer;
using nlohmann::json;
using Op = GAME_OPCODE;

class MountPetTitleHandlersTest : public handlertest::FamilyTest<MountPetTitleHandlers> {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        ActivityMgr::Instance() = {};
    }
    void TearDown() override {
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        ActivityMgr::Instance() = {};
        FamilyTest::TearDown();
    }
    // Titles in key order: 10 has no threshold, 20 and 30 both take subject 7 of type 1,
    // 40 is of type 2, 50 of another subject.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        layouts.push_back("reputation.layout");
        json rows = json::array();
        for (auto [id, type, condition] : {std::tuple{30u, 1u, json{7, 40}}, std::tuple{10u, 1u, json{7}},
                                           std::tuple{20u, 1u, json{7, 50}}, std::tuple{40u, 2u, json{7, 10}},
                                           std::tuple{50u, 1u, json{8, 10}}})
            rows.push_back({{"id", id}, {"activation_type", type}, {"activation_condition", condition}});
        tables.push_back({"ChengHaoDesign", rows});
        texts.push_back(Text((1ull << 32) | 958, "Career chosen"));
    }

    std::vector<std::string> prompts;
};

template <class V> json F(const char* type, V value) { return json::array({type, value}); }

json TitleReport(uint16_t type, uint32_t subject, uint32_t value) {
    return {{"step", "send"}, {"opcode", 480}, {"fields", json::array({F("u16", type), F("u32", subject), F("u32", value)})}};
}

json ExpectClaim(const std::string& payloadHex) {
    return {{"step", "expect"}, {"opcode", 482}, {"timeout", 10}, {"checks", {{"payload_hex", payloadHex}}}};
}

TEST_F(MountPetTitleHandlersTest, TheFirstReachedTitleIsClaimedOnceFromTheServer) {
    // A claim sent for the report below every threshold, or a second claim for the first
    // report, would reach the second expect and fail its payload. The ornament notice at the
    // end tells the client that the script is through.
    json script = {{"steps",
                    {{{"step", "expect"}, {"opcode", 9}},
                     TitleReport(1, 7, 60), ExpectClaim("14000000"),
                     TitleReport(1, 7, 39), TitleReport(1, 9, 100),
                     TitleReport(2, 7, 10), ExpectClaim("28000000"),
                     {{"step", "send"}, {"opcode", 497}, {"fields", json::array()}},
                     {{"step", "wait_close"}}}}};
    nettest::ScriptedPeer peer(script.dump());
    GameSession session;
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    PacketHandlerTable& handlers = session.Handlers();
    family.Register(handlers);
    session.ConnectServer("127.0.0.1", peer.Port());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!CountOf(MPETypes::ORNAMENT_UPDATE_HOLE_INFO) && std::chrono::steady_clock::now() < deadline) {
        session.Update();
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(CountOf(MPETypes::ORNAMENT_UPDATE_HOLE_INFO), 1u) << peer.Output();
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(MountPetTitleHandlersTest, OnlyASuccessfulCareerChoiceIsShown) {
    Message ok(Op::SMSG_SELECT_CAREER_RESP), refused(Op::SMSG_SELECT_CAREER_RESP);
    ok.W(uint32_t{0});
    refused.W(uint32_t{3});
    Handle(refused);
    EXPECT_TRUE(prompts.empty());
    Handle(ok);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Career chosen"}));
}

// isActive, mountId, level, rideName, isRide.
void WriteMount(Message& m, bool isRide) { m.W(true, uint32_t{5}, uint32_t{3}, std::string("Storm"), isRide); }

TEST_F(MountPetTitleHandlersTest, TheMountStateIsStoredAndAnnouncedForPlayersAndTheHero) {
    SpawnHero();
    CastingPlayer* other = Other(7);
    Step();
    const size_t created = CountOf(MPETypes::MASK_WEAR_RIDE);  // the create blocks' own
    Message forOther(Op::SMSG_HORSE_NOTICEPACK);
    forOther.W(Id(10, 7));
    WriteMount(forOther, true);
    Handle(forOther);
    const MountData& mount = other->GetLocatable<Player>()->pMountData;
    EXPECT_TRUE(mount.isActive && mount.isRide);
    EXPECT_EQ(mount.mountId, 5u);
    EXPECT_EQ(mount.rideName, "Storm");
    ASSERT_TRUE(LastOf(MPETypes::MASK_WEAR_RIDE));
    EXPECT_EQ(LastOf(MPETypes::MASK_WEAR_RIDE)->UID, Id(10, 7).value);
    EXPECT_TRUE(LastOf(MPETypes::MASK_WEAR_RIDE)->Param<bool>(0));

    // The hero without the main screen: stored and announced all the same.
    Message forHero(Op::SMSG_HORSE_NOTICEPACK);
    forHero.W(kHero);
    WriteMount(forHero, true);
    Handle(forHero);
    EXPECT_TRUE(Hero::Instance().pMountData.isRide);
    EXPECT_EQ(LastOf(MPETypes::MASK_WEAR_RIDE)->UID, kHero.value);

    Message dismount(Op::SMSG_HORSE_NOTICEPACK);
    dismount.W(kHero);
    WriteMount(dismount, false);
    Handle(dismount);
    EXPECT_FALSE(Hero::Instance().pMountData.isRide);
    EXPECT_FALSE(LastOf(MPETypes::MASK_WEAR_RIDE)->Param<bool>(0));
    EXPECT_EQ(CountOf(MPETypes::MASK_WEAR_RIDE), created + 3);

    Message unknown(Op::SMSG_HORSE_NOTICEPACK);
    unknown.W(Id(10, 404));
    WriteMount(unknown, true);
    Handle(unknown);
    EXPECT_EQ(CountOf(MPETypes::MASK_WEAR_RIDE), created + 3) << "nothing for an object not in the world";
}

TEST_F(MountPetTitleHandlersTest, TheShownTitleChangesOnlyOnPlayersButEveryPlateIsReset) {
    auto* plates = platetest::BarePlates::Make();
    SpawnHero();
    CastingPlayer* other = Other(7);
    Register(Id(9, 3));  // an object that is not a player
    struct Case {
        ObjGUID guid;
        uint32_t title;
    };
    for (const Case& c : {Case{kHero, 11}, Case{Id(10, 7), 12}, Case{Id(9, 3), 13}, Case{Id(10, 404), 14}}) {
        Message m(Op::SMSG_TITLE_NOTICEPACK);
        m.W(c.guid, c.title);
        Handle(m);
        ASSERT_TRUE(LastOf(MPETypes::PLAYER_UPDATE_GANG_NAME));
        EXPECT_EQ(LastOf(MPETypes::PLAYER_UPDATE_GANG_NAME)->UID, c.guid.value);
        EXPECT_NE(std::find(plates->mRestLocatable.begin(), plates->mRestLocatable.end(), c.guid),
                  plates->mRestLocatable.end())
            << c.guid.value;
    }
    EXPECT_EQ(Hero::Instance().m_ShowTitleId, 11u);
    EXPECT_EQ(other->GetLocatable<Player>()->m_ShowTitleId, 12u);
    EXPECT_EQ(CountOf(MPETypes::PLAYER_UPDATE_GANG_NAME), 4u);
}

TEST_F(MountPetTitleHandlersTest, AnotherPlayersAttributesArePostedEvenWhenNotInTheWorld) {
    Message m(Op::SMSG_GET_PLAYER_BASE_INFO);
    m.W(Id(10, 404), uint32_t{1}, uint32_t{2}, uint64_t{3});
    for (int i = 0; i < 24 + 87; ++i) m.W(static_cast<double>(i));
    Handle(m);
    EXPECT_EQ(m.Left(), 0);
    const MPEventArgs* e = LastOf(MPETypes::GetPlayerAttributeData);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->UID, Id(10, 404).value);
    EXPECT_EQ(e->Param<uint32_t>(0), 1u);
    EXPECT_EQ(e->Param<uint32_t>(1), 2u);
    EXPECT_EQ(e->Param<uint64_t>(2), 3u);
    const auto& attributes = e->Param<std::map<uint32_t, double>>(3);
    EXPECT_EQ(attributes.size(), 111u);
    EXPECT_EQ(attributes.at(1), 0.0);
    EXPECT_EQ(attributes.at(24), 23.0);
    EXPECT_EQ(attributes.at(1001), 24.0);
    EXPECT_EQ(attributes.at(1087), 110.0);
}

TEST_F(MountPetTitleHandlersTest, TheUnlockPushGrowsTheSetAndPostsTheUnlockEvent) {
    GameState::Instance().allUnlockFunctions = {3};
    plaf::LogCapture log;
    Message m(Op::SMSG_PUSH_UNLOCK_FUNCTIONS);
    m.W(uint32_t{3}, uint32_t{8}, uint32_t{9});
    Handle(m);
    EXPECT_EQ(GameState::Instance().allUnlockFunctions, (std::set<uint32_t>{3, 8, 9}));
    EXPECT_TRUE(Hero::Instance().IsFunctionUnlocked(8)) << "the function-lock checks see the new ids";
    EXPECT_EQ(CountOf(MPETypes::FUNCTION_UNLOCK), 1u);
    EXPECT_TRUE(log.Contains("functions unlocked: 2 new, 3 in all; FUNCTION_UNLOCK posted"));
}

TEST_F(MountPetTitleHandlersTest, TheSwitchTableIsReplacedWithTheFirstValueOfARepeatedType) {
    ActivityMgr::Instance().m_activitySwitches = {{9, 1}};
    Message m(Op::SMSG_FUNCTIONSWITCHES);
    m.W(uint8_t{1}, int32_t{4}, int32_t{0}, int32_t{5}, int32_t{1}, int32_t{4}, int32_t{1});
    Handle(m);
    EXPECT_EQ(ActivityMgr::Instance().m_activitySwitches, (std::map<int32_t, int32_t>{{4, 0}, {5, 1}}));

    Message cut(Op::SMSG_FUNCTIONSWITCHES);
    cut.W(uint8_t{1}, int32_t{6}, int32_t{1}, int32_t{7});
    EXPECT_THROW(table.HandlePacket(cut.Packet()), NetBufferOutOfRange);
    EXPECT_EQ(ActivityMgr::Instance().m_activitySwitches.size(), 2u) << "a cut list keeps the table held";
}

TEST_F(MountPetTitleHandlersTest, RecordsAreReadWholeAndTheSmallNoticesPosted) {
    Message fighter(Op::SMSG_PET_NEW_PROTO);
    // Id, binding, one attribute limit, no spell.
    fighter.W(uint32_t{77}, false, uint8_t{1}, uint32_t{1}, 2.5, uint8_t{0});
    Handle(fighter);
    EXPECT_EQ(fighter.Left(), 0);

    Message pet(Op::SMSG_UPDATE_PET), ornament(Op::SMSG_ORNAMENT_PACK);
    pet.W(int32_t{-4});
    Handle(pet);
    Handle(ornament);
    ASSERT_TRUE(LastOf(MPETypes::RIDE_MOUNT_UPDATE));
    EXPECT_EQ(LastOf(MPETypes::RIDE_MOUNT_UPDATE)->Param<int32_t>(0), -4);
    EXPECT_EQ(CountOf(MPETypes::ORNAMENT_UPDATE_HOLE_INFO), 1u);
}

} // namespace

} // namespace mountpettitlehandlerstest
