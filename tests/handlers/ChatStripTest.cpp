// The chat strip under the built-in main view on the stepped clock: the cached lines appended
// at each opening, the burst drawn once after a second, the sender forms, the shield lock, the
// voice hold, the taller strip, the horn queue, the chat window's log cell (system layout,
// played voice links) and the quick-use bar's edits through the control slots; the bead
// model's placeholders; the guild-city panel and the guild-league teammate cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "app/MPETypes.h"
#include "control/ControlModule.h"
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
#include "features/items/rewards/yurk_RewardItemSlot.h"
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
#include "features/items/ItemStorage.h"
#include "features/items/ItemTestTables.h"
#include "features/items/StorageTestSupport.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/MapEntryHandlers.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "net/TestByteWriter.h"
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
#include "ui/DumpReader.h"
#include "ui/UiTestSupport.h"
#include "ui/text/TextClasses.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"
#include "world/Player.h"

namespace chatstriptest {

namespace {

using nlohmann::json;

// These item ids tie the fixture together: the prototype rows, the bag stacks and the expected
// results all use them. kBead has to equal the id the bead data model reports, which
// CultivationBeadTest checks, or a click on the bead in the bar would not open its window.
constexpr uint32_t kPotion = 2001, kBead = 1000970, kOldSword = 3001, kNewSword = 3002, kHighScroll = 4001, kLowScroll = 4002;
// This is a complete string key, not a client text id, so it is never passed through
// textkey::Make.
constexpr uint64_t kLevelTooLowText = 400000233;

// An item prototype of the items fixture: class, usable, the equipment slot it attaches to,
// the level it needs and the shortcut flag.
json Proto(uint32_t type, uint32_t itemClass, bool canUse, uint32_t attach = 0, uint32_t reqLevel = 0, bool shortcut = false) {
    // The required level goes in as an extra column, but the two flags sit inside the nested
    // itemFlags object and so are set on the finished row.
    json row = itemtest::Proto(type, itemClass, 0, 1, attach, {{"itemReqLevel", reqLevel}});
    row["itemFlags"]["canUse"] = canUse;
    row["itemFlags"]["isShortcutUse"] = shortcut;
    return row;
}

// Builds one string table row. All three language columns hold the same text, so an expected
// prompt does not depend on which language is read.
json Text(uint32_t id, const std::string& text) {
    const uint64_t key = textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id);
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// Base fixture for the strip. The hooks it sets write into its members: prompts collects bubble
// texts in order, entries is the bar the strip reads, and stored collects the edits the strip asks
// for. A test arranges cache, bag and level first, then calls OpenStrip.
class ChatStripTest : public uitest::UiTest {
protected:
    // Modules and component classes are registered before any test pushes the main view, because
    // its template carries components from several features, the league panel among them. A class
    // registered later would be missing from the view already built.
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
        // Text() derives a client text key from its id, so the id 0 here is only a filler and the
        // next line replaces the whole key.
        json levelText = Text(0, "Needs level {0}");
        levelText["stringID"] = kLevelTooLowText;
        // Both swords attach to slot 17, so they compete for one place. The two scrolls differ
        // only in required level, 30 against 0, which lets one be refused and the other offered at
        // hero level 10.
        morerows::LoadGenerated(*db, {"system_tables.layout", "items.layout"},
                                {{"string_text_list",
                                  {Text(6251, "No shield"), Text(6252, "Wait a moment"), Text(6253, "Half shield"),
                                   Text(6255, "Full shield"), Text(406, "Unlocked"), Text(407, "Locked"),
                                   Text(6250, "Equip"), levelText}},
                                 {"ItemPrototype",
                                  {Proto(kPotion, 2, true), Proto(kBead, 2, true), Proto(kOldSword, 1, false, 17),
                                   Proto(kNewSword, 1, false, 17), Proto(kHighScroll, 2, true, 0, 30, true),
                                   Proto(kLowScroll, 2, true, 0, 0, true)}}});
        GameState::NewInstance();
        plaf::Storage::SetPersistentDataPath(fixtures::TempDir());
        // The hooks set from here on are process-wide, and those capturing `this` would dangle
        // after the test, so each one is set back to null in the destructor.
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        GameStatePort::Get().IsFunctionUnlocked = [](uint32_t id) { return id == 6; };
        // The lambda returns a copy of entries as it stands at the call, so a test may replace the
        // vector after construction. The setter below only records the request and leaves entries
        // unchanged, so an edit in this fixture does not alter the bar that is read back.
        ChatHooks::Get().QuickUseEntries = [this] { return entries; };
        ChatHooks::Get().SetQuickUseEntry = [this](int32_t index, int32_t id) { stored.push_back({index, id}); };
    }
    // The body runs before the members are destroyed, so the bag is released while db still exists
    // and the controller hook is cleared before heroUnit goes away. The Hero is a singleton, and
    // anything left on it would reach the next test.
    ~ChatStripTest() override {
        Hero::Instance().m_ItemStorage.reset();
        Hero::Instance().Controller(nullptr);
        HeroHooks::Get().ControllerUnit = nullptr;
        ChatHooks::Get().QuickUseEntries = nullptr;
        ChatHooks::Get().SetQuickUseEntry = nullptr;
        GameStatePort::Get().IsFunctionUnlocked = nullptr;
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        SocialModule::Uninstall();
        HudModule::Uninstall();
    }

