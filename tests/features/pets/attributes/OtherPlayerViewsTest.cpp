// The views of other players from the built-in templates: "qir_OtherPlayerAttributeForm" (the
// 14 equipment cells, the view-only tips of the chosen cell's own item, the base page and the
// attribute pages), the contact pop-up's information action (632 to the scripted game server
// on 127.0.0.1, or prompt 1134 for a player the world does not hold), the base information (620)
// of the viewed player from that server leaving the view's dump as it was, and
// "qir_RankPlayerAttributeForm" (the common page with the control row, the attribute rows with
// their ranges, the value arrays, the camp).
#include <gtest/gtest.h>

#include <any>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "data/ObjectProperties.h"
#include "features/items/Item.h"
#include "features/items/WindowTestScene.h"
#include "features/items/windows/BagSourceClasses.h"
#include "features/guild/records/Gang.h"
#include "data/DataManager.h"
#include "features/items/windows/HMPItemData.h"
#include "features/pets/ItemSlot.h"
#include "features/pets/attributes/AttributeScene.h"
#include "features/pets/attributes/OtherPlayerView.h"
#include "features/pets/attributes/RankPackCharacterInfos.h"
#include "features/pets/attributes/RankPlayerAttributeForm.h"
#include "features/social/SocialModule.h"
#include "features/social/lists/wupa_ContactPopup.h"
#include "handlers/MountPetTitleHandlers.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "presentation/window_models/Icon3DModel.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "ui/DumpReader.h"
#include "world/LocatableController.h"
#include "world/Player.h"

