// Offline hang-up and the auto-combat skill choice against the game server on 127.0.0.1: the
// time-left request (857) and its text, the start checks in order and the start request
// (858), the server's consent (859) with the log-out that follows, the reward window's texts,
// the hang-up point checks, and the four auto skills as the settings tab shows them and as the
// skill window saves them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/CoroutineMgr.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "control/GameState.h"
#include "control/HeroOnPeer.h"
#include "control/hangup/AutoCombatSettingForm.h"
#include "control/hangup/AutoCombatSkillWindow.h"
#include "control/hangup/OffLineOnHookMgr.h"
#include "control/hangup/OffLineOnHookView.h"
#include "data/ChequeType.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/ports/PromptPort.h"
#include "data/rows/MapRows.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "resources/ResourcePath.h"
#include "ui/UiClasses.h"
#include "world/Hero.h"
#include "world/Unit.h"

namespace {

// Row 271 of the GlobalValue table gets this value. The fixture starts the hero at level 30, so
// the start is refused until a test raises the level to 40.
constexpr uint32_t kMinLevel = 40;  // global value 271
// The hero's career in these tests. It is matched against the vocation lists of the MapTransmit
// rows, which decide whether a point is open to the hero.
constexpr uint32_t kCarrier = 1;

// A stand-alone text per id, so an expected prompt names the text that was chosen: Client(17614)
// is "c17614".
std::string Client(uint32_t id) { return "c" + std::to_string(id); }

class HangupTest : public controltest::HeroOnPeerTest {
protected:
    // The script is a parameter so that a derived fixture can make the server answer; by default
    // it handles the login alone.
    explicit HangupTest(const std::string& script = kLoginOnly) : HeroOnPeerTest(script) {}

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   Json& texts) override {
        HeroOnPeerTest::AddTables(layouts, tables, texts);
        // The text key has 1 in its upper 32 bits and the text id in its lower 32 bits. The shift
        // is done on a 64-bit value, since shifting a 32-bit one by 32 would be undefined.
        for (uint32_t id : {17605u, 17614u, 17616u, 6356u, 15807u, 13200u, 17603u, 17604u})
            texts.push_back(Text((1ull << 32) | id, Client(id)));
        // These texts take an argument, and the placeholder makes it visible in the result: text
        // 17618 filled with 40 reads "c17618 40".
        for (uint32_t id : {17618u, 17602u, 17611u, 17612u, 17613u, 14207u})
            texts.push_back(Text((1ull << 32) | id, Client(id) + " {0}"));
        // The reward view's time format: 7260 seconds are 2 hours and 1 minute, shown as "2h1m".
        texts.push_back(Text((1ull << 32) | 17609, "{0}h{1}m"));
        texts.push_back(Text((1ull << 32) | 2840, "none"));
        for (uint32_t item : {101u, 102u, 103u}) texts.push_back(Text(ItemName(item), "item" + std::to_string(item)));
        layouts.push_back("maps.layout");
        layouts.push_back("spawns.layout");
        // Row 4 lists the spells 5 and 9 as basic attacks. The settings tab test stores both of
        // them, to show that just the first is replaced by the hero's own.
        tables.push_back({"GlobalValue", Json::array({{{"Id", 271}, {"value", kMinLevel}},
                                                      {{"Id", 4}, {"u32Vals", {5, 9}}}})});
        // Point 7 needs level 20 for the hero's career and 100 of currency 2 off map 7; point 8
        // needs a helmet (attach type 3) on the destination map 30 of type 1.
        tables.push_back({"MapTransmit", Json::array({
            {{"Id", 70}, {"vocation", {kCarrier, 2}}, {"levelReq", {20, 1}}, {"monyeType", 2}, {"monyeNum", 100}},
            {{"Id", 80}, {"vocation", {kCarrier}}, {"levelReq", {1}}, {"monyeType", 2}, {"monyeNum", 0},
             {"toMapType", 1}, {"toMapId", 30}},
            {{"Id", 90}, {"vocation", {2}}, {"levelReq", {1}}}})});
        tables.push_back({"MapEnterLimit", Json::array({{{"Id", 30001}, {"itemAttachLimit", {3, 1}}}})});
        // Hang-up points 7 to 9 lead to transmit rows 70 to 90. The two id ranges differ, so
        // looking up a point id in the wrong table would find nothing.
        tables.push_back({"OfflineHangup", Json::array({{{"id", 7}, {"transmitid", 70}},
                                                        {{"id", 8}, {"transmitid", 80}},
                                                        {{"id", 9}, {"transmitid", 90}}})});
    }
    static uint64_t ItemName(uint32_t item) { return textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, item); }

    void SetUp() override {
        HangupTest::HeroOnPeerTest::SetUp();
        if (HasFatalFailure()) return;
        // The manager is a singleton; assigning a fresh one drops the time left and the chosen
        // point of an earlier test.
        OffLineOnHookMgr::Instance() = OffLineOnHookMgr();
        // The hook captures this fixture, which is why TearDown sets it back to null before the
        // fixture goes away.
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        // Level 30 lies between the two limits used here: above the 20 of point 7 and below the 40
        // needed to start hanging up.
        SetLevel(30);
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), kCarrier);
    }
    void TearDown() override {
        // A consent leaves a log-out waiting for 5 seconds. It is stopped before the manager is
        // reset and the base is torn down, so it cannot fire in a later test.
        CoroutineMgr::StopCoroutine(&OffLineOnHookMgr::Instance(), "OffLineOnHookLoginOut");
        OffLineOnHookMgr::Instance() = OffLineOnHookMgr();
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        HeroOnPeerTest::TearDown();
    }
    void SetLevel(int32_t level) {
        hero->GetLocatable<Unit>()->SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    }
    static void SetSlaughter(int64_t value) {
        Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::SlaughterValue), value);
    }
    // Returns the hex payloads of one opcode in the order received. The short settling wait comes
    // first, so that an empty result means nothing was sent, not that a frame was still on its
    // way. Parsing runs without exceptions, and a line that is not a JSON object is skipped.
    std::vector<std::string> Payloads(int opcode) {
        EXPECT_TRUE(server.Settle(0.15)) << peer.Output();
        std::vector<std::string> out;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            Json frame = Json::parse(line, nullptr, false);
            if (frame.is_object() && frame.value("opcode", 0) == opcode) out.push_back(frame.value("payload_hex", ""));
        }
        return out;
    }

    std::vector<std::string> prompts;
};