    // Pushes the main view and runs one step so that the strip inside it exists. If the view fails
    // to load, each logged entry becomes a test failure that shows the reason. The checks are
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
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
    // Adds lines n1 to n<count>, drawn as "[ch]n1:t1" and so on. Call it before OpenStrip if the
    // opening should show them. The ASSERT ends only this helper, not the calling test.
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
        // Frames(30, 1.0f / 30) advances about one second in small steps, while Frames(11, 1.0f)
        // covers eleven seconds in large ones.
        for (int i = 0; i < count; ++i) StepSeconds(dt);
    }

    // A fresh bag holding these entries (slot, record).
    void Bag(const storagetest::Entries& bag) {
        Hero& hero = Hero::Instance();
        // A new storage replaces the old one, so nothing from an earlier bag remains. The entries
        // then go through the packet loader, and the check that the packet is fully read catches a
        // test block whose layout differs from what the loader expects.
        hero.m_ItemStorage = std::make_shared<ItemStorage>(&hero);
        NetBuffer packet = storagetest::Packet(storagetest::Bytes(storagetest::Block{60, 80, {}, bag, {}, {}}));
        hero.m_ItemStorage->LoadFromCreatePacket(packet);
        EXPECT_TRUE(packet.IsReadableEmpty());
    }
    // The hero's level, read through its controller's unit.
    void SetLevel(int32_t level) {
        heroUnit.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
        // The controller only has to be a non-null pointer, so the address of a static int serves.
        // It must never be used as a real HeroController: the hook below ignores its argument and
        // returns heroUnit, where the level was just written.
        static int controllerStandIn;
        Hero::Instance().Controller(reinterpret_cast<HeroController*>(&controllerStandIn));
        HeroHooks::Get().ControllerUnit = [this](const HeroController&) -> const Unit* { return &heroUnit; };
    }

    // The main view's entry in the window dump.
    static std::string MainViewDump() { return dumpreader::Window(dumpreader::DumpNow(), "MainView"); }

    std::unique_ptr<DBMgr> db;
    Player heroUnit;
    std::vector<std::string> prompts;
    // The bar has 14 entries, and -1 marks an empty one.
    std::vector<int32_t> entries = std::vector<int32_t>(14, -1);
    std::vector<std::pair<int32_t, int32_t>> stored;
};

TEST_F(ChatStripTest, EachOpeningAppendsTheLastTwoCachedLines) {
    Cache(10);
    ChatMiniForm& strip = OpenStrip();
    EXPECT_EQ(Lines(strip), (std::vector<std::string>{"[ch]n9:t9", "[ch]n10:t10"}));
    // Opening again appends the same two lines, so the list grows from two to four. A change that
    // cleared the list on opening would fail here.
    strip.Open();
    EXPECT_EQ(Lines(strip), (std::vector<std::string>{"[ch]n9:t9", "[ch]n10:t10", "[ch]n9:t9", "[ch]n10:t10"}))
        << "an open strip runs its opening once more, without clearing";
    EXPECT_TRUE(strip.fadeTextTween.Get()->GetGameObject()->ActiveSelf()) << "function 6 is unlocked";
}

