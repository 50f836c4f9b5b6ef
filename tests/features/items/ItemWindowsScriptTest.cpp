// The item windows on their built-in templates, on the window layer, played by the UI script
// with its window dump, against the scripted game server on 127.0.0.1: the split window's
// count held to the stack and sent only above 0, the batch-use count held to 1 .. the stack
// and used as typed, the repair window's cost at and away from an NPC and its skip toggle;
// then the confirm boxes of the storage's actions: the discard box (its text, request 95) and
// the box of an auto-combat-time item that would pass the maximum.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "app/AppUiHooks.h"
#include "app/TextHooks.h"
#include "app/AppWorldHooks.h"
#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "data/ports/PromptPort.h"
#include "features/items/Item.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/windows/FixItemView.h"
#include "frontend/settings/GameSetting.h"
#include "net/PeerHarness.h"
#include "platform/BuiltInArchive.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiScript.h"
#include "ui/WindowDump.h"
#include "world/Hero.h"

namespace storagetest {
namespace {

using nlohmann::json;
using itemtest::kHp10;

class ItemWindowsScriptTest : public StoragePeerTest {
protected:
    void SetUp() override {
        StoragePeerTest::SetUp();
        static bool registered = false;
        if (!registered) {
            registered = true;
            CodeShare::RegisterUiClasses();
        }
        UiModule::Uninstall();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        uitest::UseBuiltInTemplates();
        uitest::MakeUiRoot();
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        // The prompts of the RPC answers, with their client texts.
        AppUiHooks::Get().ShowBubblingPrompt = [this](const std::string& text) { prompts.push_back(text); };
        TextHooks::Get().clientText = [](uint32_t id) { return DataManager::GetText4UI(id); };
        // The per-character settings of the repair window's skip toggle.
        AppWorldHooks::Get().HeroGuid = [] { return ObjGUID{42}; };
    }
    void TearDown() override {
        GameSetting::Instance().m_PlayerSettingList.erase(ObjGUID{42});
        AppWorldHooks::Get().HeroGuid = nullptr;
        PromptPort::Get().Clear();
        AppUiHooks::Get().ShowBubblingPrompt = nullptr;
        TextHooks::Get().clientText = nullptr;
        CodeShare::FormManager::SetTemplateSource(nullptr);
        driver.reset();  // the windows go with the scene
        UiModule::Uninstall();
        StoragePeerTest::TearDown();
    }

    // Plays the script's lines a frame at a time; what its "dump" lines write is appended to
    // `dumps`, one entry a dump.
    ::testing::AssertionResult Play(const std::string& lines) {
        CodeShare::UiScript script(CodeShare::UiScript::Clock{[this] {
                                                                  driver->Step(1.0 / 30);
                                                                  bus.Update();
                                                              },
                                                              [this] { return driver->UnscaledTime(); }});
        script.output = [this](const std::string& text) { dumps.push_back(text); };
        if (script.RunText(lines)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << script.Error() << "\n" << CodeShare::WindowDump::Dump();
    }
    // Opens the window of that template on the main stack with the item as its argument.
    void Open(const std::string& window, const std::shared_ptr<Item>& item) {
        CodeShare::UIMainLayer::Instance()->PushForm(window, std::make_shared<CodeShare::FormParamter>(item));
        driver->Step(1.0 / 30);
    }
    static bool IsOpen(const std::string& window) {
        for (CodeShare::Form* form : CodeShare::UIMainLayer::Instance()->Entries())
            if (form && !form->IsClosed() && form->GetGameObject()->Name() == window) return true;
        return false;
    }
    // The requests of that opcode the peer received, in order.
    std::vector<json> Requests(int opcode) const {
        std::vector<json> found;
        for (const auto& [got, body] : Received())
            if (got == opcode) found.push_back(body);
        return found;
    }
    // The peer's steps: the login, then each request expected (an RPC answered with result 0).
    static json Expecting(const std::vector<std::pair<int, bool>>& requests) {
        json steps = json::array({{{"step", "expect"}, {"opcode", 9}}});
        for (const auto& [opcode, rpc] : requests) {
            steps.push_back({{"step", "expect"}, {"opcode", opcode}, {"rpc", rpc}, {"timeout", 10}, {"ignore", "all"}});
            if (rpc) steps.push_back({{"step", "reply_rpc"}, {"fields", json::array({json::array({"i32", 0})})}});
        }
        steps.push_back({{"step", "wait_close"}});
        return steps;
    }
    static void Bars(int64_t hp) {
        using P = ObjectProperties::UNIT64_PROPERTIES;
        Hero::Instance().SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP), hp);
        Hero::Instance().SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP_MAX), 1000);
    }

    plaf::FakeClockScope clock;
    std::unique_ptr<plaf::FrameDriver> driver = std::make_unique<plaf::FrameDriver>();
    std::vector<std::string> prompts;
    std::vector<std::string> dumps;
};