namespace otherplayerviewstest {

using nlohmann::json;
using attributetest::AttributeScene;
using EquipMap = OtherEquipment::EquipMap;
using PP = ObjectProperties;

// The fixture tables give this item type a class 2 prototype, and the tests expect a click on a
// cell that holds it to open "AmuletTips", while rings and the sword open "EquipTips".
constexpr uint32_t kAmulet = 4400;  // class 2
// The element is repeated here as a constant because the prototype row and the expected frame
// sprite must name the same one.
constexpr uint32_t kElementSoul = 4401, kSoulElement = 4;  // class 18, sub class 2, element 4
// This career has its own HeroCreateInfo row below. The other tests use career 3, for which the
// control row stays hidden.
constexpr uint32_t kHolyTeacher = 7;
// The value is 10 in the top 16 bits and 77 in the low ones. The braces make the 10 a 64-bit
// number before the shift, since moving a 32-bit int by 48 places is undefined.
constexpr uint64_t kViewedGuid = (uint64_t{10} << 48) | 77;

// A controller that holds the data object it was given, as the world's registry does.
class HeldPlayerController : public LocatableController {
public:
    // Writes the inherited m_locatable directly. The pointer is taken by value and moved in, so
    // the caller keeps its own share and can compare it later with the player that the view holds.
    void Hold(std::shared_ptr<Player> player) { m_locatable = std::move(player); }
};

class OtherPlayerViewsTest : public AttributeScene {
protected:
    // Copies the base fixture's tables and appends rows to those whose class name matches. A row
    // lands only in a table the base already supplies: the loop adds no table, so a class name
    // missing there would drop its rows silently.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = AttributeScene::FixtureTables();
        for (fixtures::TableValues& table : tables) {
            if (table.cls == "ItemPrototype") {
                // The extra column itemElemType is set only for the element soul. The item cell
                // test expects that element, 4, to pick the frame sprite.
                table.rows.push_back(itemtest::Proto(kAmulet, 2, 0, 2, 0, {{"itemStack", 0}}));
                table.rows.push_back(itemtest::Proto(kElementSoul, 18, 2, 3, 0, {{"itemStack", 0}, {"itemElemType", kSoulElement}}));
            }
            // Five values, so that each label can be traced to its place: the third, 30, is
            // expected as constitution and the fifth, 50, as control.
            if (table.cls == "HeroCreateInfo")
                table.rows.push_back({{"Career", kHolyTeacher}, {"disAttrID", {1, 2, 3, 4, 5}}, {"disAttrValue", {10, 20, 30, 40, 50}}});
            // Each text is its own number, for example "text 867", so a label check shows which
            // text id the view asked for.
            if (table.cls == "string_text_list")
                for (uint32_t id : {867u, 1134u, 16807u, 16808u}) table.rows.push_back(uitest::TextRow(uitest::ClientText(id), "text " + std::to_string(id)));
        }
        return tables;
    }
    // The base set-up runs first because the stage used in the last line comes from the fixture it
    // prepares. The two tips windows are recording ones: they keep the argument they were opened
    // with, which TipsItem reads back.
    void SetUp() override {
        AttributeScene::SetUp();
        BagSourceClasses::Register();
        SocialModule::Install();
        for (const char* tips : {"AmuletTips", "EquipTips"}) stage->AddRecordingWindow(tips);
    }
    // Undoes the set-up in reverse, so the social module is gone before the base scene is taken
    // down.
    void TearDown() override {
        SocialModule::Uninstall();
        AttributeScene::TearDown();
    }
    // Builds a player with just the fields the view is checked for. An empty guild name leaves
    // m_gang null, which is the case expected to show "text 867" instead of a guild name.
    static std::shared_ptr<Player> Viewed(uint32_t career, int32_t level, const std::string& guild) {
        auto player = std::make_shared<Player>();
        player->SetS32Value(static_cast<uint32_t>(PP::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), static_cast<int32_t>(career));
        player->SetS32Value(static_cast<uint32_t>(PP::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
        if (!guild.empty()) {
            player->m_gang = std::make_unique<Gang>();
            player->m_gang->m_selfGangName(guild);
        }
        return player;
    }
    // Builds one item of the type from its id. The tests compare these items by pointer, so two
    // calls with the same type are meant to be two different items.
    static std::shared_ptr<Item> Shown(uint32_t type) { return Item::FakeFromItemTypeID(type, 1); }
    static OtherPlayerView* View() { return itemwindowtest::Window<OtherPlayerView>("qir_OtherPlayerAttributeForm"); }
    // Cells are named 1000 plus the slot, so slot 4 is found under "1004". The model lies below
    // the cell's item object.
    static Icon3DModel* CellModel(int cell) {
        return itemwindowtest::Window<Icon3DModel>("qir_OtherPlayerAttributeForm/equip/grid/" + std::to_string(cell) + "/item/model");
    }
    // Whether the cell's model holder turns over `seconds` of frames.
    bool TurnsOver(Icon3DModel& model, const std::string& seconds) {
        // The rotation is copied before the frames run and compared exactly afterwards, so even a
        // small turn counts. The model must already have its holder, m_parentObj, which the caller
        // asserts first.
        const plaf::Quaternion before = model.m_parentObj->GetTransform().Rotation();
        Play("wait " + seconds + "\n");
        return !(model.m_parentObj->GetTransform().Rotation() == before);
    }
    // Pushes the form and then runs 0.1 seconds of frames, so that the view has been opened and
    // drawn before a test looks at it. The argument is handed over, so a test that needs it again
    // must keep its own pointer.
    void OpenView(CodeShare::FormParamterPtr arg) {
        CodeShare::UIMainLayer::Instance()->PushForm("qir_OtherPlayerAttributeForm", std::move(arg));
        Play("wait 0.1\n");
    }
    // Keeps one entry for each record, in grid order, so the index is the slot. An empty cell
    // becomes a null pointer instead of being skipped, and so does a record that is no Item.
    static std::vector<std::shared_ptr<Item>> CellItems(CodeShare::UIItemGrid* grid) {
        std::vector<std::shared_ptr<Item>> items;
        for (const auto& record : *grid->DataProvider()) items.push_back(std::dynamic_pointer_cast<Item>(record));
        return items;
    }
    // The item the recording tips window was last opened with.
    static std::shared_ptr<Item> TipsItem(const std::string& window) {
        // Null has three causes here: the window is not there, it was never opened with an
        // argument, or its first argument is not an item. Comparing the result with a real item
        // rules out all three at once.
        auto* form = itemwindowtest::Window<uitest::TestForm>(window);
        if (!form || !form->lastArg) return nullptr;
        const auto* item = CodeShare::ArgAs<std::shared_ptr<Item>>(form->lastArg->mArg0);
        return item ? *item : nullptr;
    }
};

TEST_F(OtherPlayerViewsTest, TheGridHasFourteenSlotsAndACellOpensItsOwnItemsTipsViewOnly) {
    // Both items lie outside the shown range: the fourteen cells are indexed 0 to 13, and the
    // map's keys are 20 and 30. All cells must therefore stay empty although the map is not.
    OpenView(std::make_shared<CodeShare::FormParamter>(Viewed(3, 30, "Five"), EquipMap{{20, Shown(kAmulet)}, {30, Shown(itemtest::kRing)}}));
    OtherPlayerView* view = View();
    ASSERT_NE(view, nullptr);
    std::vector<std::shared_ptr<Item>> cells = CellItems(view->m_equipGrid.Get());
    ASSERT_EQ(cells.size(), 14u);
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](const auto& item) { return !item; })) << "slots 20 and 30 are not shown";

    // The ring and its twin share one type, so only the pointer tells them apart. Looking up the
    // tips item by type could return the wrong one.
    const std::shared_ptr<Item> amulet = Shown(kAmulet), ring = Shown(itemtest::kRing), twin = Shown(itemtest::kRing),
                                sword = Shown(itemtest::kSword);
    // The first view is closed, and given frames to go, before the second opening, so what follows
    // is checked on a view opened with the new map.
    view->SafeClose();
    Play("wait 0.1\n");
    OpenView(std::make_shared<CodeShare::FormParamter>(Viewed(3, 30, "Five"), EquipMap{{1, amulet}, {2, ring}, {3, twin}, {4, sword}}));
    ASSERT_NE(View(), nullptr);
    Play("click qir_OtherPlayerAttributeForm/equip/grid/1001\nwait 0.1\n");
    EXPECT_EQ(itemwindowtest::OpenedWith("AmuletTips"), CodeShare::TipsOpenType::None) << "view-only mode";
    EXPECT_EQ(TipsItem("AmuletTips"), amulet);
    itemwindowtest::Window<uitest::TestForm>("AmuletTips")->SafeClose();
    Play("wait 0.1\n");
    // An empty string from the dump reader means the window is no longer drawn. This has to hold
    // first, or the next check could be met by tips left over from the first press.
    EXPECT_EQ(dumpreader::Window(Play("dump\n"), "AmuletTips"), "");
    // The chosen cell does not change with this press. The tips must open on the press itself and
    // not on a change of selection.
    const std::string again = Play("click qir_OtherPlayerAttributeForm/equip/grid/1001\nwait 0.1\ndump\n");
    EXPECT_NE(dumpreader::Window(again, "AmuletTips"), "") << "the same cell again opens its tips again\n" << again;
    EXPECT_EQ(itemwindowtest::OpenedWith("AmuletTips"), CodeShare::TipsOpenType::None);
    itemwindowtest::Window<uitest::TestForm>("AmuletTips")->SafeClose();

    // The sword's cell shows its model: chosen, it turns; chosen again, it keeps turning and
    // its tips open again.
    Icon3DModel* swordModel = CellModel(1004);
    ASSERT_NE(swordModel, nullptr);
    ASSERT_TRUE(swordModel->m_parentObj) << "the sword's model is loaded into its cell";
    // Taken before the first press, this shows that the model stands still until its cell is
    // chosen, so the turning seen later comes from the choice.
    EXPECT_FALSE(TurnsOver(*swordModel, "0.1"));
    // The second press falls on a cell already chosen. It must neither switch the rotation off nor
    // keep the tips shut, so both rounds make the same checks.
    for (int press = 1; press <= 2; ++press) {
        const std::string dump = Play("click qir_OtherPlayerAttributeForm/equip/grid/1004\nwait 0.1\ndump\n");
        EXPECT_NE(dumpreader::Window(dump, "EquipTips"), "") << press << "\n" << dump;
        EXPECT_EQ(TipsItem("EquipTips"), sword) << press;
        // The flag and the movement are checked separately: mRotate says that turning is asked
        // for, and TurnsOver shows that the frames really carry it out.
        EXPECT_TRUE(swordModel->mRotate) << press;
        EXPECT_TRUE(TurnsOver(*swordModel, "0.2")) << "the holder turns frame by frame: " << press;
        itemwindowtest::Window<uitest::TestForm>("EquipTips")->SafeClose();
        Play("wait 0.1\n");
    }
    // Slot 3 holds the twin, whose type also lies in slot 2. Choosing it also moves the choice
    // away from the sword, whose model has to stop.
    Play("click qir_OtherPlayerAttributeForm/equip/grid/1003\nwait 0.1\n");
    EXPECT_EQ(TipsItem("EquipTips"), twin) << "of two identical rings the chosen one";
    EXPECT_FALSE(swordModel->mRotate) << "the cell left stops";
    EXPECT_FALSE(TurnsOver(*swordModel, "0.2"));
    itemwindowtest::Window<uitest::TestForm>("EquipTips")->SafeClose();
    Play("wait 0.1\n");

    // The team window's form: the player alone shows no equipment of the player viewed before.
    auto alone = std::make_shared<CodeShare::FormParamter>();
    // Only the first argument is set, so the form carries no equipment map at all. The view from
    // before has not been closed at this point, which makes its four items the ones that could
    // wrongly remain.
    alone->mArg0 = Viewed(3, 30, "");
    OpenView(alone);
    cells = CellItems(View()->m_equipGrid.Get());
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](const auto& item) { return !item; }));
}