TEST_F(ChatStripTest, ABurstOfLinesIsDrawnOnceAfterASecondKeepingTheFiveNewest) {
    Cache(1);
    ChatMiniForm& strip = OpenStrip();
    ASSERT_EQ(Lines(strip), std::vector<std::string>{"[ch]n1:t1"});
    // Six lines go in and five are kept, so m1 drops out. The cached line drawn at the opening
    // goes too, which shows that the burst replaces the list's contents.
    for (int i = 1; i <= 6; ++i) strip.ShowChatMessage(1, "", ObjGUID(), "m" + std::to_string(i), 0, 0);
    // The elapsed time is passed in directly, with no frames in between. 0.9 s stays under the
    // one-second wait, and 0.2 s more brings the total to 1.1 s, which triggers the drawing.
    strip.UpdateChatCache(0.9f);
    EXPECT_EQ(Lines(strip), std::vector<std::string>{"[ch]n1:t1"}) << "not drawn at 0.9 s";
    strip.UpdateChatCache(0.2f);
    ASSERT_EQ(Lines(strip).size(), 5u);
    // Only the last two characters are compared, because the drawn line may have more text in
    // front of the message.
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
    // Each row states how the line must end, since the channel part in front is not under test.
    // The link carries the sender's guid, 42. A name starting with GM gets its own brackets and
    // colour, and the opening bracket of a tag inside a name becomes "[[]", so "Bo[/url]b" cannot
    // close the link early.
    for (const Case& c : std::vector<Case>{
             {1, "GMAda", 0, "hi", "[url=42][FF0000]【GMAda】[-][/url][FF0000]hi[-]"},
             {1, "Bob", 0, "hi", "[url=42][FFF98D]Bob:[-][/url]hi"},
             {1, "Bo[/url]b", 0, "x", "[url=42][FFF98D]Bo[[]/url]b:[-][/url]x"},
             {6, "", 0, "other text", "other text"},
         }) {
        SCOPED_TRACE(c.name + " " + c.text);
        // Emptying the pending lines first makes the size check of one hold for every row, and
        // keeps index 0 on the message just shown.
        strip.m_chatCache.clear();
        strip.ShowChatMessage(c.channel, c.name, bob, c.text, c.vip, 0);
        ASSERT_EQ(strip.m_chatCache.size(), 1u);
        const std::string& line = strip.m_chatCache[0];
        ASSERT_GE(line.size(), c.expectedEnd.size()) << line;
        EXPECT_EQ(line.substr(line.size() - c.expectedEnd.size()), c.expectedEnd) << line;
    }
    strip.m_chatCache.clear();
    // With a VIP level of 3 the sender link must still come out whole, so the test searches for it
    // anywhere in the line.
    strip.ShowChatMessage(1, "Vic", bob, "v", 3, 0);
    ASSERT_EQ(strip.m_chatCache.size(), 1u);
    EXPECT_NE(strip.m_chatCache[0].find(" "), std::string::npos);
    EXPECT_NE(strip.m_chatCache[0].find("[url=42][FFF98D]Vic:[-][/url]v"), std::string::npos) << strip.m_chatCache[0];
    strip.m_chatCache.clear();
    // Channel 6 passes ordinary text through, as the last table row shows, but this exact sentence
    // is swapped for a localized one.
    strip.ShowChatMessage(6, "", bob, "Can't Find Player!", 0, 0);
    ASSERT_EQ(strip.m_chatCache.size(), 1u);
    EXPECT_EQ(strip.m_chatCache[0].find("Can't Find Player!"), std::string::npos) << "replaced by text 400000405";

    strip.m_chatCache.clear();
    Social* social = Hero::Instance().social();
    ASSERT_NE(social, nullptr);
    // An empty record is enough, because the sender is looked up by guid. The list belongs to the
    // Hero singleton, so it is cleared again at the end of the test.
    social->m_ignoreList[bob] = std::make_shared<IgnoreInfo>();
    strip.ShowChatMessage(1, "Bob", bob, "hidden", 0, 0);
    EXPECT_TRUE(strip.m_chatCache.empty()) << "an ignored sender shows nothing";
    social->m_ignoreList.clear();
}

