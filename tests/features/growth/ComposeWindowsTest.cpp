// The compose windows from the gui bundle's templates, opened by name with the NPC's
// arguments: the item compose window's strip, materials, bag list and recipe-type list, the
// wing compose window's places, rate and success-rate cells, the book synthesis window, and
// their requests (424, 734) as the scripted game server on 127.0.0.1 receives and answers them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/TextHooks.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ItemFlagsRow.h"
#include "data/MoreRowChecks.h"
#include "data/ports/PromptPort.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/rows/WingRows.h"
#include "features/growth/GrowthModule.h"
#include "features/growth/compose/ComposeForm.h"
#include "features/growth/compose/ComposeWingForm.h"
#include "features/growth/compose/SucRateItemSlot.h"
#include "features/growth/compose/qir_BookSyntheticWindow.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemsModule.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/items/records/ItemRecordWriter.h"
#include "presentation/window_models/WindowModels.h"
#include "net/GameSession.h"
#include "net/GameSessionHooks.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/GeneratedBundle.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "ui/text/LabelCells.h"
#include "ui/text/TextClasses.h"
#include "world/Hero.h"

namespace composetest {
namespace {

using nlohmann::json;
using uitest::ClientText;
using uitest::TextRow;

// Item types: products and materials of the item recipes, wings, equipment, rate items.
constexpr uint32_t kProductA = 5001, kProductB = 5002, kProductC = 5003, kProductD = 5004, kProductE = 5005;
constexpr uint32_t kBlood = 5010;  // the group-4 product
constexpr uint32_t kStone = 6001, kDust = 6002;
constexpr uint32_t kWingA = 7001, kWingB = 7002;  // wing sub classes 3 and 4
constexpr uint32_t kSword = 8001;                 // equipment
constexpr uint32_t kLuck1 = 9001, kLuck2 = 9002, kLuck3 = 9003;
constexpr uint32_t kBook = 9101, kAmulet = 9102;
// Wing recipes (also products): one wing and an excellent item; two wings and equipment;
// excellent and plain equipment; nothing special.
constexpr uint32_t kRecipeWing = 7101, kRecipeTwoWings = 7102, kRecipeKinds = 7103, kRecipeBare = 7104;

json Proto(uint32_t type, uint32_t itemClass = 4, uint32_t subClass = 0) {
    return {{"itemTypeID", type}, {"itemFlags", fixtures::ItemFlagsRow()}, {"itemClass", itemClass}, {"itemSubClass", subClass},
            {"item3rdClass", 0}, {"itemQuality", 2}, {"itemLevel", 1}};
}
json Recipe(uint32_t product, uint32_t group, json demand, json nums, double probability = 0.5) {
    return {{"getProps", product}, {"getNum", 1}, {"synType", group}, {"demandProps", demand}, {"demandNum", nums},
            {"probability", probability}};
}
json Branch(uint32_t id, const std::string& params, uint32_t isClose = 0) {
    return {{"Id", id}, {"funcParams", params}, {"isClose", isClose}};
}

std::vector<fixtures::TableValues> Tables() {
    json protos = json::array();
    for (uint32_t t : {kProductA, kProductB, kProductC, kProductD, kProductE, kBlood, kStone, kDust, kLuck1, kLuck2, kLuck3})
        protos.push_back(Proto(t));
    for (uint32_t t : {kRecipeWing, kRecipeTwoWings, kRecipeKinds, kRecipeBare}) protos.push_back(Proto(t, 7, 1));
    protos.push_back(Proto(kWingA, 7, 3));
    protos.push_back(Proto(kWingB, 7, 4));
    protos.push_back(Proto(kSword, 1, 2));
    protos.push_back(Proto(kBook, 4, 3));
    protos.push_back(Proto(kAmulet, 2, 0));
    json recipes = json::array({Recipe(kProductA, 1, {11, kStone}, {100, 2}, 0.759f), Recipe(kProductB, 1, {kDust}, {1}),
                                Recipe(kProductC, 1, {kStone}, {1}), Recipe(kProductD, 1, {kStone}, {1}),
                                Recipe(kProductE, 1, {kStone}, {1}), Recipe(kBlood, 4, {kDust, 12}, {3, 5}, 0.25f)});
    json wings = json::array({
        {{"id", kRecipeWing}, {"demandItem", {11, kStone}}, {"demandNum", {500, 1}}, {"probability", 0.3f},
         {"special4wingType", {3}}, {"special4equipType", {2}}, {"specialForge", {1, 2}}, {"specialAdd", {0, 1}},
         {"liftingProbabilityItem", {kLuck1, kLuck2, kLuck3}}, {"liftingProbability", {0.05f, 0.1f}}},
        // Its level lists are shorter than its three places: the missing entries count 0.
        {{"id", kRecipeTwoWings}, {"demandItem", json::array()}, {"demandNum", json::array()}, {"probability", 0.5f},
         {"special4wingType", {3, 4}}, {"special4equipType", {4}}, {"specialForge", {0}}, {"specialAdd", json::array()},
         {"liftingProbabilityItem", json::array()}, {"liftingProbability", json::array()}},
        {{"id", kRecipeKinds}, {"demandItem", json::array()}, {"demandNum", json::array()}, {"probability", 0.5f},
         {"special4wingType", json::array()}, {"special4equipType", {2, 4}}, {"specialForge", {0, 0}},
         {"specialAdd", {0, 0}}, {"liftingProbabilityItem", json::array()}, {"liftingProbability", json::array()}},
        {{"id", kRecipeBare}, {"demandItem", json::array()}, {"demandNum", json::array()}, {"probability", 0.5f},
         {"special4wingType", json::array()}, {"special4equipType", json::array()}, {"specialForge", json::array()},
         {"specialAdd", json::array()}, {"liftingProbabilityItem", json::array()}, {"liftingProbability", json::array()}},
    });
    json texts = json::array({TextRow(ClientText(14807), "Demon rule"), TextRow(ClientText(14804), "Blood rule"),
                              TextRow(ClientText(10103), "Made"), TextRow(ClientText(10104), "Failed"),
                              TextRow(ClientText(5402), "{0}w")});
    return {{"string_text_list", texts},
            {"ItemPrototype", protos},
            {"ItemEquipPrototype", json::array({{{"itemTypeID", kSword}}})},
            {"ItemWingPrototype", json::array({{{"itemTypeID", kWingA}}, {{"itemTypeID", kWingB}},
                                               {{"itemTypeID", kRecipeWing}}, {{"itemTypeID", kRecipeTwoWings}},
                                               {{"itemTypeID", kRecipeKinds}}, {{"itemTypeID", kRecipeBare}}})},
            {"SyntheticProps", recipes},
            {"WingSynthesis", wings},
            {"npc_function_branch", json::array({Branch(301, "ComposeForm|1"), Branch(302, "ComposeForm|4", 1),
                                                 Branch(303, "NpcShop|2"), Branch(305, "ComposeForm|9")})}};
}

struct ComposeTables {
    ComposeTables() {
        morerows::LoadGenerated(db, {"system_tables.layout", "items.layout", "item_kinds.layout", "wings.layout",
                                     "gems.layout", "npc_functions.layout", "item_side.layout"},
                                Tables());
    }
    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
using Bag = std::vector<std::pair<uint32_t, itemwire::ItemFields>>;
itemwire::ItemFields Stack(uint32_t type, uint32_t count, uint32_t guid) {
    itemwire::ItemFields f = itemwire::Plain(type, count);
    f.itemGuid = guid;
    return f;
}
itemwire::ItemFields Equip(uint32_t type, uint32_t forge, uint32_t add, bool excellent, uint32_t guid) {
    itemwire::ItemFields f = Stack(type, 1, guid);
    f.itemStatus |= itemwire::Bit(3);
    f.equipment.itemEquipForgeLevel = forge;
    f.equipment.itemEquipAdditionLevel = add;
    if (excellent) f.equipment.itemEquipExcellentAttrIdxs = {1};
    return f;
}

class ComposeWindowsTest : public uitest::UiTest {
protected:
    ComposeWindowsTest() {
        ItemsModule::Install();
        GrowthModule::Install();
        WindowModels::Register();
        CodeShare::RegisterTextClasses();
        LoadGui();
        storage = std::make_shared<ItemStorage>(&Hero::Instance());
        Hero::Instance().m_ItemStorage = storage;
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        fills.Fill(GameSessionHooks::Get().PromptText4UI, [this](uint32_t id) { textIds.push_back(id); });
        fills.Fill(TextHooks::Get().clientText, [](uint32_t id) { return DataManager::GetText4UI(id); });
    }
    ~ComposeWindowsTest() override {
        if (session) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        session.reset();
        fills.ClearAll();
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        Hero::Instance().m_ItemStorage.reset();
        GrowthModule::Uninstall();
        ItemsModule::Uninstall();
    }
    void LoadGui() {
        gui = uitest::GuiBundle();
        ASSERT_TRUE(gui && gui->Contains("ComposeWingForm"));
        uitest::UseTemplates({uitest::BundleTemplates(gui), uitest::BuiltInTemplates()});
    }
    void LoadBag(const Bag& bag, uint32_t capacity = 16) {
        std::vector<uint8_t> out;
        PutU32(out, capacity);
        PutU32(out, 0);
        out.push_back(0), out.push_back(0);  // no equipment
        out.push_back(static_cast<uint8_t>(bag.size())), out.push_back(0);
        for (const auto& [slot, record] : bag) {
            PutU32(out, slot);
            const std::vector<uint8_t> bytes = itemwire::Binary(record);
            out.insert(out.end(), bytes.begin(), bytes.end());
        }
        out.push_back(0), out.push_back(0);  // no bank
        out.push_back(0);                    // no extension bag
        NetBuffer packet;
        packet.Append(out);
        storage->LoadFromCreatePacket(packet);
    }
    // The NPC function whose branches make the recipe-type list (entry 0 is not a branch).
    const npc_function* Function(std::vector<uint32_t> branches) {
        function = std::make_unique<npc_function>();
        function->funcVParams1.assign(branches.begin(), branches.end());
        return function.get();
    }
    template <class T> T* Open(const std::string& name, const std::string& param, const npc_function* f = nullptr) {
        Push(name, std::make_shared<CodeShare::FormParamter>(param, ObjGUID(77), f));
        Step();
        auto* form = dynamic_cast<T*>(Main().TopForm());
        if (!form)
            for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.text;
        return form;
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }
    static bool Shown(const plaf::Ref<plaf::GameObject>& o) { return o && o->ActiveSelf(); }
    static std::vector<uint32_t> Types(const CodeShare::UIItemDataList& list) {
        std::vector<uint32_t> types;
        for (const auto& record : list) {
            if (auto item = std::dynamic_pointer_cast<Item>(record)) types.push_back(item->GetItemTypeID());
            else if (auto data = std::dynamic_pointer_cast<CodeShare::UIGameItemData>(record))
                types.push_back(data && data->pItem ? data->pItem->GetItemTypeID() : 0);
            else types.push_back(0);
        }
        return types;
    }
    // Runs the session and the frames until `done` holds, 10 s of real time at most, the fake
    // clock no faster than real time.
    bool Pump(nettest::ScriptedPeer& peer, const std::function<bool()>& done) {
        (void)peer;
        const auto start = std::chrono::steady_clock::now();
        nettest::RealTimeStep step;
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            session->Update();
            driver->Step(step.Next());
            bus->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void Connect(nettest::ScriptedPeer& peer) {
        session = std::make_unique<GameSession>();
        session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
        session->ConnectServer("127.0.0.1", peer.Port());
        // The sign-in (9) goes out once connected.
        int frames = 0;
        Pump(peer, [&] { return ++frames > 300; });
    }

    ComposeTables tables;
    std::shared_ptr<plaf::AssetBundle> gui;
    std::shared_ptr<ItemStorage> storage;
    std::unique_ptr<npc_function> function;
    std::vector<std::string> prompts;
    std::vector<uint32_t> textIds;
    plaf::HookFills fills;
    std::unique_ptr<GameSession> session;
};

TEST_F(ComposeWindowsTest, TheStripMovesOneCellAtATimeWithinItsRecipes) {
    LoadBag({{0, Stack(kStone, 5, 11)}, {3, Stack(kProductA, 1, 12)}, {4, Stack(kDust, 1, 13)}}, 4);
    auto* form = Open<ComposeForm>("ComposeForm", "ComposeForm|1");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_OpenType, 1u);
    EXPECT_EQ(Types(form->m_SelectItemDataList), (std::vector<uint32_t>{kProductA, kProductB, kProductC, kProductD, kProductE}));
    EXPECT_EQ(Text(form->ruleDes), "Demon rule\n");
    EXPECT_EQ(form->minX, -280);
    // The first recipe: gold among its materials shows the gold objects; 0.759 -> "75%"; the
    // bag lists the stone and the product (not the dust), padded to the capacity 4.
    EXPECT_TRUE(Shown(form->NeedLab) && Shown(form->NeedMoney) && Shown(form->IconMoney));
    EXPECT_TRUE(form->m_NeedMoney->GetGameObject()->ActiveInHierarchy()) << "the money cell, after its first frame";
    EXPECT_EQ(Text(form->m_SucRate), "75%");
    EXPECT_EQ(Types(form->m_NeedItemDataList), std::vector<uint32_t>{kStone});
    EXPECT_EQ(Types(form->m_BagItemDataList), (std::vector<uint32_t>{kStone, kProductA, 0, 0}));