TEST_F(OtherPlayerViewsTest, TheBasePageShowsTheFirstOpeningAndAShownPagesButtonDrawsNothing) {
    OpenView(std::make_shared<CodeShare::FormParamter>(Viewed(3, 42, ""), EquipMap{}));
    OtherPlayerView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_roleInfo.levelLbl->Text(), "42");
    // The player was built with an empty guild name, so the view falls back to this text.
    EXPECT_EQ(view->m_roleInfo.factionName->Text(), "text 867") << "no guild";
    EXPECT_EQ(view->m_roleInfo.fruitUseAddNum->Text(), "0/115");
    EXPECT_EQ(view->m_roleInfo.potentialPoint->Text(), "0");
    // A marker that no redraw would produce: drawing the page again would put "42" back, so the
    // marker surviving the press proves that nothing was drawn.
    view->m_roleInfo.levelLbl->SetText("drawn before");
    Play("click qir_OtherPlayerAttributeForm/tabs/base\nwait 0.1\n");
    EXPECT_EQ(view->m_roleInfo.levelLbl->Text(), "drawn before") << "the page shown is not drawn again";
    // What the base-information reply (620) raises for the viewed player leaves the view as it is.
    MPEventManager::Instance()->AddNewEvent(MPETypes::GetPlayerAttributeData, kViewedGuid,
                                            {std::any(uint32_t{9}), std::any(uint32_t{8}), std::any(uint64_t{7}),
                                             std::any(std::map<uint32_t, double>{{1, 500.0}})});
    // Gives the event frames to be delivered before the labels are compared. The marker text set
    // above serves a second time here.
    Play("wait 0.1\n");
    EXPECT_EQ(view->m_roleInfo.potentialPoint->Text(), "0");
    EXPECT_EQ(view->m_roleInfo.levelLbl->Text(), "drawn before");
    EXPECT_TRUE(view->m_attr.empty());

    // Leaving the base page swaps two panels, so both are checked: the attribute panel must come
    // on and the base panel must go off.
    Play("click qir_OtherPlayerAttributeForm/tabs/normal\nwait 0.1\n");
    EXPECT_TRUE(view->m_attrDataObj->ActiveSelf());
    EXPECT_FALSE(view->m_baseDataObj->ActiveSelf());
    EXPECT_EQ(view->m_attrGrid->DataProvider()->size(), 3u) << "career 3's three display rows of page 1";
    // The three rows of the page before must go as well. The grid is expected to hold an empty
    // list, not to keep its last one.
    Play("click qir_OtherPlayerAttributeForm/tabs/element\nwait 0.1\n");
    EXPECT_TRUE(view->m_attrGrid->DataProvider()->empty()) << "career 3 has no element rows";
}