TEST_F(ChatStripTest, ShieldsLockForTwoSecondsAndAVoiceHoldEndsByItself) {
    ChatMiniForm& strip = OpenStrip();
    strip.OnClickNoShiled();
    // The first click was accepted and started the lock, so this one is refused with "Wait a
    // moment".
    strip.OnClickHalfShiled();
    EXPECT_FALSE(strip.isCanChange);
    Frames(30, 1.0f / 30);
    strip.OnClickAllShiled();
    EXPECT_FALSE(strip.isCanChange) << "still locked after 1 s";
    // This brings the total to about 2.3 s after the first click. The refused click at 1 s must
    // not restart the lock, or it would last until 3 s and the next check would fail.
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
    // No release is sent. The hold has to run out through frame time alone, after which the timer
    // holds -1, its idle value.
    Frames(11, 1.0f);
    EXPECT_FALSE(strip.m_bTalkPress) << "a hold of 11 s ends by itself";
    EXPECT_EQ(strip.m_fTalkExpireTimer, -1);
}

TEST_F(ChatStripTest, TheTallerStripTwiceRestoresItsSizes) {
    ChatMiniForm& strip = OpenStrip();
    // The sizes are read before the first click, so the checks measure the change of 70 and not
    // the template's own numbers.
    const int bg = strip.m_spBg.Get()->height, line = strip.m_spLeftLine.Get()->width;
    strip.OnClickExtent();
    // Twelve frames of 1/30 s give 0.4 s, enough for the size change to finish before it is
    // measured.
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
    // The first line shows at once, without a frame, and the second waits in the queue behind it.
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
    // The same text goes into the strip's list and into the record below, because a click on the
    // voice link must update both places.
    strip.TextList.Get()->Add("[url=voice:7][es:__voice][/url] said");
    plaf::GameObject* object = plaf::GameObject::Create("cell");
    for (const char* name : {"name", "content", "system"}) plaf::GameObject::Create(name, object)->AddComponent<plaf::Label>();
    plaf::GameObject* normal = plaf::GameObject::Create("normal", object);
    plaf::GameObject* system = plaf::GameObject::Create("systemLayout", object);
    auto* cell = object->AddComponent<ChatFormItemSlot>();
    // The cell is built by hand, so the index and the object references a template would supply
    // are set here before the data arrives.
    cell->nIndex = 0;
    cell->m_lblSystemContent = object->FindChild("system")->GetComponent<plaf::Label>();
    cell->m_lblContent = object->FindChild("content")->GetComponent<plaf::Label>();
    cell->m_objNormalChat = normal;
    cell->m_objSystemChat = system;
    auto line = std::make_shared<ChatCache::ChatInfoStruct>();
    // Only the chat text is filled in, with no sender or channel name, and such a line takes the
    // system layout.
    line->chat = "[url=voice:7][es:__voice][/url] said";
    cell->SetItemData(line);
    // The checks follow with no frame in between, so this call has to draw the cell immediately.
    cell->Dirty(true);
    EXPECT_FALSE(normal->ActiveSelf());
    EXPECT_TRUE(system->ActiveSelf());
    EXPECT_EQ(cell->m_lblSystemContent.Get()->Text(), "[fb1e00][url=voice:7][es:__voice][/url] said[-]");
    // The record points back at the cell that shows it. It can outlive the cell, so that reference
    // has to read null once the object is destroyed, as the last check confirms.
    EXPECT_EQ(line->itemSlot.Get(), cell);

    // The click turns "__voice" into "__playedvoice" in the record and also in the matching line
    // of the strip.
    cell->OnClickVoice();
    EXPECT_EQ(line->chat, "[url=voice:7][es:__playedvoice][/url] said");
    EXPECT_EQ(Lines(strip).back(), "[url=voice:7][es:__playedvoice][/url] said");
    plaf::GameObject::DestroyImmediate(object);
    EXPECT_EQ(line->itemSlot.Get(), nullptr);
}