    plaf::GameObject* strip = form->m_SelectItemGrid->GetGameObject();
    auto x = [&] { return strip->GetTransform().LocalPosition().x; };
    auto settle = [&] { StepSeconds(3); };
    form->OnClickTurnLeft();
    form->OnClickTurnLeft();  // ignored: the strip is moving
    settle();
    EXPECT_EQ(x(), -140);
    form->OnClickTurnLeft();
    settle();
    EXPECT_EQ(x(), -280);
    form->OnClickTurnLeft();
    settle();
    EXPECT_EQ(x(), -280) << "minX holds";
    form->OnClickTurnRight();
    settle();
    form->OnClickTurnRight();
    settle();
    form->OnClickTurnRight();
    settle();
    EXPECT_EQ(x(), 0);

    // The second recipe has no gold: the objects hide; a bag whose capacity equals the
    // matching items gets no empty place.
    form->m_SelectItemGrid->SelectItemSlot(1);
    EXPECT_FALSE(Shown(form->NeedLab) || Shown(form->NeedMoney) || Shown(form->IconMoney));
    LoadBag({{0, Stack(kDust, 1, 21)}, {1, Stack(kProductB, 2, 22)}}, 2);
    form->GetItemData();
    EXPECT_EQ(Types(form->m_BagItemDataList), (std::vector<uint32_t>{kDust, kProductB}));