TEST_F(OtherPlayerViewsTest, TheBaseInformationOfTheViewedPlayerFromTheServerChangesNothingInTheView) {
    // Once the client asks anything (here the hero's attributes, 323), the server sends the
    // viewed player's base information: unspent points, red name, a value and every attribute.
    json fields = json::array({json::array({"u64", kViewedGuid}), json::array({"u32", 9}), json::array({"u32", 8}),
                               json::array({"u64", 7})});
    // Adds 24 + 87 = 111 doubles after the four leading fields, running from 500 to 610. No two
    // are equal, and none matches what the view shows before.
    for (int i = 0; i < 24 + 87; ++i) fields.push_back(json::array({"f64", 500.0 + i}));
    // The script runs in order: the 620 message goes out only once a 323 has come in. This lets
    // the test take its first dump before anything arrives.
    ASSERT_TRUE(Serve(json::array({{{"step", "expect"}, {"opcode", 323}}, {{"step", "send"}, {"opcode", 620}, {"fields", fields}}})));
    // Registered on the client's session so that the scripted 620 is handled there. The object
    // lives until the end of the test, past the message's arrival.
    MountPetTitleHandlers characterHandlers;
    characterHandlers.Register(client->session->Handlers());
    int received = 0;
    // The address of the counter serves as the owner key under which the handler is added and
    // later removed. The guid check keeps events about other players out of the count.
    MPEventManager::Instance()->AddEventHandlerOfObj(&received, MPETypes::GetPlayerAttributeData, [&](const MPEventArgs& args) {
        if (args.UID == kViewedGuid) ++received;
    });

    std::shared_ptr<Player> viewed = Viewed(3, 42, "");
    // The guid makes this player the one the server's message is about. Without it the unchanged
    // view would prove little, as the data would belong to someone else.
    viewed->SetGuid(ObjGUID(kViewedGuid));
    OpenView(std::make_shared<CodeShare::FormParamter>(viewed, EquipMap{}));
    ASSERT_NE(View(), nullptr);
    // The dump is taken while the server still waits for its 323, so it shows the view untouched
    // by the message.
    const std::string before = dumpreader::Window(Play("dump\n"), "qir_OtherPlayerAttributeForm");
    ASSERT_EQ(dumpreader::LabelText(before, "potentialPoint"), "0") << before;
    // This request is what releases the scripted 620, so it has to come after the first dump.
    client->session->SendGetHeroAttributes();
    // Waiting for the event proves that the message arrived and was raised. Otherwise two equal
    // dumps could simply mean that nothing had been received yet.
    ASSERT_TRUE(Until([&] { return received == 1; })) << Frames();
    const std::string after = dumpreader::Window(Play("wait 0.1\ndump\n"), "qir_OtherPlayerAttributeForm");
    // Comparing the whole window text covers each label the dump holds, not just the few named in
    // other checks.
    EXPECT_EQ(after, before);
    EXPECT_TRUE(View()->m_attr.empty()) << "the attribute map stays unfilled";
    // The handler refers to a local variable by reference, so it must be removed before that
    // variable goes out of scope.
    MPEventManager::Instance()->RemoveAllMPEventHandlerOfObj(&received);
    Finish();
}