TEST_F(ChatStripTest, BarEditsStoreTheEntryAndMoveTheEditMarkToTheFirstEmptyOne) {
    ChatMiniForm& strip = OpenStrip();
    // The strip opened with an empty bar, so the entries are changed here and the grid is filled
    // again. No bag was loaded, so 5001 and 5002 match no item.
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
    // An entry counts as empty when it has no item, whatever id is stored. Entry 0 still holds
    // 5001 but has nothing to show, so the mark moves from 3 to 0.
    strip.SetNextSlotIndex();
    EXPECT_EQ(strip.iSelectUseItemIndex, 0) << "the first empty entry";
    strip.iSelectUseItemIndex = 13;
    strip.SetNextSlotIndex();
    EXPECT_EQ(strip.iSelectUseItemIndex, 13) << "past the shown entries the index stays";
    // The same button locks the bar again, which drops the selection to -1 and hides the edit
    // mark.
    strip.OnClickExpectedBtn();
    EXPECT_EQ(strip.mSprLock.Get()->spriteName, "suo_guan_2");
    EXPECT_EQ(strip.iSelectUseItemIndex, -1);
    EXPECT_FALSE(strip.m_selectedChangeUse.Get()->ActiveSelf());
    EXPECT_EQ(prompts, (std::vector<std::string>{"Unlocked", "Locked"}));
}

TEST_F(ChatStripTest, TheLevelBenefitButtonWaitsForLevelTwenty) {
    ChatMiniForm& strip = OpenStrip();
    Hero::Instance().m_showLevelBenefit = true;
    SetLevel(19);
    // Changing the level alone is not relied on: the event asks for the button to be re-evaluated,
    // and the following step gives it time to arrive.
    MPEventManager::Instance()->AddNewEvent(MPETypes::BENEFIT_LEVELAVAILABLE);
    Step();
    EXPECT_FALSE(dumpreader::Listed(MainViewDump(), "levelBenefit")) << "level 19";
    SetLevel(20);
    MPEventManager::Instance()->AddNewEvent(MPETypes::BENEFIT_LEVELAVAILABLE);
    Step();
    EXPECT_TRUE(dumpreader::Listed(MainViewDump(), "levelBenefit")) << "level 20";
    EXPECT_TRUE(strip.GBLevelBenefit.Get()->ActiveSelf());
}