    // Bag pages (two cells each): a drag of 30 units or less springs back, a longer one turns
    // one page, and the last page holds.
    LoadBag({{0, Stack(kDust, 1, 31)}}, 5);
    form->GetItemData();
    ASSERT_EQ(form->maxPage, 3);
    plaf::GameObject* view = form->m_BagItemGrid->GetGameObject()->Parent();
    auto dragTo = [&](float x) {
        view->GetTransform().SetLocalPosition({x, 0, 0});
        form->onDragFinished();
        return form->currentPageIndex;
    };
    EXPECT_EQ(dragTo(-30), 0);
    EXPECT_EQ(dragTo(-31), 1);
    EXPECT_EQ(dragTo(-720 - 200), 2);
    EXPECT_EQ(dragTo(-1440 - 300), 2);
}

TEST_F(ComposeWindowsTest, ThreeRecipesOrFewerNeverMoveAndAGroupWithoutNumberIsEmpty) {
    auto* form = Open<ComposeForm>("ComposeForm", "ComposeForm|4");
    ASSERT_NE(form, nullptr);
    EXPECT_GE(form->minX, 0);
    form->OnClickTurnLeft();
    form->OnClickTurnRight();
    StepSeconds(1);
    EXPECT_EQ(form->m_SelectItemGrid->GetGameObject()->GetTransform().LocalPosition().x, 0);
    form->OnClickClose();
    form = Open<ComposeForm>("ComposeForm", "ComposeForm|x1");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_OpenType, 0u);
    EXPECT_TRUE(form->m_SelectItemDataList.empty());
    EXPECT_TRUE(log.Contains("no recipe group in \"ComposeForm|x1\"")) << "warned";
}

TEST_F(ComposeWindowsTest, RecipeTypesSwitchTheNpcsComposeWindows) {
    // Entry 0 is no branch; 303 names another window; the two compose branches make buttons.
    const npc_function* f = Function({999, 301, 303, 302});
    auto* form = Open<ComposeForm>("ComposeForm", "ComposeForm|1", f);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->itemDataList.size(), 2u);
    EXPECT_TRUE(form->popItemDataDic.at("ComposeForm|4")->isClose);
    EXPECT_FALSE(form->m_BtnsItemGrid->GetGameObject()->ActiveSelf());
    form->OnClickOpenCompoundGrid();
    EXPECT_TRUE(form->m_BtnsItemGrid->GetGameObject()->ActiveSelf());
    ASSERT_EQ(form->m_BtnsItemGrid->getComponentsInChildren(false).size(), 2u);
    // The second button: the window closes and opens again with group 4.
    form->m_BtnsItemGrid->SelectItemSlot(1);
    Step();
    auto* again = dynamic_cast<ComposeForm*>(Main().TopForm());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_OpenType, 4u);
    EXPECT_EQ(Text(again->ruleDes), "Blood rule\n");
    EXPECT_EQ(Types(again->m_SelectItemDataList), std::vector<uint32_t>{kBlood});
    EXPECT_EQ(again->pGUID.value, 77u);
    EXPECT_FALSE(again->isOpen);
    // A parameter string that no button has leaves the header's text.
    const std::string header = Text(again->compoundLab);
    again->OnClickClose();
    auto* third = Open<ComposeForm>("ComposeForm", "ComposeForm|5", f);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Text(third->compoundLab), header);
    third->OnClickClose();
    // A branch entry without row (304) ends the list there (305 is never read) and the list
    // widget keeps its cells; a repeated parameter string is skipped with a warning.
    auto* fourth = Open<ComposeForm>("ComposeForm", "ComposeForm|1", Function({999, 301, 301, 304, 305}));
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->itemDataList.size(), 1u);
    EXPECT_TRUE(log.Contains("repeats \"ComposeForm|1\"; skipped"));
    fourth->OnClickOpenCompoundGrid();
    EXPECT_EQ(fourth->m_BtnsItemGrid->getComponentsInChildren(false).size(), 2u);
}