TEST_F(OtherPlayerViewsTest, TheContactActionAsksTheEquipmentOfAPlayerInTheWorldAndPromptsForOneOutside) {
    itemwire::ItemFields worn = itemwire::Plain(itemtest::kRing, 1);
    worn.itemGuid = 501;
    // The script expects a single 632, which must name the viewed guid as its target; 342 and 343
    // may come in between. In the reply the number 4 is the slot: it comes back below as the key
    // of the ring in Dic_PlayerEquip.
    ASSERT_TRUE(Serve(json::array({{{"step", "expect"}, {"opcode", 632}, {"rpc", true}, {"ignore", {342, 343}}, {"checks", {{"target", kViewedGuid}}}},
                                   {{"step", "reply_rpc"},
                                    {"fields", json::array({json::array({"u16", 0}), json::array({"u32", 4}),
                                                            json::array({"item", {{"itemGuid", 501}, {"itemTypeID", itemtest::kRing}, {"itemCount", 1}}})})}}})));
    const ObjGUID guid(kViewedGuid);
    CodeShare::UIMainLayer::Instance()->PushForm("qir_ContactPopup", std::make_shared<CodeShare::FormParamter>(guid, SocialCharacterInfo{}));
    // At this point the viewed player has not been entered in m_Dir, so this press has to end in
    // the prompt. The one request in the script is left for the second press.
    Play("wait 0.1\nclick qir_ContactPopup/buttons/checkInfo\nwait 0.1\n");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 1134"}) << "the world holds no such player";

    // The registry that the action looks in belongs to AppGame, so the component must exist before
    // the player can be entered.
    plaf::GameObject* root = plaf::GameObject::Create("AppGame");
    AppGame* game = root->AddComponent<AppGame>();
    auto* controller = plaf::GameObject::Create("viewed")->AddComponent<HeldPlayerController>();
    std::shared_ptr<Player> player = Viewed(3, 30, "Five");
    // The same guid is used for the player, the registry key and the target that the server
    // checks, so all three have to agree.
    player->SetGuid(guid);
    controller->Hold(player);
    game->m_Dir[guid] = controller;
    // The popup is still open from before, and only the registry has changed since the first
    // press. The view opens after a reply over the network, hence the polling below instead of a
    // fixed wait.
    Play("click qir_ContactPopup/buttons/checkInfo\n");
    ASSERT_TRUE(Until([] { return View() != nullptr && !View()->IsClosed(); })) << Frames();
    OtherPlayerView* view = View();
    // Pointers are compared: the view must show the world's own player object, not one rebuilt
    // from the reply.
    EXPECT_EQ(view->m_player, player);
    ASSERT_EQ(view->Dic_PlayerEquip.size(), 1u);
    ASSERT_NE(view->Dic_PlayerEquip.at(4), nullptr);
    EXPECT_EQ(view->Dic_PlayerEquip.at(4)->GetItemTypeID(), itemtest::kRing);
    EXPECT_EQ(CellItems(view->m_equipGrid.Get())[4], view->Dic_PlayerEquip.at(4)) << "cell 4 shows slot 4";
    // The first press's prompt was read above, so one found here would come from the second press.
    EXPECT_TRUE(Prompts().empty());
    // Takes out the entry made by hand, so that the controller can no longer be reached by guid
    // once the test is over.
    game->m_Dir.clear();
    Finish();
}