// Two bag pieces for the same empty slot: the later one is offered, and the button counts the
// five seconds down each half second.
TEST_F(ChatStripTest, TheNewEquipmentPromptOffersTheLaterPieceAndCountsDown) {
    // The bag is filled before the strip opens, because the prompt is checked straight after the
    // opening. The pieces sit in slots 2 and 5 with guids 11 and 12.
    Bag({{2, storagetest::Stack(kOldSword, 1, 0, 11)}, {5, storagetest::Stack(kNewSword, 1, 0, 12)}});
    ChatMiniForm& strip = OpenStrip();
    ASSERT_NE(strip.m_EquipCurItem, nullptr);
    EXPECT_EQ(strip.m_EquipCurItem->GetItemTypeID(), kNewSword);
    EXPECT_EQ(dumpreader::LabelText(dumpreader::Block(MainViewDump(), "newEquip"), "text"), "Equip(5)") << MainViewDump();
    // Frames of a tenth of a second for seven seconds: the text changes at most each half
    // second, through every whole second left, and stays once the time is up.
    std::vector<std::string> shown{strip.lblNewEquipBtnText.Get()->Text()};
    // The gap starts at 10, longer than the whole run, so the first real change replaces it. The
    // limit of 0.45 checked below leaves room for frame rounding around the half-second interval.
    double lastChange = 0, shortestGap = 10;
    for (int frame = 1; frame <= 70; ++frame) {
        StepSeconds(0.1);
        const std::string text = strip.lblNewEquipBtnText.Get()->Text();
        if (text == shown.back()) continue;
        shortestGap = std::min(shortestGap, frame * 0.1 - lastChange);
        lastChange = frame * 0.1;
        shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Equip(5)", "Equip(4)", "Equip(3)", "Equip(2)", "Equip(1)", "Equip(0)"}));
    EXPECT_GE(shortestGap, 0.45);
    EXPECT_LE(lastChange, 5.1) << "nothing changes after the end";
}

// The shortcut item needs level 30 at level 10: the prompt names the level, nothing is used and
// the next suggested item takes its place.
TEST_F(ChatStripTest, AShortcutItemAboveTheHerosLevelPromptsAndMovesOn) {
    Bag({{0, storagetest::Stack(kLowScroll, 1, 0, 21)}, {1, storagetest::Stack(kHighScroll, 1, 0, 22)}});
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    // At level 50 the scroll needing level 30 can be suggested. The level drops to 10 only
    // afterwards, so the strip holds an item the hero can no longer use.
    SetLevel(50);
    Hero::Instance().AddDisplayItem(storage->GetBagItemByGuid(21).get());
    Hero::Instance().AddDisplayItem(storage->GetBagItemByGuid(22).get());
    ASSERT_EQ(Hero::Instance().GetDisplayItem(), kHighScroll);
    SetLevel(10);
    ChatMiniForm& strip = OpenStrip();
    // One second of frame time lets the strip pick up the suggested item before it is clicked.
    StepSeconds(1);
    ASSERT_EQ(strip.ShortCutItemID, kHighScroll);
    EXPECT_TRUE(dumpreader::Listed(MainViewDump(), "shortcut"));
    strip.onClickUseShortCutItem();
    // The number filled in for {0} is the item's required level, not the hero's level of 10.
    EXPECT_EQ(prompts, std::vector<std::string>{"Needs level 30"});
    EXPECT_EQ(strip.ShortCutItemID, kLowScroll);
    EXPECT_EQ(Hero::Instance().GetDisplayItem(), kLowScroll);
    EXPECT_EQ(Loads("tazo_ItemBatchUse"), 0);
}

class SaveBytes : public wire::ByteWriter<SaveBytes> {};

// One packet field as a [kind, value] pair. The explicit json::array matters because nlohmann json
// turns a braced list of pairs that start with strings into an object.
json Field(const char* kind, json value) { return json::array({kind, std::move(value)}); }

// The server's bar (439): one entry, key 0, the ids as text.
json SyncBar(const std::string& ids) {
    // The list may be shorter than the bar: "5001,5002,120," fills three entries and the other
    // eleven stay -1.
    return {{"step", "send"}, {"opcode", 439}, {"fields", json::array({Field("u8", 1), Field("u8", 0), Field("string", ids)})}};
}

// The client's save of the whole bar (438): key 0, then the 14 entries as "N,".
json ExpectSave(const std::vector<int32_t>& bar) {
    // Every entry ends in a comma, the last one included, and empty ones are written as "-1,". The
    // payload is compared as a whole, so a missing comma or entry fails the script.
    std::string text;
    for (int32_t id : bar) text += std::to_string(id) + ",";
    return {{"step", "expect"}, {"opcode", 438}, {"checks", {{"payload_hex", SaveBytes().U8(0).Str(text).Hex()}}}};
}

// The bar against the scripted game server on 127.0.0.1: its entries come from 439 through the
// session's handler table into the game state, which the control module links to the strip,
// and an edit leaves as 438.
class ChatStripPeerTest : public ChatStripTest {
protected:
    // The base constructor has already set its recording hooks. Installing the control module
    // after that puts the game state behind the bar, so these tests read state.UseItemDatas() and
    // not stored.
    ChatStripPeerTest() {
        ControlModule::Install();  // the bar's entries in the game state
        MapEntryHandlers::Install();
        handler.InitPacketHandlerTable();
        AddPlaceholderTemplate("zov_CultivationBeads", 2);
    }
    ~ChatStripPeerTest() override {
        // The session closes before the handlers and the control module are uninstalled, so no
        // packet is handled after they are gone.
        client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        MapEntryHandlers::Uninstall();
        ControlModule::Uninstall();
    }
    void Connect(nettest::ScriptedPeer& peer) {
        client.session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(PumpUntil([&] { return client.session->IsRunning(); })) << peer.Output();
    }
    // The session's frames with the window frames, until `done` holds.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10.0) {
        // Each round also steps the window frames, so network and interface advance together, and
        // the condition is tested after that step. The result is false if the time runs out first.
        return client.PumpUntil([&] {
            Step();
            return done();
        }, seconds);
    }
    static json Script(std::vector<json> steps) {
        // Every script starts with the login exchange and ends by waiting for the client to close,
        // so a test has to shut its session down before it calls Finish.
        json all = json::array({{{"step", "expect"}, {"opcode", 9}},
                                {{"step", "login_reply"}, {"kind", "login"}, {"err", 0}},
                                {{"step", "expect"}, {"opcode", 18}}});
        for (auto& step : steps) all.push_back(std::move(step));
        all.push_back({{"step", "wait_close"}});
        return {{"steps", all}};
    }
    // The bar's shown cell at that index, the candidate list's first cell.
    static CodeShare::UIItemSlot* BarCell(ChatMiniForm& strip, int index) { return strip.mUseItemGrid.Get()->GetUIItemSlot(index); }
    static CodeShare::UIItemSlot* FirstCandidate(ChatMiniForm& strip) { return strip.mUseItemPanelGrid.Get()->GetUIItemSlot(0); }

    nettest::Client client;
    GameSessionHandler handler;
};

