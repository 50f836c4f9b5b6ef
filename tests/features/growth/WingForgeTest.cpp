// The wing forge hub and the wing views from the gui bundle's templates, over the items tests'
// storage and the scripted game server on 127.0.0.1: the hub's tabs and close, the wing
// enhancement view's list, options, checks, confirmation, requests and replies, and the wing
// append view's list, checks, requests and replies.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ports/PromptPort.h"
#include "features/growth/EquipIntensifyData.h"
#include "features/growth/GrowthModule.h"
#include "features/growth/equipment/EquipIntensifyView.h"
#include "features/growth/wings/RoleWingForgeForm.h"
#include "features/growth/wings/WingAppendView.h"
#include "features/growth/wings/WingIntensifyView.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/TipsTestText.h"
#include "features/items/WindowTestScene.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/GeneratedBundle.h"
#include "ui/UIMainLayer.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiScript.h"
#include "ui/UiTables.h"
#include "world/Hero.h"

namespace wingforgetest {
namespace {

using nlohmann::json;
using storagetest::Stack;
using uitest::ClientText;
using uitest::TextRow;

// Global value 2: the enhancement bound 5 and the top level 8.
constexpr uint32_t kBound = 5, kTop = 8;
// Materials of the pick row at level 5: two plain ones and the one that needs no confirmation;
// the luck and protection charms.
constexpr uint32_t kStoneA = 7001, kStoneB = 7002, kFreeStone = WingIntensifyView::kNoConfirmItem;
// Both charms are offered by the level 5 row alone in these tables, one of each per attempt. The
// tests tell them apart by the cell they land in, luck before protection.
constexpr uint32_t kLuck = 7010, kProtect = 7011;
// The material rows quote their prices in this type and SetMoney fills the currency that belongs
// to it, so a change here moves prices and purse together.
constexpr uint32_t kMoneyType = 1;
// A second wing type whose append asks for more material than the bag holds.
constexpr uint32_t kDearWing = 7020;

// Fixture for the four tests below: it adds wing rows and wordings to the storage tables, loads
// the window templates, records prompt texts in order and gives the hero 1000 of the currency the
// rows charge. A test then fills a storage block, connects to the scripted peer and drives the
// windows through Run.
class WingForgeTest : public storagetest::StoragePeerTest {
protected:
    // Extends the shared tables instead of replacing them, so rows the storage fixture already has
    // stay in place. Only string_text_list has rows taken out, where an id is worded anew here.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = StoragePeerTest::FixtureTables();
        // Finds a table by class name or appends an empty one. The reference points into the
        // vector, and a later call that appends a table may move it, so each reference must be
        // used up before the next call.
        auto rows = [&tables](const std::string& cls) -> json& {
            for (auto& t : tables)
                if (t.cls == cls) return t.rows;
            tables.push_back({cls, json::array()});
            return tables.back().rows;
        };
        // Stack limit 99 lets a test put five of a material into one bag slot.
        for (uint32_t type : {kStoneA, kStoneB, kFreeStone, kLuck, kProtect})
            rows("ItemPrototype").push_back(itemtest::Proto(type, 9, 0, 1, 0, {{"itemMaxCount", 99}}));
        // The second wing type needs its item row, its wing row and an append row of its own,
        // since the append cost is looked up by wing type.
        rows("ItemPrototype").push_back(itemtest::Proto(kDearWing, 7, 2, 1, 14));
        rows("ItemWingPrototype").push_back({{"itemTypeID", kDearWing}, {"Durability", 30}, {"excellentAttKeys2", json::array()}});
        // Costs 2 of kStoneB and 300 money with chance 0.25, shown as "rate 25". With maxLevel 5,
        // a wing at append level 5 is at its top. The append test's three stones cover this cost.
        rows("WingAddition").push_back({{"id", itemtest::kWing}, {"maxLevel", 5}, {"itemId", kStoneB}, {"itemNum", 2},
                                        {"MoneyType", kMoneyType}, {"Money", 300}, {"probability", 0.25}});
        // Asks for 9 stones where the append test's bag holds 3. Its maxLevel of 9 keeps the top
        // check from answering first.
        rows("WingAddition").push_back({{"id", kDearWing}, {"maxLevel", 9}, {"itemId", kStoneB}, {"itemNum", 9},
                                        {"MoneyType", kMoneyType}, {"Money", 300}, {"probability", 0.5}});
        rows("GlobalValue").push_back({{"Id", 2}, {"key", kBound}, {"value", kTop}});
        // qhitemId, qhitemNum and qhpercent run in parallel: position 2 is kFreeStone, two pieces,
        // chance 0.75. isPick 1 makes the player choose one material. The luck charm adds its 0.25
        // to a chance of 0.25, giving "rate 50".
        rows("WingForge").push_back({{"level", 5}, {"qhitemId", {kStoneA, kStoneB, kFreeStone}}, {"qhitemNum", {1, 1, 2}},
                                     {"moneyType", kMoneyType}, {"qhmoney", 100}, {"qhpercent", {0.25, 0.5, 0.75}},
                                     {"luckySpell", kLuck}, {"luckySpellChance", 0.25}, {"luckyNum", 1},
                                     {"protectSpell", kProtect}, {"protectSpellNum", 1}, {"isPick", 1}});
        // Level 6 is no pick row: one material, three pieces, one chance. The worn wing of the
        // enhancement test stands at this level.
        rows("WingForge").push_back({{"level", 6}, {"qhitemId", {kStoneA}}, {"qhitemNum", {3}}, {"moneyType", kMoneyType},
                                     {"qhmoney", 200}, {"qhpercent", {0.5}}, {"isPick", 0}});
        // Each id gets a short wording of its own, so an expected prompt names exactly one
        // outcome. The {0} in the rate text takes the chance in percent: 0.75 reads "rate 75".
        for (const auto& [id, text] : std::initializer_list<std::pair<uint32_t, const char*>>{
                 {2019, "rate {0}"}, {6292, "enhanced"}, {6297, "short items"}, {6298, "kept"}, {6581, "lost"},
                 {6582, "gone"}, {6584, "pick one"}, {8032, "short money"}, {13741, "wing hint"}, {13742, "append hint"},
                 {6299, "appended"}, {6301, "at top"}, {6303, "short material"}, {6304, "append failed"}, {18219, "Sure?"},
                 {802, "OK"}, {800, "Cancel"}, {10910, "no extension bag"}})
        {
            // The reference is taken afresh in each pass and no other table is asked for while it
            // is in use. The loop goes on from the iterator erase returns, as the old one is no
            // longer valid.
            json& texts = rows("string_text_list");
            // The view's wording replaces the shared fixture's for the same ids.
            for (auto it = texts.begin(); it != texts.end();)
                it = it->at("stringID") == ClientText(id) ? texts.erase(it) : it + 1;
            texts.push_back(TextRow(ClientText(id), text));
        }
        return tables;
    }