// The day count appears only from 86400 seconds on, and without padding: 90061 is one day plus
// 3661 seconds, so "1.01:01:01". The cases 86399 and 86400 sit on either side of that change.
TEST(OffLineOnHookTime, DaysComeBeforeAPointAndZeroIsAllZeros) {
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {86399, "23:59:59"},
        {86400, "1.00:00:00"}, {90061, "1.01:01:01"}, {12 * 86400 + 5, "12.00:00:05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(OffLineOnHookMgr::FormatSurplusTime(seconds), text) << seconds;
}


// The list is flat, item id then count. In {101, 3, 102, 0, 103, 2} the pair for 102 has count 0
// and vanishes together with its comma; when no pair is left, text 2840 ("none") is returned.
TEST_F(HangupTest, RewardPairsWithACountJoinWithCommasAndNoneGivesTheEmptyText) {
    EXPECT_EQ(OffLineOnHookView::RewardListText({101, 3, 102, 0, 103, 2}), "item101x3,item103x2") << "a zero pair between";
    EXPECT_EQ(OffLineOnHookView::RewardListText({101, 0, 102, 4}), "item102x4") << "a zero pair first";
    EXPECT_EQ(OffLineOnHookView::RewardListText({101, 5, 102}), "item101x5") << "a cut pair is left out";
    EXPECT_EQ(OffLineOnHookView::RewardListText({101, 0}), "none");
}

class HangupInfoTest : public HangupTest {
protected:
    // The reply body is a little-endian 64-bit number: bytes 5d 61 01 give 0x1615d, which is 90461
    // seconds. That is one day (86400) plus 4061 seconds, or 1 h 7 min 41 s, the text the test
    // expects.
    HangupInfoTest()
        : HangupTest(R"({"record": "frames.jsonl", "connections": [[
            {"step": "expect", "opcode": 9},
            {"step": "expect", "opcode": 857, "rpc": true, "ignore": "all"},
            {"step": "reply_rpc", "body_hex": "5d61010000000000"},
            {"step": "wait_close"}]]})") {}
};