// The dump's line of the object (or window) of that name, or "" when it shows none.
std::string LineOf(const std::string& dump, const std::string& name) {
    size_t start = 0;
    while (start < dump.size()) {
        size_t end = dump.find('\n', start);
        if (end == std::string::npos) end = dump.size();
        const std::string line = dump.substr(start, end - start);
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos &&
            (line.compare(first, name.size() + 1, name + " ") == 0 || line.find(" " + name + " kind=") != std::string::npos))
            return line;
        start = end + 1;
    }
    return {};
}

TEST_F(ItemWindowsScriptTest, TheSplitWindowHoldsTheCountToTheStackAndSendsItAboveZero) {
    Block block;
    block.bag = {{4, Stack(kHp10, 20)}};
    Load(block);
    ASSERT_TRUE(Connect(Expecting({{74, false}})));
    Open("splitView", Storage().GetBagItem(4));

    ASSERT_TRUE(Play(R"(expect splitView/body/count "0"
type splitView/body/count "abc"
expect splitView/body/count "0"
type splitView/body/count "999"
expect splitView/body/count "20"
type splitView/body/count "0"
click splitView/body/confirm
dump
type splitView/body/count "5"
click splitView/body/confirm
dump
)"));
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_THAT(LineOf(dumps[0], "splitView"), ::testing::EndsWith("kind=1087 depth=1 open")) << "a count of 0 keeps the window";
    EXPECT_THAT(LineOf(dumps[0], "count"), ::testing::EndsWith("[Input \"0\"]")) << dumps[0];
    EXPECT_FALSE(IsOpen("splitView")) << dumps[1];
    ASSERT_TRUE(Pump([&] { return !Requests(74).empty(); })) << peer->Output();
    EXPECT_EQ(Requests(74), std::vector<json>{(json{{"type", 1}, {"slot", 4}, {"num", 5}})}) << "one split, of 5";
    Finish();
}

TEST_F(ItemWindowsScriptTest, TheBatchUseCountIsHeldToOneUpToTheStackAndUsedAsShown) {
    Bars(400);
    Block block;
    block.bag = {{2, Stack(kHp10, 5)}};
    Load(block);
    ASSERT_TRUE(Connect(Expecting({{66, false}})));
    Open("UseItemTips", Storage().GetBagItem(2));

    ASSERT_TRUE(Play(R"(expect UseItemTips/body/have "5"
expect UseItemTips/body/count "1"
type UseItemTips/body/count "3"
expect UseItemTips/body/use "3"
type UseItemTips/body/count ""
expect UseItemTips/body/count "1"
type UseItemTips/body/count "0"
expect UseItemTips/body/count "1"
type UseItemTips/body/count "7"
expect UseItemTips/body/count "5"
dump
click UseItemTips/body/confirm
)"));
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_THAT(LineOf(dumps[0], "UseItemTips"), ::testing::HasSubstr("kind=0 ")) << "no window kind of its own";
    EXPECT_THAT(LineOf(dumps[0], "use"), ::testing::EndsWith("[Label \"5\"]")) << dumps[0];
    EXPECT_FALSE(IsOpen("UseItemTips"));
    ASSERT_TRUE(Pump([&] { return !Requests(66).empty(); })) << peer->Output();
    EXPECT_EQ(Requests(66), std::vector<json>{(json{{"slot", 2}, {"num", 5}})});
    Finish();
}

// Global value 106 = [100, 100, 100, 0]: the cost is (1 x (1 + forge))^1 x durability, 1.2
// times away from an NPC. The window is pooled: each opening shows its own item's cost.
TEST_F(ItemWindowsScriptTest, TheRepairWindowShowsItsCostAndItsSkipToggleSkipsTheNextAsk) {
    auto worn = [](uint32_t forge) {
        itemwire::ItemFields record = itemwire::Equipment(itemtest::kPlainEquip, {});
        record.equipment.itemEquipForgeLevel = forge;
        record.equipment.itemDurability = 50;
        return record;
    };
    Block block;
    block.bag = {{1, worn(0)}, {2, worn(3)}};
    Load(block);
    ASSERT_TRUE(Connect(Expecting({{93, true}, {93, true}})));

    struct Case {
        uint32_t slot;
        ObjGUID npc;
        const char* cost;
    };
    for (const Case& c : {Case{1, ObjGUID{77}, "50"}, Case{1, ObjGUID{}, "60"}, Case{2, ObjGUID{77}, "200"}}) {
        FixItemView::ShowFixItemView(Storage().GetBagItem(c.slot), c.npc);
        ASSERT_TRUE(Play("wait-window FixItemView 1\nexpect FixItemView/body/title \"repair cost\"\n"
                         "expect FixItemView/body/cost \"" + std::string(c.cost) + "\"\nclick FixItemView/body/close\n"))
            << "slot " << c.slot;
        EXPECT_FALSE(IsOpen("FixItemView"));
    }
    EXPECT_TRUE(Requests(93).empty()) << "closing sends nothing";

    // The skip toggle on, then the repair: the next one of that kind goes straight out.
    FixItemView::ShowFixItemView(Storage().GetBagItem(1), ObjGUID{77});
    ASSERT_TRUE(Play("click FixItemView/body/notHint\ndump\nclick FixItemView/body/fix\n"));
    EXPECT_THAT(LineOf(dumps.back(), "notHint"), ::testing::EndsWith("[Toggle on]")) << dumps.back();
    ASSERT_TRUE(Pump([&] { return Requests(93).size() == 1; })) << peer->Output();
    EXPECT_TRUE(Pump([&] { return prompts == std::vector<std::string>{"repaired"}; }))
        << "result 0 shows 14508: " << ::testing::PrintToString(prompts);
    FixItemView::ShowFixItemView(Storage().GetBagItem(2), ObjGUID{77});
    driver->Step(1.0 / 30);
    EXPECT_FALSE(IsOpen("FixItemView")) << "not asked again today";
    ASSERT_TRUE(Pump([&] { return Requests(93).size() == 2; })) << peer->Output();
    EXPECT_EQ(Requests(93)[1].value("slot", -1), 2);
    EXPECT_EQ(Requests(93)[1].value("npc", -1), 77);
    EXPECT_TRUE(GameSetting::Instance().CheckNeedPrompt(MessageBox::DontPromptType::DONT_HINT_ALL_FIX))
        << "repair all still asks";
    Finish();
}

// Discarding: an empty cell and an item that may not be discarded are refused with their
// prompts and no box; a discardable stack asks with its name and count, cancel sends nothing,
// confirm sends its address with the kind as one byte.
TEST_F(ItemWindowsScriptTest, TheDiscardBoxAsksWithTheNameAndCountAndConfirmSendsTheDiscard) {
    Block block;
    block.bag = {{3, Stack(kHp10, 2)}, {6, Stack(itemtest::kJunk, 3)}};
    Load(block);
    ASSERT_TRUE(Connect(Expecting({{95, false}})));

    for (auto [slot, prompt] : {std::pair{9u, "no such item"}, {3u, "cannot be discarded"}}) {
        prompts.clear();
        Storage().DiscardItem(ItemSlotType::ItemSlotBagType, slot);
        driver->Step(1.0 / 30);
        EXPECT_EQ(prompts, std::vector<std::string>{prompt}) << "slot " << slot;
        EXPECT_FALSE(IsOpen("MessageBox")) << "slot " << slot;
    }
    Storage().DiscardItem(ItemSlotType::ItemSlotBagType, 6);
    ASSERT_TRUE(Play("wait-window MessageBox 1\ndump\nclick MessageBox/ButtonPanel/btn_cancel\n"));
    EXPECT_THAT(dumps.back(), ::testing::HasSubstr("\"discard Junk x3?\""));
    Storage().DiscardItem(ItemSlotType::ItemSlotBagType, 6);
    ASSERT_TRUE(Play("wait-window MessageBox 1\nclick MessageBox/ButtonPanel/btn_confirm\n"));
    ASSERT_TRUE(Pump([&] { return !Requests(95).empty(); })) << peer->Output();
    EXPECT_EQ(Requests(95), std::vector<json>{(json{{"type", 1}, {"slot", 6}})}) << "one discard, after the confirm";
    Finish();
}

// An auto-combat-time item adding 600 s to 3001 s left passes the maximum 3600: the box of
// text 13221 asks first, and its confirm sends the use without a string.
TEST_F(ItemWindowsScriptTest, AnAutoCombatTimeItemPassingTheMaximumAsksInItsBox) {
    AppGame* app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
    app->SetLeftAutoCombatSeconds(3001);
    Block block;
    block.bag = {{7, Stack(itemtest::kTimeItem, 2)}};
    Load(block);
    ASSERT_TRUE(Connect(Expecting({{66, false}})));

    ItemStorage::UseItem(7, 1);
    ASSERT_TRUE(Play("wait-window MessageBox 1\ndump\nclick MessageBox/ButtonPanel/btn_cancel\n"));
    EXPECT_THAT(dumps.back(), ::testing::HasSubstr("\"auto combat time would pass its maximum\""));
    ItemStorage::UseItem(7, 1);
    ASSERT_TRUE(Play("wait-window MessageBox 1\nclick MessageBox/ButtonPanel/btn_confirm\n"));
    ASSERT_TRUE(Pump([&] { return !Requests(66).empty(); })) << peer->Output();
    EXPECT_EQ(Requests(66), std::vector<json>{(json{{"slot", 7}, {"num", 1}})}) << "one use, after the confirm";
    plaf::GameObject::DestroyImmediate(app->GetGameObject());
    Finish();
}

} // namespace
} // namespace storagetest