    // The base fixture comes first, because the module, the stage and the hooks are set up on top
    // of it. A failed assertion in LoadGui leaves only LoadGui: the rest of this method still
    // runs, then gtest skips the test body and calls TearDown.
    void SetUp() override {
        StoragePeerTest::SetUp();
        GrowthModule::Install();
        stage = std::make_unique<itemwindowtest::WindowStage>();
        LoadGui();
        // The port is shared by the process while the callback holds this fixture, so TearDown has
        // to clear it. The bool argument is dropped; only texts and their order are compared.
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        // Window texts are read from the data tables, which is how the wordings added in
        // FixtureTables reach the labels and boxes.
        TextHooks::Get().clientText = [](uint32_t id) { return DataManager::GetText4UI(id); };
        SetMoney(1000);
    }
    // Undoes SetUp with the callbacks first, since one of them points at this fixture. The stage
    // goes before the template source and the module, and the storage fixture last.
    void TearDown() override {
        TextHooks::Get().clientText = nullptr;
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        stage.reset();
        CodeShare::FormManager::SetTemplateSource(nullptr);
        GrowthModule::Uninstall();
        StoragePeerTest::TearDown();
    }

    // The gui bundle's templates, then the built-in ones.
    void LoadGui() {
        // Held in a member, so this fixture shares ownership of the bundle for as long as the test
        // lasts.
        gui = uitest::GuiBundle();
        ASSERT_TRUE(gui && gui->Contains("RoleWingForgeForm") && gui->Contains("WingIntensifyView"));
        uitest::UseTemplates({uitest::BundleTemplates(gui), uitest::BuiltInTemplates()});
    }
    // Writes the hero's balance directly, without a server message. The cheque type is turned into
    // a currency and that into the value's slot, so the views read the amount the rows' money type
    // refers to.
    void SetMoney(int64_t amount) {
        Hero::Instance().SetS64Value(
            ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(kMoneyType))), amount);
    }
    // One wing with its two levels kept apart: forge is what the enhancement view lists and
    // raises, append what the append view raises. The guid tells wings of the same type from each
    // other.
    static itemwire::ItemFields Wing(uint32_t forge, uint32_t guid, uint32_t append = 0, uint32_t type = itemtest::kWing) {
        itemwire::ItemFields f = Stack(type, 1, 0, guid);
        f.itemStatus |= itemwire::Bit(6);
        f.wing.itemWingForgeLevel = forge;
        f.wing.itemWingAdditionLevel = append;
        return f;
    }
    // Plays UI script steps on the client's bus, then gives the client one more frame before the
    // test looks at the result. The return value carries the output of a dump step, from which
    // message box buttons are found.
    std::string Run(const std::string& text) {
        std::string dumped = stage->Run(*client->bus, text);
        client->Frame();
        return dumped;
    }
    template <class W> static W* Window(const std::string& path) { return itemwindowtest::Window<W>(path); }
    std::vector<json> All(int opcode) const {
        std::vector<json> all;
        const auto got = Received();
        for (auto [it, end] = got.equal_range(opcode); it != end; ++it) {
            json fields = it->second;
            fields.erase("sn");
            all.push_back(fields);
        }
        return all;
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return tipstest::LabelText(label); }
    // Reads the object's own active flag. A null component or reference counts as not shown in
    // both overloads.
    static bool Shown(const plaf::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
    static bool Shown(const plaf::Ref<plaf::GameObject>& o) { return o && o.Get()->ActiveSelf(); }

    // A member, so it is in force before SetUp begins and until after TearDown has ended.
    plaf::FakeClockScope clock;
    std::unique_ptr<itemwindowtest::WindowStage> stage;
    std::shared_ptr<plaf::AssetBundle> gui;
    // Prompts since the start of the test or the last clear, oldest first.
    std::vector<std::string> prompts;
};