TEST_F(OtherPlayerViewsTest, TheItemCellShowsTheStagesAndTheLastStagesLevelOfItsItem) {
    // The cell is wired by hand instead of from a template. The icon sits on the shown object
    // itself and the other widgets below it, so hiding that one object hides the whole item.
    plaf::GameObject* cell = plaf::GameObject::Create("cell");
    auto* slot = cell->AddComponent<itemSlot>();
    plaf::GameObject* shown = plaf::GameObject::Create("item", cell);
    slot->itemShow = shown;
    slot->icon = shown->AddComponent<plaf::Sprite>();
    slot->quality = plaf::GameObject::Create("quality", shown)->AddComponent<plaf::Sprite>();
    slot->num = plaf::GameObject::Create("num", shown)->AddComponent<plaf::Label>();
    slot->level = plaf::GameObject::Create("level", shown)->AddComponent<plaf::Label>();
    // Handing over the record and drawing it are two calls, and the cell is drawn by the second.
    // Keeping them together means that each check sees the record just given.
    const auto draw = [&](std::shared_ptr<HMPItemData> record) {
        slot->SetItemData(record);
        slot->OnReset();
    };
    // Starting with no record also makes the next step meaningful: the cell must switch the hidden
    // object on again.
    draw(nullptr);
    EXPECT_FALSE(shown->ActiveSelf()) << "no record";

    auto record = std::make_shared<HMPItemData>();
    // The record has a type id but no item yet, so the number shown can only come from the record.
    record->itemId = kElementSoul;
    draw(record);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(slot->num->Text(), "0") << "a record without its item";

    itemwire::ItemFields soul = itemwire::Plain(kElementSoul, 1);
    soul.itemStatus |= itemwire::Bit(4);
    // Two entries give the stage numeral "Ⅱ", and the level comes from the last entry alone: "+5",
    // not the first entry's 3 nor the sum 8.
    soul.itemErtl = {{3, 0}, {5, 0}};
    record->_item = Loaded(soul);
    ASSERT_NE(record->_item, nullptr);
    draw(record);
    EXPECT_EQ(slot->num->Text(), "Ⅱ") << "two stages";
    EXPECT_EQ(slot->level->Text(), "+5") << "the last stage's level";
    EXPECT_EQ(slot->quality->spriteName, DataManager::GetQualitySpriteName(kSoulElement)) << "an element soul's frame by its element";
}