TEST_F(HangupInfoTest, TheTimeLeftComesByRpcAndIsShownInDaysAndHours) {
    int answers = 0;
    OffLineOnHookMgr::Instance().SendOnHookInfo([&] { ++answers; });
    ASSERT_TRUE(PumpUntil([&] { return answers > 0; })) << peer.Output();
    // The wait ends at the first answer, and this line then checks that the callback had not run
    // twice by that time.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(OffLineOnHookMgr::Instance().surplusTime, 90461u);
    EXPECT_EQ(OffLineOnHookMgr::Instance().GetSurplusTime(), "1.01:07:41");
    EXPECT_EQ(Payloads(857).size(), 1u);
}

// Each call clears one more obstacle, so the three prompts show the order of the checks: no time
// left gives 17614, a slaughter value of 3 gives 17616, and level 30 gives 17618 with the needed
// level 40. Time is tested first, since the first call also has slaughter 3 and level 30.
TEST_F(HangupTest, TheStartChecksTimeThenSlaughterThenLevelBeforeSending858) {
    OffLineOnHookMgr& mgr = OffLineOnHookMgr::Instance();
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    ASSERT_TRUE(setting);
    const std::array<int32_t, 4> skills = {5, 7, 9, 0};
    setting->m_autoSkillSetting.SetSkillList(skills);
    // The chosen point and its two coordinates are kept by the manager; SendStartOnHook takes no
    // arguments and sends these values later.
    mgr.SendSwitchMap(8, "Point 8", nullptr, 0.5f, 0.25f);

    SetSlaughter(3);
    mgr.SendStartOnHook();  // no time: whatever the slaughter value
    mgr.surplusTime = 3600;
    mgr.SendStartOnHook();
    SetSlaughter(0);
    mgr.SendStartOnHook();
    EXPECT_EQ(prompts, (std::vector<std::string>{Client(17614), Client(17616), Client(17618) + " 40"}));
    EXPECT_TRUE(Payloads(858).empty());

    // The level equals the limit exactly, so this also shows that the limit itself is accepted.
    SetLevel(kMinLevel);
    mgr.SendStartOnHook();
    EXPECT_EQ(prompts.size(), 3u);
    // u32 8, f32 0.5, f32 0.25, then the skills 5, 7, 9, 0: 28 bytes.
    EXPECT_EQ(Payloads(858), (std::vector<std::string>{"08000000" "0000003f" "0000803e" "05000000" "07000000"
                                                        "09000000" "00000000"}));
}

TEST_F(HangupTest, TheServersConsentShowsItsTextAndLogsOutFiveSecondsLater) {
    OffLineOnHookMgr& mgr = OffLineOnHookMgr::Instance();
    // A refusal neither prompts nor starts the log-out, so the checks after the consent start from
    // a clean state.
    mgr.HandleOfflineEscrowResp(false);
    EXPECT_TRUE(prompts.empty());
    EXPECT_FALSE(CoroutineMgr::IsInvoking(&mgr, "OffLineOnHookLoginOut"));
    mgr.HandleOfflineEscrowResp(true);
    EXPECT_EQ(prompts, std::vector<std::string>{Client(17605)});
    EXPECT_TRUE(CoroutineMgr::IsInvoking(&mgr, "OffLineOnHookLoginOut"));
    // Stepping to 4.9 seconds stays just short of the delay; the log-out itself is not run, and
    // TearDown stops the waiting coroutine.
    Step(4.9);
    EXPECT_TRUE(CoroutineMgr::IsInvoking(&mgr, "OffLineOnHookLoginOut")) << "the log-out waits its 5 s";
}

// The program's own window (the built-in template) with every part bound, opened as the
// window stack would; null (a failure) when the template lacks one.
class HangupViewTest : public HangupTest {
protected:
    // The order matters: the classes are registered and the archive path set before the template
    // is loaded, so that instantiating it can attach its component. The argument is set before
    // OnOpen, which fills the view from it. After a null result the caller has to stop, hence the
    // ASSERT_NE in the test.
    OffLineOnHookView* MakeView(const CodeShare::FormParamterPtr& arg) {
        CodeShare::RegisterUiClasses();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        auto prefab = plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/OffLineOnHookView", plaf::AssetKind::Template);
        plaf::GameObject* root = prefab ? prefab->Instantiate() : nullptr;
        auto* view = root ? root->GetComponent<OffLineOnHookView>() : nullptr;
        if (!view) {
            ADD_FAILURE() << "the built-in OffLineOnHookView carries its class";
            return nullptr;
        }
        // The loop goes over the addresses of the label fields, so the test inside looks at the
        // binding of each field. It runs before OnOpen, turning an unbound label into a readable
        // failure instead of a null access.
        for (const auto* label : {&view->titleLab, &view->hintLab, &view->timeLab, &view->expLab, &view->coinLab,
                                  &view->hpBottleLab, &view->mpBottleLab})
            if (!*label) {
                ADD_FAILURE() << "a label of the built-in OffLineOnHookView is not bound";
                return nullptr;
            }
        if (!view->falseViewObj || !view->trueViewObj) {
            ADD_FAILURE() << "a panel of the built-in OffLineOnHookView is not bound";
            return nullptr;
        }
        view->SetupArg(arg);
        view->OnOpen();
        return view;
    }
};