// Potions with guids 101..115 in bag slots 0..14, the bead (guid 120) in slot 20.
storagetest::Entries PotionsAndBead() {
    storagetest::Entries bag;
    // The guid follows the slot: slot 0 holds 101 and slot 5 holds 106. There are 15 potions for
    // 14 entries, so a bar full of potions still leaves one over.
    for (uint32_t i = 0; i < 15; ++i) bag.push_back({i, storagetest::Stack(kPotion, 1, 0, 101 + i)});
    bag.push_back({20, storagetest::Stack(kBead, 1, 0, 120)});
    return bag;
}

TEST_F(ChatStripPeerTest, TheServersBarIsEditedAndSavedWithTheBeadOpeningItsWindow) {
    std::vector<int32_t> firstSave(14, -1);
    firstSave[0] = 5001;
    firstSave[1] = 5002;
    firstSave[2] = 120;
    firstSave[3] = 101;  // the first candidate: the potion in bag slot 0
    std::vector<int32_t> full;
    for (int32_t id = 101; id <= 114; ++id) full.push_back(id);
    std::string fullButSix;
    // Entry 5 gets 9999, an id that no bag item has, in place of 106. The text reads
    // "101,102,103,104,105,9999,107," and so on up to 114.
    for (int32_t id : full) fullButSix += std::to_string(id == 106 ? 9999 : id) + ",";
    nettest::ScriptedPeer peer(Script({SyncBar("5001,5002,120,"), ExpectSave(firstSave), SyncBar(fullButSix), ExpectSave(full)}).dump());
    GameState& state = GameState::Instance();
    Bag(PotionsAndBead());
    Connect(peer);
    // Entry 2 reading 120 shows that the server's first bar has arrived. The strip opens only
    // after that, so it fills its cells from these entries.
    ASSERT_TRUE(PumpUntil([&] { return state.UseItemDatas()[2] == 120; })) << peer.Output();

    ChatMiniForm& strip = OpenStrip();
    ASSERT_TRUE(strip.mIsLock);
    EXPECT_EQ(strip.mUseItemList[0], nullptr) << "ids no longer in the bag show empty cells";
    EXPECT_EQ(strip.mUseItemList[1], nullptr);
    EXPECT_EQ(BarCell(strip, 0)->GetItemData<Item>(), nullptr);
    ASSERT_NE(BarCell(strip, 2)->GetItemData<Item>(), nullptr);

    // Locked: the bead opens its window and nothing is used (a use request would break the
    // server's next expected message).
    strip.OnSelectUseItemSlot(BarCell(strip, 2));
    EXPECT_EQ(Loads("zov_CultivationBeads"), 1);
    Step();
    EXPECT_NE(dumpreader::Window(dumpreader::DumpNow(), "zov_CultivationBeads"), "");

    strip.OnClickExpectedBtn();
    ASSERT_FALSE(strip.mIsLock);
    strip.OnSelectUseItemSlot(BarCell(strip, 3));
    ASSERT_EQ(strip.iSelectUseItemIndex, 3);
    ASSERT_NE(FirstCandidate(strip), nullptr);
    // This writes guid 101 into entry 3 and sends the whole bar, which has to match firstSave.
    strip.OnSelectUseItemPanelSlot(FirstCandidate(strip));
    EXPECT_EQ(state.UseItemDatas()[3], 101);
    EXPECT_EQ(strip.iSelectUseItemIndex, 0) << "the edit moves to the first empty entry";
    // The script runs in order, so the second bar is sent only once the first save has matched.
    // Seeing 9999 therefore also confirms that save.
    ASSERT_TRUE(PumpUntil([&] { return state.UseItemDatas()[5] == 9999; })) << peer.Output();

    // Every entry but one in the bag: filling it leaves the edit where it was.
    strip.Open();
    strip.OnSelectUseItemSlot(BarCell(strip, 5));
    ASSERT_EQ(strip.iSelectUseItemIndex, 5);
    ASSERT_NE(FirstCandidate(strip), nullptr);
    EXPECT_EQ(FirstCandidate(strip)->GetItemData<Item>()->GetItemGuid(), 106u) << "not on the bar, first in the bag";
    strip.OnSelectUseItemPanelSlot(FirstCandidate(strip));
    EXPECT_EQ(strip.iSelectUseItemIndex, 5) << "no empty entry left";
    // The condition never holds on purpose: this pumps for 0.3 s so the last save can leave before
    // the session closes.
    PumpUntil([] { return false; }, 0.3);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST(CultivationBeadTest, PlaceholdersAreCounted) {
    EXPECT_EQ(zov_CultivationBeadDataModel::getInstance().getDataModel().id, 1000970u);
    // The count runs from {0} upwards, so a text with only {1} gives 0 although it contains a
    // placeholder.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, int32_t>>{
             {"{0} and {1}", 2}, {"only {0}", 1}, {"only {1}", 0}, {"none", 0}})
        EXPECT_EQ(zov_CultivationBeadDataModel::checkIsHavePlaceholder(text), expected) << text;
}