// Reuses the tables, texts and modules of the fixture above, among them the career 7 row with its
// five values. Deriving from it does not run its tests a second time.
class RankViewTest : public OtherPlayerViewsTest {
protected:
    // Fills a ranking record with career, camp and level and passes it in a list with an empty
    // equipment map, in that order. The result is null if the window did not open, which the
    // callers assert.
    RankPlayerAttributeForm* OpenRanked(uint32_t career, uint8_t camp) {
        auto record = std::make_shared<RankPackCharacterInfos>();
        record->m_career = static_cast<uint8_t>(career);
        record->m_camp = camp;
        record->m_lastLevel = 55;
        CodeShare::UIMainLayer::Instance()->PushForm(
            "qir_RankPlayerAttributeForm",
            std::make_shared<CodeShare::FormParamter>(std::vector<std::any>{std::any(record), std::any(EquipMap{})}));
        Play("wait 0.1\n");
        return itemwindowtest::Window<RankPlayerAttributeForm>("qir_RankPlayerAttributeForm");
    }
    static std::string LabelText(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }
};

TEST_F(RankViewTest, TheControlRowShowsForAHolyTeacherWithFiveValuesAndTheCampFollowsItsTexts) {
    RankPlayerAttributeForm* view = OpenRanked(kHolyTeacher, 1);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_commonlyPanel->ActiveSelf()) << "the common page first";
    EXPECT_TRUE(view->m_controlObj->ActiveSelf());
    // The career's row holds 10, 20, 30, 40, 50, so 50 is the fifth value. A view that counted one
    // place off would show 40.
    EXPECT_EQ(LabelText(view->m_potenialList.m_control), "50");
    EXPECT_EQ(LabelText(view->m_potenialList.m_constitution), "30") << "the third base value is constitution";
    EXPECT_EQ(LabelText(view->m_roleInfo.campName), "text 16807");
    EXPECT_EQ(LabelText(view->m_roleInfo.levelLbl), "55");
    view->SafeClose();
    Play("wait 0.1\n");

    // The second opening changes career and camp together. The row and the camp text must follow
    // the new record and keep nothing of the first one.
    view = OpenRanked(3, 3);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->m_controlObj->ActiveSelf()) << "another career hides the row";
    EXPECT_EQ(LabelText(view->m_roleInfo.campName), "") << "camp 3 has no text";
    EXPECT_EQ(LabelText(view->m_roleInfo.factionName), "text 867");
}