TEST_F(ComposeWindowsTest, WingComposePlacesRateAndSuccessRateCells) {
    LoadBag({{0, Stack(kWingA, 1, 31)},
             {1, Equip(kSword, 3, 1, true, 32)},
             {2, Equip(kSword, 2, 1, true, 33)},
             {3, Stack(kLuck1, 5, 34)},
             {4, Stack(kLuck2, 12000, 35)},
             {5, Stack(kLuck3, 4, 36)}},
            10);
    auto* form = Open<ComposeWingForm>("ComposeWingForm", "ComposeWingForm|0");
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->m_CurSelectWing, nullptr);
    EXPECT_EQ(form->m_CurSelectWing->id, kRecipeWing);
    EXPECT_EQ(Text(form->m_SucRate), "30%") << "the base right after choosing";
    EXPECT_TRUE(form->m_NeedMoney->GetGameObject()->ActiveInHierarchy()) << "the recipe's money cell";
    EXPECT_EQ(form->m_MainType, (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(form->m_SubType, (std::vector<uint32_t>{3, 2}));
    // Requirement lines: the wing type with specialForge[0], the equipment kind with index 1.
    ASSERT_EQ(form->needTextList.size(), 2u);
    auto line = [&](size_t i) { return std::dynamic_pointer_cast<CodeShare::textSlotData>(form->needTextList[i]); };
    EXPECT_EQ(line(0)->typeStr, 1u);
    EXPECT_EQ(line(0)->forgrLevel, 1u);
    EXPECT_EQ(line(1)->typeStr, 2u);
    EXPECT_EQ(line(1)->forgrLevel, 2u);
    EXPECT_EQ(line(1)->addLevel, 1u);
    // The places hold the wing and the least grown excellent sword (slot 2).
    auto place = [&](int i) {
        auto* cell = dynamic_cast<qir_GameItemSlot*>(form->m_NeedSpecialItemGrid->GetUIItemSlot(i));
        auto record = cell ? cell->GetItemData<CodeShare::UIGameItemData>() : nullptr;
        return record && record->pItem ? static_cast<int>(std::static_pointer_cast<Item>(record->pItem)->GetItemSlot()) : -1;
    };
    EXPECT_EQ(place(0), 0);
    EXPECT_EQ(place(1), 2);
    // The excellent swords pass kind 2 only here (no kind 4): each once, the wing once, then
    // the places up to the capacity 10.
    EXPECT_EQ(Types(form->m_BagItemDataList), (std::vector<uint32_t>{kWingA, kSword, kSword, 0, 0, 0, 0, 0, 0, 0}));

    // The rate: 0.3 + 0.05 x 2 + 0.1 x 3 capped at 0.7; then 1 and 1; a third item counts not.
    auto cell = [&](int i) { return dynamic_cast<SucRateItemSlot*>(form->m_SucItemGrid->GetUIItemSlot(i)); };
    ASSERT_NE(cell(2), nullptr);
    auto choose = [&](int i, int n) {
        for (int k = 0; k < n; ++k) cell(i)->OnClickAdd();
        Step();
    };
    choose(0, 2);
    choose(1, 3);
    EXPECT_EQ(Text(form->m_SucRate), "70.0%");
    cell(0)->OnClickCut();
    cell(1)->OnClickCut();
    cell(1)->OnClickCut();
    choose(2, 2);
    EXPECT_EQ(Text(form->m_SucRate), "45.0%");
    // 12000 owned with 3 chosen... (the second cell): 5402 with 1.0 in green, 1 in white.
    choose(1, 2);
    EXPECT_EQ(Text(cell(1)->numLbl), "[00FF00FF]1.0w[-][FFFFFFFF]/3[-]");
    EXPECT_EQ(SucRateItemSlot::CountText(2, 3), "[FF0000FF]2[-][FFFFFFFF]/3[-]");

    // Clicking the filled equipment place empties it until the next refill.
    form->m_NeedSpecialItemGrid->SelectItemSlot(1);
    EXPECT_EQ(place(1), -1);
    EXPECT_EQ(place(0), 0);
    // A value update refills the places and returns the counts and the rate to the base.
    bus->AddNewEvent(MPETypes::PLAYERNAME_TRESURE_TITLE);
    Step();
    EXPECT_EQ(place(1), 2);
    EXPECT_EQ(Text(form->m_SucRate), "30%");
    EXPECT_EQ(cell(0)->mItem->GetItemAmount(), 0u);
    // Kinds 2 and 4: an excellent sword passes both tests and is listed twice.
    form->m_SelectItemGrid->SelectItemSlot(2);
    ASSERT_EQ(form->m_CurSelectWing->id, kRecipeKinds);
    EXPECT_EQ(Types(form->m_BagItemDataList), (std::vector<uint32_t>{kSword, kSword, kSword, kSword, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ComposeWindowsTest, WingComposeBagClicksGoToTheirPlaceAndTheRequestCarriesThem) {
    LoadBag({{0, Stack(kWingA, 1, 41)}, {1, Stack(kWingB, 1, 42)}, {2, Equip(kSword, 0, 0, false, 43)},
             {3, Stack(kLuck1, 5, 44)}},
            6);
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 734, "rpc": true, "checks": {"recipe": 7101, "slots": [0, 0], "counts": [1, 0, 0]}},
        {"step": "reply_rpc", "fields": [["i32", 0], ["u8", 1]]},
        {"step": "expect", "opcode": 734, "rpc": true, "checks": {"recipe": 7102, "slots": [0, 1, 2], "counts": []}},
        {"step": "reply_rpc", "fields": [["i32", 0], ["u8", 0]]},
        {"step": "expect", "opcode": 734, "rpc": true, "checks": {"recipe": 7104, "slots": [], "counts": []}},
        {"step": "reply_rpc", "fields": [["i32", 5]]},
        {"step": "close"}]})");
    Connect(peer);
    auto* form = Open<ComposeWingForm>("ComposeWingForm", "ComposeWingForm|0");
    ASSERT_NE(form, nullptr);
    // The first recipe: the wing (slot 0) fills place 0; a clicked wing goes to place 0 again,
    // so one item stands in two places when the sword place is given the wing too.
    auto* sucCell = dynamic_cast<SucRateItemSlot*>(form->m_SucItemGrid->GetUIItemSlot(0));
    ASSERT_NE(sucCell, nullptr);
    sucCell->OnClickAdd();
    Step();
    form->m_CurSelectSpecialGridIdx = 1;
    form->m_BagItemGrid->SelectItemSlot(0);  // the wing: goes to place 0 (the recipe decides)
    auto* equipPlace = dynamic_cast<qir_GameItemSlot*>(form->m_NeedSpecialItemGrid->GetUIItemSlot(1));
    equipPlace->SetItem(storage->GetBagItem(0));
    form->OnClickCompose();
    ASSERT_TRUE(Pump(peer, [&] { return !prompts.empty(); })) << peer.Output();
    EXPECT_EQ(prompts, std::vector<std::string>{"Made"});

    // The second recipe (two wing types, one equipment kind): an equipment item goes to place 1.
    form->m_SelectItemGrid->SelectItemSlot(1);
    ASSERT_EQ(form->m_MainType.size(), 3u);
    form->m_BagItemGrid->SelectItemSlot(form->m_BagItemDataList.size() > 2 ? 2 : 0);
    auto* place1 = dynamic_cast<qir_GameItemSlot*>(form->m_NeedSpecialItemGrid->GetUIItemSlot(1));
    auto record = place1->GetItemData<CodeShare::UIGameItemData>();
    ASSERT_TRUE(record && record->pItem);
    EXPECT_EQ(record->pItem->GetItemTypeID(), kSword);
    place1->SetItem(storage->GetBagItem(1));  // back to the wing of sub class 4
    form->OnClickCompose();
    ASSERT_TRUE(Pump(peer, [&] { return prompts.size() == 2; })) << peer.Output();
    EXPECT_EQ(prompts.back(), "Failed");
    EXPECT_TRUE(log.Contains("specialForge has no entry 2; 0 taken"));
    form->m_SelectItemGrid->SelectItemSlot(3);  // no places, no success-rate items
    form->OnClickCompose();
    int frames = 0;
    Pump(peer, [&] { return ++frames > 200; });
    EXPECT_EQ(prompts.size(), 2u) << "a non-zero result shows nothing";
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    session.reset();
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(ComposeWindowsTest, ItemComposeAndBookSynthesisSendTheProduct) {
    LoadBag({{0, Stack(kBook, 1, 51)}, {1, Stack(kAmulet, 1, 52)}, {2, Stack(kStone, 1, 53)}}, 5);
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 424, "rpc": true, "checks": {"item_type_id": 5001, "count": 1}},
        {"step": "reply_rpc", "fields": [["u32", 0], ["u32", 0]]},
        {"step": "expect", "opcode": 424, "rpc": true, "checks": {"item_type_id": 5001, "count": 1}},
        {"step": "reply_rpc", "fields": [["u32", 0], ["u32", 1]]},
        {"step": "close"}]})");
    Connect(peer);
    // The book window of group 1 makes only the first recipe (kProductA) and lists the book
    // and the amulet.
    auto* book = Open<qir_BookSyntheticWindow>("qir_BookSyntheticWindow", "qir_BookSyntheticWindow|1");
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->m_CurSelectItem && book->m_CurSelectItem->pItem);
    EXPECT_EQ(book->m_CurSelectItem->pItem->GetItemTypeID(), kProductA);
    EXPECT_EQ(Types(book->bagDatas), (std::vector<uint32_t>{kBook, kAmulet, 0, 0, 0}));
    EXPECT_EQ(Text(book->chanel), "75%");
    EXPECT_TRUE(book->m_NeedMoney->GetGameObject()->ActiveInHierarchy()) << "the recipe's money cell";
    book->OnClickShowRule();
    EXPECT_FALSE(Shown(book->ConsumeTemp));
    EXPECT_TRUE(Shown(book->ruleDes));
    book->Dirty(true);
    EXPECT_TRUE(Shown(book->ConsumeTemp));
    EXPECT_FALSE(Shown(book->ruleDes));
    book->OnClickCompose();
    ASSERT_TRUE(Pump(peer, [&] { return !textIds.empty(); })) << peer.Output();
    EXPECT_EQ(textIds, std::vector<uint32_t>{10104});
    book->OnClickClose();

    auto* form = Open<ComposeForm>("ComposeForm", "ComposeForm|1");
    ASSERT_NE(form, nullptr);
    form->OnClickCompose();
    int frames = 0;
    Pump(peer, [&] { return ++frames > 200; });
    EXPECT_EQ(textIds.size(), 1u) << "outcome 1 shows nothing";
    // Without a recipe nothing is sent.
    form->m_CurSelectItem.reset();
    form->OnClickCompose();
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    session.reset();
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
} // namespace composetest
