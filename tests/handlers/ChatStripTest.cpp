// The chat strip under the built-in main view on the stepped clock: the cached lines appended
// at each opening, the burst drawn once after a second, the sender forms, the shield lock, the
// voice hold, the taller strip, the horn queue, the chat window's log cell (system layout,
// played voice links) and the quick-use bar's edits through the control slots; the bead
// model's placeholders; the guild-city panel and the guild-league teammate cell.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "app/MPETypes.h"
#include "control/GameState.h"
#include "data/DBMgr.h"
#include "data/Fixtures.h"
#include "data/MoreRowChecks.h"
#include "data/TextKey.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "features/activities/views/ActivityViewClasses.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "features/guild/guild/GrabCityTable.h"
#include "features/guild/team/yurk_FactionLeagueTable.h"
#include "features/items/rewards/RewardCells.h"
#include "features/items/windows/ItemWindows.h"
#include "features/quests/npc/NpcClasses.h"
#include "features/social/ChatHooks.h"
#include "features/social/Social.h"
#include "features/social/SocialModule.h"
#include "features/social/lists/SocialListRecords.h"
#include "features/social/chat/ChatCache.h"
#include "features/social/chat/ChatFormItemSlot.h"
#include "features/social/chat/ChatMiniForm.h"
#include "features/social/chat/zov_CultivationBeadDataModel.h"
#include "hud/HostingPanelStandIns.h"
#include "hud/HudModule.h"
#include "hud/mainview/MainView.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextList.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/UIItemGrid.h"
#include "ui/UiTestSupport.h"
#include "ui/text/TextClasses.h"
#include "world/Hero.h"

namespace chatstriptest {

namespace {

using nlohmann::json;

json Text(uint32_t id, const std::string& text) {
    const uint64_t key = textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id);
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

class ChatStripTest : public uitest::UiTest {
protected:
    ChatStripTest() {
        HudModule::Install();
        SocialModule::Install();
        GrabCityTable::Register(plaf::ComponentFactory::Instance());
        yurk_FactionLeagueTable::Register(plaf::ComponentFactory::Instance());
        ItemWindows::Register();
        RewardCells::Register();
        ActivityViewClasses::Register();
        OperatingClasses::Register();
        hudtest::RegisterHostingPanelStandIns();
        NpcClasses::Register();
        SfxUILoader::RegisterClass();
        CodeShare::RegisterTextClasses();
        db = std::make_unique<DBMgr>();
        morerows::LoadGenerated(*db, {"system_tables.layout"},
                                {{"string_text_list",
                                  {Text(6251, "No shield"), Text(6252, "Wait a moment"), Text(6253, "Half shield"),
                                   Text(6255, "Full shield"), Text(406, "Unlocked"), Text(407, "Locked")}}});
        GameState::NewInstance();
        plaf::Storage::SetPersistentDataPath(fixtures::TempDir());
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        GameStatePort::Get().IsFunctionUnlocked = [](uint32_t id) { return id == 6; };
        ChatHooks::Get().QuickUseEntries = [this] { return entries; };
        ChatHooks::Get().SetQuickUseEntry = [this](int32_t index, int32_t id) { stored.push_back({index, id}); };
    }
    ~ChatStripTest() override {
        ChatHooks::Get().QuickUseEntries = nullptr;
        ChatHooks::Get().SetQuickUseEntry = nullptr;
        GameStatePort::Get().IsFunctionUnlocked = nullptr;
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        SocialModule::Uninstall();
        HudModule::Uninstall();
    }

    ChatMiniForm& OpenStrip() {
        auto* view = dynamic_cast<MainView*>(Push("MainView"));
        if (!view)
            for (const plaf::LogEntry& e : log.Entries()) ADD_FAILURE() << e.text;
        EXPECT_NE(view, nullptr);
        Step();
        ChatMiniForm* strip = ChatMiniForm::Instance();
        EXPECT_NE(strip, nullptr);
        return *strip;
    }
    static std::vector<std::string> Lines(const ChatMiniForm& strip) { return strip.TextList.Get()->Lines(); }
    void Cache(int count) {
        ChatCache* cache = ChatCache::Instance();
        ASSERT_NE(cache, nullptr);
        for (int i = 1; i <= count; ++i) {
            auto line = std::make_shared<ChatCache::ChatInfoStruct>();
            line->channelName = "[ch]";
            line->name = "n" + std::to_string(i);
            line->chat = ":t" + std::to_string(i);
            cache->_localChatCache.push_back(line);
        }
    }
    // Frames of real time, each `dt` seconds long.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) StepSeconds(dt);
    }