TEST_F(ChatStripTest, TheCityPanelWithoutBuildingsShowsEmptyBarsAndKeepsItsLabels) {
    OpenStrip();
    GrabCityTable* panel = GrabCityTable::instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->sliders.size(), 2u);
    // The bar and the label get values that differ from the result, so the test can tell a
    // recomputed bar (0.5 becomes 0) from a label left alone ("gate").
    panel->sliders[0].Get()->SetValue(0.5f);
    panel->m_GateHp.Get()->SetText("gate");
    ASSERT_FALSE(panel->GetGameObject()->ActiveInHierarchy());
    MPEventManager::Instance()->AddNewEvent(MPETypes::BATTLE_COUNTRY_MAINVIEW_BUILD_HP);
    Step();
    EXPECT_EQ(panel->sliders[0].Get()->Value(), 0) << "recomputed while hidden";
    EXPECT_EQ(panel->m_GateHp.Get()->Text(), "gate");
}

TEST_F(ChatStripTest, TheMainViewCarriesTheLeaguePanelHiddenWithItsLabelsBound) {
    OpenStrip();
    ASSERT_NE(MainView::Instance(), nullptr);
    // The argument true includes inactive objects, without which the hidden panel would not be
    // found.
    auto* league = MainView::Instance()->GetGameObject()->GetComponentInChildren<yurk_FactionLeagueTable>(true);
    ASSERT_NE(league, nullptr) << "made from the main view's template";
    EXPECT_FALSE(league->GetGameObject()->ActiveInHierarchy());
    EXPECT_NE(league->lblTeammateCount.Get(), nullptr);
    EXPECT_NE(league->lblEnemyCount.Get(), nullptr);
    EXPECT_NE(league->lblCountDownHint.Get(), nullptr);
    EXPECT_NE(league->m_DesObj.Get(), nullptr);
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
    // 0.756 is shown as 75%, so the fraction is cut off and not rounded to 76%.
    record->fHpPercent = 0.756f;
    cell->SetItemData(record);
    cell->Dirty(true);
    EXPECT_EQ(pct->Text(), "75%");
    bar->SetValue(0.4f);
    // No unit with guid 77 exists in the world, so the frame update replaces the record's value
    // with zero. The bar was set to 0.4 just before to make that visible.
    Step(2);
    EXPECT_EQ(pct->Text(), "0%") << "not in sight: the first frame reads the world";
    EXPECT_EQ(bar->Value(), 0);
    plaf::GameObject::DestroyImmediate(object);
}

} // namespace

} // namespace chatstriptest