// A reply body as the peer writes it: (kind, value) pairs.
json Fields(std::initializer_list<std::pair<const char*, uint32_t>> fields) {
    // Order matters, as the body is a plain sequence: {{"u32", 0}, {"u8", 1}, {"u32", 6}} becomes
    // [["u32",0],["u8",1],["u32",6]], that is result 0, code 1 and level 6.
    json out = json::array();
    for (const auto& [kind, value] : fields) out.push_back(json::array({kind, value}));
    return out;
}

// The expected body of request 735 for the wing in bag slot 1. cost_idx counts from one: the
// view's costIdx 2 is sent as 3, and 0 means no material is chosen. slot is the bag position, not
// the place in the view's list.
json Forge(int costIdx, bool lucky, bool protect) {
    return {{"slot_type", 1}, {"slot", 1}, {"cost_idx", costIdx}, {"lucky", lucky}, {"protect", protect}, {"on_backpack", false}};
}

TEST_F(WingForgeTest, TheHubOpensTheEnhancementTabSwitchesOnlyOnAToggleSwitchedOnAndReopensNothing) {
    storagetest::Block block;
    // Level 5 equals the bound and stays out of the hub's list; level 2 is below it and gets in.
    block.bag = {{0, Wing(5, 41)}, {1, Wing(2, 42)}};
    Load(block);
    // No forge request is scripted, as this test only switches tabs and closes the hub.
    ASSERT_TRUE(Connect(json::array({{{"step", "expect"}, {"opcode", 9}}})));
    Run("open RoleWingForgeForm\nwait 0.2\n");
    auto* hub = Window<RoleWingForgeForm>("RoleWingForgeForm");
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->GetFormType(), CodeShare::FormType::FORM_TYPE_WING_FORGE);
    ASSERT_NE(hub->GetTable(RoleWingForgeForm::kIntensifyView), nullptr);
    ASSERT_NE(hub->GetTable(RoleWingForgeForm::kAppendView), nullptr);
    EXPECT_EQ(hub->GetTable(RoleWingForgeForm::kIntensifyView)->GetGameObject()->Parent()->Name(), "Views");
    EXPECT_EQ(hub->CurrentTable(), RoleWingForgeForm::kIntensifyView);
    // The enhancement tab lists the wing below the bound and puts nothing in: this hub has no item.
    auto* intensify = dynamic_cast<EquipIntensifyView*>(hub->GetTable(RoleWingForgeForm::kIntensifyView));
    ASSERT_NE(intensify, nullptr);
    size_t listed = 0;
    // The cast gives null for an empty record, so padding is passed over and only records with an
    // item are counted.
    for (const auto& record : intensify->itemList)
        if (auto data = std::dynamic_pointer_cast<EquipIntensifyData>(record); data && data->item) {
            ++listed;
            EXPECT_EQ(data->forgeLv, 2u);
        }
    // Needed beside the level check in the loop, which would also pass if nothing were listed.
    EXPECT_EQ(listed, 1u);
    EXPECT_EQ(intensify->currItem, nullptr) << "no preselection";

    Run("click RoleWingForgeForm/Tabs/append\nwait 0.2\n");
    EXPECT_EQ(hub->CurrentTable(), RoleWingForgeForm::kAppendView);
    // The enhancement toggle's call with the toggle off (switched off by the other tab) does nothing.
    plaf::GameObject* tab = CodeShare::UiScript::Resolve("RoleWingForgeForm/Tabs/intensify");
    ASSERT_NE(tab, nullptr);
    tab->GetComponent<plaf::Toggle>()->SetValue(false);
    // Called directly because a click would switch the toggle on, as the click further down does.
    hub->OnClickOpenIntensifyView(tab);
    Run("wait 0.2\n");
    EXPECT_EQ(hub->CurrentTable(), RoleWingForgeForm::kAppendView);
    Run("click RoleWingForgeForm/Tabs/intensify\nwait 0.2\n");
    EXPECT_EQ(hub->CurrentTable(), RoleWingForgeForm::kIntensifyView);

    Run("click RoleWingForgeForm/expandBag\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"no extension bag"});
    Run("click RoleWingForgeForm/close\nwait 0.5\n");
    EXPECT_TRUE(hub->IsClosed());
    EXPECT_EQ(CodeShare::UiScript::Resolve("RoleBagForm"), nullptr) << "closing the hub opens no bag";
    Finish();
}