TEST_F(RankViewTest, TheDamageRangeAndTheValueArraysFollowTheirRules) {
    RankPlayerAttributeForm* view = OpenRanked(3, 0);
    ASSERT_NE(view, nullptr);
    std::vector<double> x1(100);
    // Only these four places differ from zero, and each differs from the others, so a sum built
    // from a wrong index gives another result. Places 9 and 12 feed the lower value, 10 and 13 the
    // upper one.
    x1[9] = 100, x1[10] = 200, x1[12] = 40, x1[13] = 60;
    // The arrays are set straight on the open view. The rows pick them up when the tab is pressed,
    // so this has to come before the click.
    view->m_attrX1Values = {x1};
    view->m_attrValues = {0, 7, 8};

    Play("click qir_RankPlayerAttributeForm/tabs/base\nwait 0.1\n");
    // Copies the list, which keeps the first set of rows alive. The comparison after the second
    // press can then trust the addresses, as a new row cannot take the place of a freed one.
    const CodeShare::UIItemDataList first = *view->m_attrTypeGrid->DataProvider();
    ASSERT_EQ(first.size(), 3u);
    const auto damage = std::dynamic_pointer_cast<RankPlayerAttrItemData>(first[1]);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->m_attrID, 1006u);
    // The flag marks a row that shows a range. Damage has a lower and an upper value, while life
    // below has a single one and leaves it off.
    EXPECT_TRUE(damage->m_itemState);
    EXPECT_EQ(damage->m_attrValues, 140) << "100 + 40";
    EXPECT_EQ(damage->m_attrValuesX1, 290) << "200 + 1.5 x 60";
    const auto life = std::dynamic_pointer_cast<RankPlayerAttrItemData>(first[0]);
    EXPECT_FALSE(life->m_itemState);
    // The value 7 is the second element of the base array, so life reads index 1.
    EXPECT_EQ(life->m_attrValues, 7);
    Play("click qir_RankPlayerAttributeForm/tabs/base\nwait 0.1\n");
    EXPECT_NE(view->m_attrTypeGrid->DataProvider()->front(), first.front()) << "each press rebuilds the rows";
    EXPECT_TRUE(view->m_propertyPanel->ActiveSelf());

    // The base array has three elements, indices 0 to 2. Id 2 reads the last one, and its maximum
    // would be index 3, which must give 0 instead of reading outside the array.
    EXPECT_EQ(view->ContrastArrtID(2, false), 8) << "the base array's last element";
    EXPECT_EQ(view->ContrastArrtID(2, true), 0) << "its maximum lies past the end";
    std::vector<std::vector<double>> rows(3, std::vector<double>(10));
    // The id 1205 splits into 1000, row 2 and column 5. The 5 put in row 0 at the same column
    // would show up if the row were ignored.
    rows[2][5] = 25;
    rows[0][5] = 5;
    view->m_attrX1Values = rows;
    EXPECT_EQ(view->ContrastArrtID(1205, false), 25) << "row 2, column 5";
    // Without its last row the table has no row 2. The answer must be 0, not the 5 that still
    // stands in row 0.
    rows.pop_back();
    view->m_attrX1Values = rows;
    EXPECT_EQ(view->ContrastArrtID(1205, false), 0) << "two rows reach no column of 1205";
    // One block with two rows, of five and of four values. The 9 is the last value of the second
    // row, so it also checks the upper edge of that row.
    view->m_attrX2Values = {{std::vector<double>(5), {0, 0, 0, 9}}};
    EXPECT_EQ(view->ContrastArrtID(2104, false), 9) << "k 0, l 1: 2104 - 2100 - 1 = 3";
    // By the same rule 2050 - 2000 - 1 = 49, far beyond the five values of the first row, so the
    // answer is 0.
    EXPECT_EQ(view->ContrastArrtID(2050, false), 0);
    // An id outside the ranges tried above also gives 0.
    EXPECT_EQ(view->ContrastArrtID(4001, false), 0);
}

} // namespace otherplayerviewstest