TEST_F(HangupViewTest, TheRewardViewShowsTimeCoinsAndBothListsAndTheStartViewNamesThePoint) {
    // The values are given by position: 7260 seconds of time, two numbers this test does not look
    // at, 900 coins, then the two item lists. The second list is empty, so its label shows "none".
    auto gains = std::make_shared<CodeShare::FormParamter>(uint64_t{7260}, uint64_t{2}, uint64_t{3}, uint64_t{900},
                                                           std::vector<uint32_t>{101, 3, 102, 0, 103, 2},
                                                           std::vector<uint32_t>{});
    // The leading true selects the reward panel and brings the gains along as a nested parameter;
    // false selects the start panel.
    OffLineOnHookView* reward = MakeView(std::make_shared<CodeShare::FormParamter>(true, gains));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->titleLab->Text(), Client(17604));
    EXPECT_TRUE(reward->trueViewObj->ActiveSelf());
    EXPECT_FALSE(reward->falseViewObj->ActiveSelf());
    EXPECT_EQ(reward->timeLab->Text(), "2h1m");
    EXPECT_EQ(reward->coinLab->Text(), Client(17611) + " 900");
    EXPECT_EQ(reward->hpBottleLab->Text(), Client(17612) + " item101x3,item103x2");
    EXPECT_EQ(reward->mpBottleLab->Text(), Client(17613) + " none");

    // The start panel gets its point name from the manager, not from its own argument, so the
    // point is chosen before the view is opened.
    OffLineOnHookMgr::Instance().SendSwitchMap(8, "Point 8", nullptr, 0, 0);
    OffLineOnHookView* start = MakeView(std::make_shared<CodeShare::FormParamter>(false));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->titleLab->Text(), Client(17603));
    EXPECT_EQ(start->hintLab->Text(), Client(17602) + " Point 8");
    EXPECT_TRUE(start->falseViewObj->ActiveSelf());
    EXPECT_FALSE(start->trueViewObj->ActiveSelf());

    // True without gains is the failing case: the view still opens, leaves its time empty and logs
    // one error.
    OffLineOnHookView* empty = MakeView(std::make_shared<CodeShare::FormParamter>(true));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->timeLab->Text(), "");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "没有奖励"), 1u);
}

// The settings tab on a bare object (no template): the stored list, the point checks.
class AutoCombatTabTest : public HangupTest {
protected:
    AutoCombatSettingForm* MakeTab() {
        plaf::GameObject* root = plaf::GameObject::Create("AotoFightingWind");
        return root->AddComponent<AutoCombatSettingForm>();
    }
    // The entry is dereferenced without a test, so just the ids that AddTables puts in the table
    // (7, 8 and 9) may be passed.
    static const OfflineHangup& Point(uint32_t id) { return *DBMgr::Instance().tblOfflineHangup->GetEntry(id); }
};