TEST_F(WingForgeTest, TheEnhancementViewListsWingsFromTheBoundPicksOptionsConfirmsAndSends) {
    storagetest::Block block;
    block.bagCapacity = 12;
    // Level 4 is below the bound and kTop has nothing left to gain, so slots 1 and 3 supply the
    // bag's share of the list. kStoneB is left out on purpose of the stock: choosing it later
    // leads to the "short items" prompt.
    block.bag = {{0, Wing(4, 40)},         {1, Wing(5, 41)},         {2, Wing(kTop, 42)},   {3, Wing(7, 43)},
                 {4, Stack(kStoneA, 5)},   {5, Stack(kFreeStone, 5)}, {6, Stack(kLuck, 5)}, {7, Stack(kProtect, 5)}};
    // The worn wing comes after the bag's, whatever its level, hence the order 5, 7, 6 below.
    block.equipment = {{7, Wing(6, 44)}};
    Load(block);
    // Three requests, each answered with result 0 but another code: 1 with a level, 0, and 9,
    // which the view does not know. The replies bring no storage update, so the wing stays at
    // level 5 and each attempt uses the same row.
    ASSERT_TRUE(Connect(json::array({
        {{"step", "expect"}, {"opcode", 9}},
        {{"step", "expect"}, {"opcode", 735}, {"rpc", true}, {"checks", Forge(3, false, false)}},
        {{"step", "reply_rpc"}, {"fields", Fields({{"u32", 0}, {"u8", 1}, {"u32", 6}})}},
        {{"step", "expect"}, {"opcode", 735}, {"rpc", true}, {"checks", Forge(3, false, true)}},
        {{"step", "reply_rpc"}, {"fields", Fields({{"u32", 0}, {"u8", 0}})}},
        {{"step", "expect"}, {"opcode", 735}, {"rpc", true}, {"checks", Forge(0, true, false)}},
        {{"step", "reply_rpc"}, {"fields", Fields({{"u32", 0}, {"u8", 9}})}},
    })));
    int flickers = 0;
    // Counts the flicker events that follow replies. The handler refers to a local variable, so it
    // must be removed before the test returns.
    client->bus->AddEventHandlerOfObj(this, [&flickers](const MPEventArgs& e) {
        if (e.Type == MPETypes::IntensifyFlicker) ++flickers;
    });
    Run("open WingIntensifyView\nwait 0.2\n");
    auto* view = Window<WingIntensifyView>("WingIntensifyView");
    ASSERT_NE(view, nullptr);

    // From the bound up to the top level, bag first, padded to the bag's capacity.
    ASSERT_EQ(view->itemList.size(), 12u);
    std::vector<uint32_t> levels;
    for (const auto& record : view->itemList)
        if (auto data = std::dynamic_pointer_cast<EquipIntensifyData>(record)) levels.push_back(data->forgeLv);
    EXPECT_EQ(levels, (std::vector<uint32_t>{5, 7, 6}));
    EXPECT_EQ(Text(view->forgingEquLbl), "wing hint");
    EXPECT_FALSE(Shown(view->consumeTemp));

    // Choosing puts the wing in at once; the preview's item carries the raised level.
    Run("click WingIntensifyView/List/equipItemGrid/1000\nwait 0.1\n");
    ASSERT_TRUE(view->currItem);
    // Cells are named from 1000 in list order, so 1000 is the level 5 wing from bag slot 1.
    EXPECT_EQ(view->currItem->forgeLv, 5u);
    ASSERT_TRUE(view->nextItem && view->nextItem->item);
    EXPECT_EQ(view->nextItem->forgeLv, 6u);
    EXPECT_EQ(view->nextItem->item->GetItemProp()->itemWingForgeLevel, 6u);
    EXPECT_EQ(view->currItem->item->GetItemProp()->itemWingForgeLevel, 5u) << "the hero's wing stays";
    EXPECT_TRUE(Shown(view->consumeTemp));
    EXPECT_FALSE(Shown(view->forgingEquLbl.Get()));
    EXPECT_EQ(Text(view->successRateLbl), "rate 0") << "a pick row shows 0 until a choice";
    // This fixes the cell names used below: 1000 to 1002 are the materials, 1003 is luck and 1004
    // protection.
    EXPECT_EQ(view->needItemList.size(), 5u) << "three materials, the luck and the protection charm";
    EXPECT_EQ(Text(view->needMoneyLbl), "100");

    Run("click WingIntensifyView/consumeTemp/actionBtn\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"pick one"});

    // The third material needs no confirmation: costIdx + 1 = 3, no charm.
    Run("click WingIntensifyView/consumeTemp/needItemGrid/1002\n");
    EXPECT_EQ(Text(view->successRateLbl), "rate 75");
    Run("click WingIntensifyView/consumeTemp/actionBtn\nwait 0.1\n");
    // The request count shows that the click was sent, the flicker that its reply was handled.
    // Waiting for both keeps the checks below from running too early.
    ASSERT_TRUE(Pump([&] { return Received().count(735) == 1 && flickers == 1; })) << peer->Output() << Frames();
    Run("wait 0.1\n");
    EXPECT_EQ(prompts.size(), 1u) << "a code-1 reply with a higher level prompts nothing";
    ASSERT_TRUE(view->currItem);
    EXPECT_EQ(view->currItem->forgeLv, 5u) << "the list is rebuilt and the wing chosen again";
    EXPECT_TRUE(Shown(view->consumeTemp));

    // The protection charm keeps the material's position; it asks first: Cancel sends nothing.
    Run("click WingIntensifyView/consumeTemp/needItemGrid/1002\nclick WingIntensifyView/consumeTemp/needItemGrid/1004\n");
    // With the charm on, the rate falls from 75 to the first chance, 0.25, although the third
    // material is still the one that will be sent.
    EXPECT_EQ(Text(view->successRateLbl), "rate 25");
    EXPECT_EQ(view->costIdx, 2);
    // The charm brings up the question even with the material that goes through without one on its
    // own.
    std::string box = Run("click WingIntensifyView/consumeTemp/actionBtn\nwait-window MessageBox 2\ndump\n");
    ASSERT_NE(box.find("Sure?"), std::string::npos) << box;
    Run("click " + tipstest::BoxButton(box, "Cancel") + "\nwait 0.2\n");
    // Cancel left the choices alone: the same button asks again, and the request then carries
    // cost_idx 3 with protect set.
    box = Run("click WingIntensifyView/consumeTemp/actionBtn\nwait-window MessageBox 2\ndump\n");
    Run("click " + tipstest::BoxButton(box, "OK") + "\nwait 0.1\n");
    // A count of exactly two covers the cancelled attempt as well, which would have added a third.
    ASSERT_TRUE(Pump([&] { return Received().count(735) == 2 && flickers == 2; })) << peer->Output() << Frames();
    Run("wait 0.1\n");
    EXPECT_EQ(prompts.back(), "enhanced");

    // The luck charm: the first chance plus its own. The reply's redraw put the wing in again,
    // which forgot the material's position (sent as 0); a material choice clears both charms.
    Run("click WingIntensifyView/consumeTemp/needItemGrid/1003\n");
    EXPECT_EQ(Text(view->successRateLbl), "rate 50");
    EXPECT_TRUE(view->m_UseLuck);
    EXPECT_FALSE(view->m_UseProtect);
    box = Run("click WingIntensifyView/consumeTemp/actionBtn\nwait-window MessageBox 2\ndump\n");
    Run("click " + tipstest::BoxButton(box, "OK") + "\nwait 0.1\n");
    ASSERT_TRUE(Pump([&] { return Received().count(735) == 3 && flickers == 3; })) << peer->Output() << Frames();
    ASSERT_TRUE(Pump([&] { return client->session->PendingRequestCount() == 0; })) << peer->Output();
    const size_t before = prompts.size();
    Run("wait 0.1\n");
    EXPECT_EQ(prompts.size(), before) << "an unknown code shows nothing";

    // Checks: short money before short items.
    prompts.clear();
    // 10 is less than the row's price of 100, so the attempt ends at the money check.
    SetMoney(10);
    Run("click WingIntensifyView/consumeTemp/actionBtn\n");
    SetMoney(1000);
    // Cell 1001 is kStoneB, of which the bag has none. With the money back, the item check is
    // reached and ends the attempt before any question.
    Run("click WingIntensifyView/consumeTemp/needItemGrid/1001\nclick WingIntensifyView/consumeTemp/actionBtn\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{"short money", "short items"}));
    EXPECT_FALSE(view->m_UseLuck);

    client->bus->RemoveAllMPEventHandlerOfObj(this);
    Finish();
}

TEST_F(WingForgeTest, TheAppendViewWithoutWingsListsEmptyRecordsAsLongAsTheBag) {
    storagetest::Block block;
    block.bagCapacity = 12;
    block.bag = {{0, Stack(kStoneB, 3)}};
    Load(block);
    ASSERT_TRUE(Connect(json::array({{{"step", "expect"}, {"opcode", 9}}})));
    Run("open WingAppendView\nwait 0.2\n");
    auto* view = Window<WingAppendView>("WingAppendView");
    ASSERT_NE(view, nullptr);
    // Empty records up to the capacity (12), two pages of 8, and the grid fills the last page.
    ASSERT_EQ(view->itemList.size(), 16u);
    for (const auto& record : view->itemList) EXPECT_EQ(record, nullptr);
    EXPECT_EQ(view->maxPage, 2);
    EXPECT_EQ(view->equipItemGrid.Get()->AutoFillNullObj, 16);
    EXPECT_EQ(Text(view->forgingEquLbl), "append hint");
    // Called directly, with no wing put in, to show that the handler returns without a prompt or a
    // request.
    view->OnClickAppend();
    EXPECT_TRUE(prompts.empty()) << "nothing put in: no prompt";
    Finish();
}

TEST_F(WingForgeTest, TheAppendViewChecksTheTopMaterialAndMoneyThenSendsAndKeepsTheWingPutIn) {
    storagetest::Block block;
    block.bagCapacity = 12;
    // Each bag wing stops at another check: slot 0 is at its top level 5, slot 2 needs 9 stones of
    // the 3 held, and slot 1 can pay its 2 stones and so gets as far as the money. Forge level 0
    // does not keep a wing out of this list.
    block.bag = {{0, Wing(0, 50, 5)}, {1, Wing(0, 51, 2)}, {2, Wing(0, 52, 1, kDearWing)}, {3, Stack(kStoneB, 3)}};
    block.equipment = {{7, Wing(0, 53, 0)}};
    Load(block);
    // Both requests name bag slot 1, the wing at append level 2. The replies differ in their code:
    // 3 for a failed attempt, 0 for a success.
    const json slot = {{"slot_type", 1}, {"slot", 1}};
    ASSERT_TRUE(Connect(json::array({
        {{"step", "expect"}, {"opcode", 9}},
        {{"step", "expect"}, {"opcode", 736}, {"rpc", true}, {"checks", slot}},
        {{"step", "reply_rpc"}, {"fields", Fields({{"u32", 0}, {"u8", 3}})}},
        {{"step", "expect"}, {"opcode", 736}, {"rpc", true}, {"checks", slot}},
        {{"step", "reply_rpc"}, {"fields", Fields({{"u32", 0}, {"u8", 0}})}},
    })));
    int flickers = 0;
    client->bus->AddEventHandlerOfObj(this, [&flickers](const MPEventArgs& e) {
        if (e.Type == MPETypes::IntensifyFlicker) ++flickers;
    });
    Run("open WingAppendView\nwait 0.2\n");
    auto* view = Window<WingAppendView>("WingAppendView");
    ASSERT_NE(view, nullptr);
    std::vector<uint32_t> levels;
    for (const auto& record : view->itemList)
        if (auto data = std::dynamic_pointer_cast<EquipAppendData>(record)) levels.push_back(data->appendLv);
    EXPECT_EQ(levels, (std::vector<uint32_t>{5, 2, 1, 0})) << "every wing, bag first";
    EXPECT_EQ(view->itemList.size(), 16u);

    // A wing at its row's top is listed and only prompts 6301; the panel stays.
    Run("click WingAppendView/List/equipItemGrid/1000\nwait 0.1\n");
    ASSERT_TRUE(view->currItem && view->nextItem && view->nextItem->item);
    // The preview adds one level even at the top, so 5 shows 6 although the row ends at 5. The
    // limit is applied when the button is pressed.
    EXPECT_EQ(view->nextItem->appendLv, 6u);
    EXPECT_EQ(view->nextItem->item->GetItemProp()->itemWingAdditionLevel, 6u);
    EXPECT_EQ(Text(view->successRateLbl), "rate 25");
    EXPECT_EQ(Text(view->needMoneyLbl), "300");
    ASSERT_EQ(view->needItemList.size(), 1u);
    Run("click WingAppendView/consumeTemp/actionBtn\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"at top"});
    EXPECT_TRUE(Shown(view->consumeTemp));

    // Material before money.
    prompts.clear();
    // 10 is too little for either wing's price of 300. The dear wing still reports its material,
    // which shows that check comes first; the other wing has its stones and reports the money.
    SetMoney(10);
    Run("click WingAppendView/List/equipItemGrid/1002\nclick WingAppendView/consumeTemp/actionBtn\n"
        "click WingAppendView/List/equipItemGrid/1001\nclick WingAppendView/consumeTemp/actionBtn\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{"short material", "short money"}));
    SetMoney(1000);
    // None of the three refused attempts reached the server.
    EXPECT_EQ(Received().count(736), 0u);

    // Result 0 and code 3: the flicker, 6304, the list rebuilt and the wing put in again.
    prompts.clear();
    // Kept across the reply to compare afterwards: the rebuilt list must have a new record that
    // refers to the same item.
    const auto before = view->currItem;
    Run("click WingAppendView/consumeTemp/actionBtn\n");
    ASSERT_TRUE(Pump([&] { return Received().count(736) == 1 && flickers == 1; })) << peer->Output() << Frames();
    Run("wait 0.1\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"append failed"});
    ASSERT_TRUE(view->currItem);
    EXPECT_NE(view->currItem, before) << "a new record of the rebuilt list";
    EXPECT_EQ(view->currItem->item, before->item);
    // No cell is clicked in between, so this request goes out only if the wing was put in again
    // after the first reply.
    Run("click WingAppendView/consumeTemp/actionBtn\n");
    ASSERT_TRUE(Pump([&] { return Received().count(736) == 2 && flickers == 2; })) << peer->Output() << Frames();
    ASSERT_TRUE(Pump([&] { return client->session->PendingRequestCount() == 0; })) << peer->Output();
    Run("wait 0.1\n");
    EXPECT_EQ(prompts.back(), "appended");

    // Choosing the chosen cell again opens the wing's tips and keeps it put in.
    const auto chosen = view->currItem;
    Run("click WingAppendView/List/equipItemGrid/1001\nwait 0.3\n");
    ASSERT_NE(itemwindowtest::Top(), nullptr);
    EXPECT_EQ(itemwindowtest::Top()->GetGameObject()->Name(), "WingTips");
    // The second click must not swap the record or take the wing out.
    EXPECT_EQ(view->currItem, chosen);
    itemwindowtest::Top()->Close();

    // The rule text stands in for the consume panel and back; changing the item empties the cells.
    for (bool rule : {true, false}) {
        // The same call switches both ways: the first pass shows the rule and hides the panel, the
        // second reverses it.
        view->OnClickShowRule();
        EXPECT_EQ(Shown(view->ruleDes.Get()), rule);
        EXPECT_EQ(Shown(view->consumeTemp), !rule);
    }
    view->OnClickChance();
    // The call takes the wing out, so the view is back to its opening state with the hint in place
    // of the panel.
    EXPECT_EQ(view->currItem, nullptr);
    EXPECT_FALSE(Shown(view->currItemSlot.Get()));
    EXPECT_FALSE(Shown(view->consumeTemp));
    EXPECT_TRUE(Shown(view->forgingEquLbl.Get()));
    view->OnClickShowRule();
    EXPECT_TRUE(Shown(view->ruleDes.Get()));
    EXPECT_FALSE(Shown(view->forgingEquLbl.Get())) << "nothing put in: the hint gives way to the rule";
    // The handler refers to the local flicker counter, so it goes before the test returns.
    client->bus->RemoveAllMPEventHandlerOfObj(this);
    Finish();
}

} // namespace
} // namespace wingforgetest