    std::unique_ptr<DBMgr> db;
    std::vector<std::string> prompts;
    std::vector<int32_t> entries = std::vector<int32_t>(14, -1);
    std::vector<std::pair<int32_t, int32_t>> stored;
};

TEST_F(ChatStripTest, EachOpeningAppendsTheLastTwoCachedLines) {
    Cache(10);
    ChatMiniForm& strip = OpenStrip();
    EXPECT_EQ(Lines(strip), (std::vector<std::string>{"[ch]n9:t9", "[ch]n10:t10"}));
    strip.Open();
    EXPECT_EQ(Lines(strip), (std::vector<std::string>{"[ch]n9:t9", "[ch]n10:t10", "[ch]n9:t9", "[ch]n10:t10"}))
        << "an open strip runs its opening once more, without clearing";
    EXPECT_TRUE(strip.fadeTextTween.Get()->GetGameObject()->ActiveSelf()) << "function 6 is unlocked";
}

TEST_F(ChatStripTest, ABurstOfLinesIsDrawnOnceAfterASecondKeepingTheFiveNewest) {
    Cache(1);
    ChatMiniForm& strip = OpenStrip();
    ASSERT_EQ(Lines(strip), std::vector<std::string>{"[ch]n1:t1"});
    for (int i = 1; i <= 6; ++i) strip.ShowChatMessage(1, "", ObjGUID(), "m" + std::to_string(i), 0, 0);
    strip.UpdateChatCache(0.9f);
    EXPECT_EQ(Lines(strip), std::vector<std::string>{"[ch]n1:t1"}) << "not drawn at 0.9 s";
    strip.UpdateChatCache(0.2f);
    ASSERT_EQ(Lines(strip).size(), 5u);
    EXPECT_EQ(Lines(strip).front().substr(Lines(strip).front().size() - 2), "m2");
    EXPECT_EQ(Lines(strip).back().substr(Lines(strip).back().size() - 2), "m6");
    EXPECT_FALSE(strip.m_chatCacheChanged);
}

TEST_F(ChatStripTest, SenderFormsChannelSixAndIgnoredSenders) {
    ChatMiniForm& strip = OpenStrip();
    const ObjGUID bob(42);
    struct Case {
        int32_t channel;
        std::string name;
        int32_t vip;
        std::string text, expectedEnd;
    };
    for (const Case& c : std::vector<Case>{
             {1, "GMAda", 0, "hi", "[url=42][FF0000]【GMAda】[-][/url][FF0000]hi[-]"},
             {1, "Bob", 0, "hi", "[url=42][FFF98D]Bob:[-][/url]hi"},
             {1, "Bo[/url]b", 0, "x", "[url=42][FFF98D]Bo[[]/url]b:[-][/url]x"},
             {6, "", 0, "other text", "other text"},
         }) {
        SCOPED_TRACE(c.name + " " + c.text);
        strip.m_chatCache.clear();
        strip.ShowChatMessage(c.channel, c.name, bob, c.text, c.vip, 0);
        ASSERT_EQ(strip.m_chatCache.size(), 1u);
        const std::string& line = strip.m_chatCache[0];
        ASSERT_GE(line.size(), c.expectedEnd.size()) << line;
        EXPECT_EQ(line.substr(line.size() - c.expectedEnd.size()), c.expectedEnd) << line;
    }
    strip.m_chatCache.clear();
    strip.ShowChatMessage(1, "Vic", bob, "v", 3, 0);
    ASSERT_EQ(strip.m_chatCache.size(), 1u);
    EXPECT_NE(strip.m_chatCache[0].find(" "), std::string::npos);
    EXPECT_NE(strip.m_chatCache[0].find("[url=42][FFF98D]Vic:[-][/url]v"), std::string::npos) << strip.m_chatCache[0];
    strip.m_chatCache.clear();
    strip.ShowChatMessage(6, "", bob, "Can't Find Player!", 0, 0);
    ASSERT_EQ(strip.m_chatCache.size(), 1u);
    EXPECT_EQ(strip.m_chatCache[0].find("Can't Find Player!"), std::string::npos) << "replaced by text 400000405";

    strip.m_chatCache.clear();
    Social* social = Hero::Instance().social();
    ASSERT_NE(social, nullptr);
    social->m_ignoreList[bob] = std::make_shared<IgnoreInfo>();
    strip.ShowChatMessage(1, "Bob", bob, "hidden", 0, 0);
    EXPECT_TRUE(strip.m_chatCache.empty()) << "an ignored sender shows nothing";
    social->m_ignoreList.clear();
}

TEST_F(ChatStripTest, ShieldsLockForTwoSecondsAndAVoiceHoldEndsByItself) {
    ChatMiniForm& strip = OpenStrip();
    strip.OnClickNoShiled();
    strip.OnClickHalfShiled();
    EXPECT_FALSE(strip.isCanChange);
    Frames(30, 1.0f / 30);
    strip.OnClickAllShiled();
    EXPECT_FALSE(strip.isCanChange) << "still locked after 1 s";
    Frames(40, 1.0f / 30);
    EXPECT_TRUE(strip.isCanChange);
    strip.OnClickAllShiled();
    EXPECT_EQ(prompts, (std::vector<std::string>{"No shield", "Wait a moment", "Wait a moment", "Full shield"}))
        << "refused within 2 s, accepted again after";

    strip.OnHoldVoice();
    strip.OnDragOut();
    EXPECT_TRUE(strip.m_bDragOut);
    strip.OnDragOver();
    EXPECT_FALSE(strip.m_bDragOut);
    Frames(11, 1.0f);
    EXPECT_FALSE(strip.m_bTalkPress) << "a hold of 11 s ends by itself";
    EXPECT_EQ(strip.m_fTalkExpireTimer, -1);
}

TEST_F(ChatStripTest, TheTallerStripTwiceRestoresItsSizes) {
    ChatMiniForm& strip = OpenStrip();
    const int bg = strip.m_spBg.Get()->height, line = strip.m_spLeftLine.Get()->width;
    strip.OnClickExtent();
    Frames(12, 1.0f / 30);
    EXPECT_EQ(strip.m_spBg.Get()->height, bg + 70);
    EXPECT_EQ(strip.m_spLeftLine.Get()->width, line + 70);
    strip.OnClickExtent();
    Frames(12, 1.0f / 30);
    EXPECT_EQ(strip.m_spBg.Get()->height, bg);
    EXPECT_EQ(strip.m_spLeftLine.Get()->width, line);
    EXPECT_FALSE(strip.m_bIsExtented);
}

TEST_F(ChatStripTest, TheHornQueueShowsEachLineThenBringsTheChatLinesBack) {
    ChatMiniForm& strip = OpenStrip();
    strip.AddHornLine("first horn");
    strip.AddHornLine("second horn");
    EXPECT_EQ(strip.m_HornTextlbl.Get()->Text(), "first horn");
    // Global value 10238 is absent: each line shows for 0 seconds.
    Frames(2, 0.1f);
    EXPECT_EQ(strip.m_HornTextlbl.Get()->Text(), "second horn");
    Frames(2, 0.1f);
    EXPECT_TRUE(strip.m_chatCacheOfHorn.empty());
    EXPECT_FALSE(strip.fadeTextTween.Get()->IsForward()) << "the chat lines fade back in";
}

TEST_F(ChatStripTest, TheLogCellDrawsSystemLinesAndMarksPlayedVoice) {
    ChatMiniForm& strip = OpenStrip();
    strip.TextList.Get()->Add("[url=voice:7][es:__voice][/url] said");
    plaf::GameObject* object = plaf::GameObject::Create("cell");
    for (const char* name : {"name", "content", "system"}) plaf::GameObject::Create(name, object)->AddComponent<plaf::Label>();
    plaf::GameObject* normal = plaf::GameObject::Create("normal", object);
    plaf::GameObject* system = plaf::GameObject::Create("systemLayout", object);
    auto* cell = object->AddComponent<ChatFormItemSlot>();
    cell->nIndex = 0;
    cell->m_lblSystemContent = object->FindChild("system")->GetComponent<plaf::Label>();
    cell->m_lblContent = object->FindChild("content")->GetComponent<plaf::Label>();
    cell->m_objNormalChat = normal;
    cell->m_objSystemChat = system;
    auto line = std::make_shared<ChatCache::ChatInfoStruct>();
    line->chat = "[url=voice:7][es:__voice][/url] said";
    cell->SetItemData(line);
    cell->Dirty(true);
    EXPECT_FALSE(normal->ActiveSelf());
    EXPECT_TRUE(system->ActiveSelf());
    EXPECT_EQ(cell->m_lblSystemContent.Get()->Text(), "[fb1e00][url=voice:7][es:__voice][/url] said[-]");
    EXPECT_EQ(line->itemSlot.Get(), cell);

    cell->OnClickVoice();
    EXPECT_EQ(line->chat, "[url=voice:7][es:__playedvoice][/url] said");
    EXPECT_EQ(Lines(strip).back(), "[url=voice:7][es:__playedvoice][/url] said");
    plaf::GameObject::DestroyImmediate(object);
    EXPECT_EQ(line->itemSlot.Get(), nullptr);
}

TEST_F(ChatStripTest, BarEditsStoreTheEntryAndMoveTheEditMarkToTheFirstEmptyOne) {
    ChatMiniForm& strip = OpenStrip();
    entries = {5001, 5002, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    strip.InitUseItemGrid();
    ASSERT_EQ(strip.mUseItemList.size(), 14u);
    for (const auto& item : strip.mUseItemList) EXPECT_EQ(item, nullptr) << "ids no longer in the bag show empty cells";
    strip.OnClickExpectedBtn();
    EXPECT_FALSE(strip.mIsLock);
    EXPECT_EQ(strip.mSprLock.Get()->spriteName, "suo_kai_2");
    EXPECT_TRUE(strip.mUseItemPanel.Get()->ActiveSelf());
    CodeShare::UIItemSlot* cell = strip.mUseItemGrid.Get()->GetUIItemSlot(3);
    ASSERT_NE(cell, nullptr);
    strip.OnSelectUseItemSlot(cell);
    EXPECT_EQ(strip.iSelectUseItemIndex, 3);
    EXPECT_TRUE(strip.m_selectedChangeUse.Get()->ActiveSelf());
    strip.OnSelectUseItemPanelSlot(nullptr);
    EXPECT_TRUE(stored.empty()) << "no candidate, nothing stored";
    strip.SetNextSlotIndex();
    EXPECT_EQ(strip.iSelectUseItemIndex, 0) << "the first empty entry";
    strip.iSelectUseItemIndex = 13;
    strip.SetNextSlotIndex();
    EXPECT_EQ(strip.iSelectUseItemIndex, 13) << "past the shown entries the index stays";
    strip.OnClickExpectedBtn();
    EXPECT_EQ(strip.mSprLock.Get()->spriteName, "suo_guan_2");
    EXPECT_EQ(strip.iSelectUseItemIndex, -1);
    EXPECT_FALSE(strip.m_selectedChangeUse.Get()->ActiveSelf());
    EXPECT_EQ(prompts, (std::vector<std::string>{"Unlocked", "Locked"}));
}

TEST_F(ChatStripTest, TheLevelBenefitButtonWaitsForLevelTwenty) {
    ChatMiniForm& strip = OpenStrip();
    ASSERT_LT(Hero::Instance().GetLevel(), 20);
    MPEventManager::Instance()->AddNewEvent(MPETypes::BENEFIT_LEVELAVAILABLE);
    Step();
    EXPECT_FALSE(strip.GBLevelBenefit.Get()->ActiveSelf());
}

TEST(CultivationBeadTest, PlaceholdersAreCounted) {
    EXPECT_EQ(zov_CultivationBeadDataModel::getInstance().getDataModel().id, 1000970u);
    for (const auto& [text, expected] : std::vector<std::pair<std::string, int32_t>>{
             {"{0} and {1}", 2}, {"only {0}", 1}, {"only {1}", 0}, {"none", 0}})
        EXPECT_EQ(zov_CultivationBeadDataModel::checkIsHavePlaceholder(text), expected) << text;
}

TEST_F(ChatStripTest, TheCityPanelWithoutBuildingsShowsEmptyBarsAndKeepsItsLabels) {
    OpenStrip();
    GrabCityTable* panel = GrabCityTable::instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->sliders.size(), 2u);
    panel->sliders[0].Get()->SetValue(0.5f);
    panel->m_GateHp.Get()->SetText("gate");
    ASSERT_FALSE(panel->GetGameObject()->ActiveInHierarchy());
    MPEventManager::Instance()->AddNewEvent(MPETypes::BATTLE_COUNTRY_MAINVIEW_BUILD_HP);
    Step();
    EXPECT_EQ(panel->sliders[0].Get()->Value(), 0) << "recomputed while hidden";
    EXPECT_EQ(panel->m_GateHp.Get()->Text(), "gate");
}

TEST_F(ChatStripTest, ALeagueTeammateShowsItsRecordThenZeroOutOfSight) {
    plaf::GameObject* object = plaf::GameObject::Create("teammate");
    auto* pct = plaf::GameObject::Create("pct", object)->AddComponent<plaf::Label>();
    auto* bar = plaf::GameObject::Create("hp", object)->AddComponent<plaf::Slider>();
    auto* cell = object->AddComponent<yurk_FactionLeagueTeammateItemSlot>();
    cell->nIndex = 0;
    cell->lblHpPct = pct;
    cell->sldHp = bar;
    auto record = std::make_shared<yurk_FactionLeagueTeammateItemData>();
    record->nGuid = ObjGUID(77);
    record->fHpPercent = 0.756f;
    cell->SetItemData(record);
    cell->Dirty(true);
    EXPECT_EQ(pct->Text(), "75%");
    bar->SetValue(0.4f);
    Step(2);
    EXPECT_EQ(pct->Text(), "0%") << "not in sight: the first frame reads the world";
    EXPECT_EQ(bar->Value(), 0);
    plaf::GameObject::DestroyImmediate(object);
}

} // namespace

} // namespace chatstriptest