TEST_F(AutoCombatTabTest, TheFirstStoredBasicAttackShowsAsTheHerosOwnAndLaterOnesStay) {
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    ASSERT_TRUE(setting);
    const std::array<int32_t, 4> stored = {5, 7, 9, 0};
    setting->m_autoSkillSetting.SetSkillList(stored);
    // Slot 0 holds the hero's own basic attack, 11. Of the stored {5, 7, 9, 0}, 5 and 9 are basic
    // attacks by global value 4; 5 becomes 11 and 9 stays. The refreshed list is also written back
    // to the player setting.
    Hero::Instance().mSpellPCSlot[0] = 11;
    AutoCombatSettingForm* tab = MakeTab();
    tab->RefreshAutoSkillGrid();
    EXPECT_EQ(tab->m_spellId, (std::vector<uint32_t>{11, 7, 9, 0}));
    EXPECT_EQ(setting->m_autoSkillSetting.autoSkillList(), (std::array<int32_t, 4>{11, 7, 9, 0}));

    // Slot 0 holds 11 and slot 2 holds 9 at this point. Putting 9 into slot 0 moves 11 to slot 2,
    // so no skill is listed twice or lost.
    tab->SetAutoSpellList(0, 9);  // already listed: the two swap
    EXPECT_EQ(setting->m_autoSkillSetting.autoSkillList(), (std::array<int32_t, 4>{9, 7, 11, 0}));
    // Slots 4 and -1 lie outside the four slots and change nothing; spell 0 leaves the list as it
    // was too.
    tab->SetAutoSpellList(4, 3);
    tab->SetAutoSpellList(-1, 3);
    tab->SetAutoSpellList(3, 0);
    EXPECT_EQ(setting->m_autoSkillSetting.autoSkillList(), (std::array<int32_t, 4>{9, 7, 11, 0}));
}

// CheckLimit returns true when the point is refused, and it stops at the first reason. Since each
// refusal adds at most one prompt, the prompt list at the end shows which check stopped each call.
TEST_F(AutoCombatTabTest, APointIsRefusedByCareerLevelFeeAndEquipmentInThatOrder) {
    AutoCombatSettingForm* tab = MakeTab();
    ASSERT_EQ(static_cast<uint32_t>(Hero::Instance().Career()), kCarrier);
    EXPECT_TRUE(tab->CheckLimit(Point(9), 9)) << "another career";
    EXPECT_TRUE(prompts.empty()) << "silently";
    // Level 10 is under the 20 that point 7 asks of career 1, which gives text 6356. Back at 30
    // the level passes and the next check, the fee of 100, refuses with 15807.
    SetLevel(10);
    EXPECT_TRUE(tab->CheckLimit(Point(7), 7));
    SetLevel(30);
    EXPECT_TRUE(tab->CheckLimit(Point(7), 7)) << "the fee, off the point's own map";
    // Point 8 has a fee of 0 and needs level 1, so it gets through to the equipment check.
    EXPECT_TRUE(tab->CheckLimit(Point(8), 8)) << "no helmet";
    EXPECT_EQ(prompts, (std::vector<std::string>{Client(6356), Client(15807), Client(14207) + " "}));
    // The instance id now carries map 7, the same number as the point, and the fee that refused
    // the same call before is no longer asked.
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, 7, 3);
    EXPECT_FALSE(tab->CheckLimit(Point(7), 7)) << "no fee on the point's own map";
}

TEST_F(AutoCombatTabTest, TheSkillWindowWaitsForTheSpellUpdateThenSavesTheSixItemText) {
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    ASSERT_TRUE(setting);
    const std::array<int32_t, 4> stored = {5, 7, 9, 0};
    setting->m_autoSkillSetting.SetSkillList(stored);
    plaf::GameObject* root = plaf::GameObject::Create("AutoCombatSkillWindow");
    auto* window = root->AddComponent<AutoCombatSkillWindow>();
    // The slots are still unfilled here, and saving now would overwrite the stored skills, so the
    // click has to do nothing.
    window->OnClickSave();
    EXPECT_TRUE(prompts.empty()) << "nothing before the slots are filled";

    // The skill update event is what fills the slots; from then on saving is allowed.
    window->OnMPEventHandler(MPEventArgs(MPETypes::SKILL_UPGRADE));
    ASSERT_TRUE(window->SlotsFilled());
    EXPECT_EQ(window->spellId, (std::vector<uint32_t>{0, 0, 0, 0})) << "no spell here is castable";
    window->OnClickSave();
    EXPECT_EQ(prompts, std::vector<std::string>{Client(13200)});
    // The four skills come first, followed by two more items that are both 1 here, and a comma
    // ends the last item as well. The stored 5, 7, 9 are replaced by the empty slots.
    EXPECT_EQ(setting->m_autoSkillSetting_save(), "0,0,0,0,1,1,");
    ASSERT_TRUE(GameSetting::Instance().Save(true));
    // The file is read back from disk to prove that the text got past memory. It is searched for
    // the text as a substring, so the other settings in the file do not matter.
    std::ifstream file(ResourcePath::GetPersistentPath() + GameSetting::kFileName, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("0,0,0,0,1,1,"), std::string::npos);
}

} // namespace
