// The face-to-face trade window and the duel stake window on the market's scene, with the
// partner registered beside the hero and the scripted game server on 127.0.0.1 recording what
// the windows report: moving stacks between the bag and the own half (split, merged, the
// thirteenth stack), the gold panel's clamping and separators, locking, the other half's lock
// and the confirmation, walking apart, a bag change, and the stake window's differences.
#include <gtest/gtest.h>

#include <any>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "data/ObjectDef.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/trade/AuctionTestSupport.h"
#include "features/trade/TradeHooks.h"
#include "features/trade/exchange/DuleViewTaskWindow.h"
#include "features/trade/exchange/ExchangeClasses.h"
#include "features/trade/exchange/RoleDuelForm.h"
#include "features/trade/exchange/RoleTradeForm.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/widgets/UIItemCountInput.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Player.h"

namespace tradewindowtest {
namespace {

using auctiontest::json;
using storetest::kPotion;

// The fixture writes this into global record 89, and the trade window reads it back as its limit.
// The partner's positions in the tests are chosen around it.
constexpr uint32_t kTradeDistance = 10;
constexpr uint32_t kHeroUid = 9, kPartnerUid = 12;

// A registered world object standing for the partner (or the hero) with its player record.
class PartnerController : public LocatableController {
public:
    // Puts the record straight into the base class's field; the hero is registered with a null
    // one.
    void SetPlayer(std::shared_ptr<Locatable> player) { m_locatable = std::move(player); }
};

json Global(uint32_t id, uint32_t value, std::vector<uint32_t> vals) {
    return {{"Id", id}, {"key", 0}, {"value", value}, {"u32Vals", vals}, {"strDesc", ""}};
}

// One step of the server's script: wait for this opcode and ignore the body. The tests check the
// bodies afterwards through the recorded requests.
json OneWay(int opcode) { return {{"step", "expect"}, {"opcode", opcode}, {"timeout", 10}, {"ignore", "all"}}; }

using Stacks = std::vector<std::pair<uint32_t, uint32_t>>;

// The list's stacks as (bag slot, count), empty records left out.
Stacks StacksOf(const CodeShare::UIItemDataList& list) {
    Stacks out;
    // The order of the list is kept while empty records are skipped, so index 0 in a check is the
    // first real stack and not necessarily the first cell.
    for (const auto& place : list)
        if (const auto* info = dynamic_cast<const ItemDataInfo*>(place.get()); info && info->item)
            out.emplace_back(info->item->GetItemSlot(), info->itemCount);
    return out;
}

// Adds tradable items, the prompt texts and a registered partner to the auction fixture. Clicks go
// through the stage's script, bag and partner messages through the event bus, and outgoing
// requests are read back from the server.
class TradeWindowTest : public auctiontest::AuctionTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = AuctionTest::FixtureTables();
        for (fixtures::TableValues& t : tables) {
            // One item type keeps its flag as it was. The bag holds a stack of it, and the trade
            // window must leave that stack out.
            if (t.cls == "ItemPrototype")
                for (json& row : t.rows)
                    if (row["itemTypeID"] != auctiontest::kUntraded) row["itemFlags"]["canSell"] = true;
            // Record 89 carries the trade distance as its first number. Record 288 carries 12,
            // which the stake window is expected to read.
            if (t.cls == "GlobalValue")
                for (json row : {Global(89, 0, {kTradeDistance, 30}), Global(288, 12, {})}) t.rows.push_back(row);
            // The prompts are compared by their words, so these texts are the very strings the
            // tests expect.
            if (t.cls == "string_text_list")
                for (json row : {storetest::UiText(13119, "locked"), storetest::UiText(13117, "too far"),
                                 storetest::UiText(10510, "Lv {0}"), storetest::UiText(9719, "nothing offered"),
                                 storetest::UiText(9718, "confirm the trade?"), storetest::UiText(802, "Confirm"),
                                 storetest::UiText(800, "Refuse"), storetest::UiText(18206, "stake full")})
                    t.rows.push_back(row);
        }
        return tables;
    }

    // The order matters: the app object has to exist before Register hangs units under its root,
    // and the hero needs its guid before it is registered under it.
    void SetUp() override {
        AuctionTest::SetUp();
        ExchangeClasses::Register();
        app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        Hero& hero = Hero::Instance();
        hero.SetGuid(ObjGUID::GetGuidFromLowGuid4Player(kHeroUid));
        // This amount is the ceiling the gold field clamps to; a test that stakes more has to
        // raise it first.
        hero.SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::Gold), 5000000);
        heroObject = Register(hero.Guid(), {0, 0, 0}, nullptr);
        auto player = std::make_shared<Player>();
        // The brackets look like label markup. They are there to check that a name is shown letter
        // by letter and not read as formatting.
        player->SetName("Bo[-]");
        player->SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), 35);
        // At (3, 0, 4) the partner stands 5 away from the hero at the origin, half the allowed
        // distance.
        partner = Register(ObjGUID::GetGuidFromLowGuid4Player(kPartnerUid), {3, 0, 4}, player);
    }

    // The controller gets its guid, record and position before it is added to the app, so a lookup
    // by guid finds it complete.
    PartnerController* Register(ObjGUID id, plaf::Vector3 at, std::shared_ptr<Locatable> data) {
        plaf::GameObject* object = plaf::GameObject::Create("Player" + std::to_string(id.UID()), app->_UnitRoot);
        auto* controller = object->AddComponent<PartnerController>();
        controller->Guid = id;
        controller->SetPlayer(std::move(data));
        controller->SetPositionReal(at);
        app->AddGameObject(id, controller, object);
        return controller;
    }

    // The bag: potions (5 in slot 2, or one in each of `singles` slots from 10) and a blade.
    void Bag(int singles = 0) {
        storagetest::Block bag;
        bag.bag = {{2, storagetest::Stack(kPotion, 5)}, {3, storagetest::Stack(storetest::kEquip, 1)},
                   {4, storagetest::Stack(auctiontest::kUntraded, 2)}};
        // The singles share an item type but lie in different slots, 10 to 22 for 13 of them, so
        // they count as distinct stacks.
        for (int i = 0; i < singles; ++i) bag.bag.push_back({static_cast<uint32_t>(10 + i), storagetest::Stack(kPotion, 1)});
        Load(bag);
    }

    // The window is ready only after some frames, so the script waits for it before the pointer is
    // looked up by name.
    template <class W> W* Open(const char* name, CodeShare::FormParamterPtr arg) {
        CodeShare::UIMainLayer::Instance()->PushForm(name, std::move(arg));
        Run(std::string("wait-window ") + name + " 1\nwait 0.1\n");
        return itemwindowtest::Window<W>(name);
    }
    RoleTradeForm* OpenTrade() {
        // std::any keeps the exact type it is given. Without the cast it would hold a
        // PartnerController pointer, and reading it as a LocatableController pointer would fail.
        return Open<RoleTradeForm>("RoleTradeForm", std::make_shared<CodeShare::FormParamter>(std::any(static_cast<LocatableController*>(partner))));
    }
    RoleDuelForm* OpenDuel() {
        // The empty second value holds its place so that the guid arrives as the third parameter.
        return Open<RoleDuelForm>("RoleDuelForm", std::make_shared<CodeShare::FormParamter>(
                                                      std::any(static_cast<LocatableController*>(partner)), std::any(), std::any(partner->Guid)));
    }

    void Click(const std::string& window, const std::string& path) { Run("click " + window + "/" + path + "\nwait 0.1\n"); }
    // Chooses a cell and presses its tips' put (or take-out) button, with a count when the
    // panel asks for one.
    void Move(const std::string& window, const std::string& cell, MPETypes press, uint64_t count = 0) {
        // The event stands in for the button in the item's tips, so the cell has to be clicked
        // first to be the chosen one. With a count of 0 the helper stops before the count panel,
        // which suits single items and moves that should be refused.
        Click(window, cell);
        bus.AddNewEvent(press);
        Run("wait 0.1\n");
        if (count == 0) return;
        auto* form = itemwindowtest::Window<RoleExchangeForm>(window);
        form->itemCountInput->CurValue(count);
        Click(window, "countPanel/confirm");
    }
    void TypeGold(const std::string& window, const std::string& text) {
        itemwindowtest::Window<RoleExchangeForm>(window)->moneyInput->SetValue(text);
    }
    // Collects the item lists in the order the server received the requests, so back() is the
    // latest report.
    std::vector<json> Items(int opcode) const {
        std::vector<json> out;
        for (const json& request : Requests(opcode)) out.push_back(request["items"]);
        return out;
    }

    AppGame* app = nullptr;
    PartnerController* heroObject = nullptr;
    PartnerController* partner = nullptr;
};

TEST(TradeGoldTextTest, ACommaStandsBeforeEveryThirdDigitFromTheRight) {
    // The cases sit on the edges: 999 and 1000 around the first comma, -1234 to show that the sign
    // does not count as a digit, and INT64_MIN, whose positive value does not fit into int64_t and
    // so cannot be reached by plain negation.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"},
                                                     {-1234, "-1,234"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& [gold, text] : cases) EXPECT_EQ(TradeGoldText(gold), text) << gold;
}

TEST_F(TradeWindowTest, StacksMoveBetweenTheBagAndTheOwnHalfAndEachChangeIsReported) {
    Bag(13);
    ASSERT_TRUE(Connect(json::array({OneWay(642), OneWay(642), OneWay(642)})));
    RoleTradeForm& form = *OpenTrade();
    // The opening bracket is wrapped in a pair of its own, which makes the label print it instead
    // of reading "[-]" as markup.
    EXPECT_EQ(form.otherName->Text(), "Bo[[]-]") << "the partner's name shows as typed";
    EXPECT_EQ(form.otherLv->Text(), "Lv 35");
    EXPECT_EQ(form.maxTradeDistance, kTradeDistance);
    // The bag has 16 stacks: the potions, the blade, the untradeable one and 13 singles. Without
    // the untradeable one, 15 remain.
    EXPECT_EQ(StacksOf(form.bagItemList).size(), 15u) << "the untradeable stack is left out";
    EXPECT_EQ(form.bagItemList.size(), 60u) << "padded to the bag's capacity";
    EXPECT_EQ(form.myItemList.size(), 12u) << "the own half shows 12 empty records";

    // 2 of the 5 potions: 3 stay in the bag, 2 go onto the own half's first record.
    Move("RoleTradeForm", "bag/grid/1000", MPETypes::ROLE_TRADE_PUT_ITEM, 2);
    // The bag entry keeps its slot and drops from 5 to 3, and the offered part carries the same
    // slot 2. That shared slot is how the two parts find each other when they are taken back.
    EXPECT_EQ(StacksOf(form.bagItemList)[0], (std::pair<uint32_t, uint32_t>{2, 3}));
    EXPECT_EQ(StacksOf(form.myItemList), (Stacks{{2, 2}}));
    EXPECT_EQ(form.myItemList.size(), 12u);
    // Taken back, they merge into the 5 again.
    Move("RoleTradeForm", "mine/grid/1000", MPETypes::ROLE_TRADE_TAKE_OUT, 2);
    EXPECT_EQ(StacksOf(form.bagItemList)[0], (std::pair<uint32_t, uint32_t>{2, 5}));
    EXPECT_TRUE(StacksOf(form.myItemList).empty());
    ASSERT_TRUE(PumpRequests(642, 2));
    // A report carries the whole own half, not the change. The first lists 2 potions from slot 2,
    // and the second is empty because they were taken back.
    EXPECT_EQ(Items(642), (std::vector<json>{json::array({json::array({2, 2, 1})}), json::array()}));
    EXPECT_EQ(Requests(642)[0]["gold"], 0);

    // Single items go at once; the thirteenth distinct stack is appended after the twelve.
    for (int i = 0; i < 13; ++i) Move("RoleTradeForm", "bag/grid/1002", MPETypes::ROLE_TRADE_PUT_ITEM);
    // The loop keeps pressing cell 1002. A stack that has moved leaves the bag list and the next
    // single slides into its cell, after the potions in 1000 and the blade in 1001.
    EXPECT_EQ(StacksOf(form.myItemList).size(), 13u);
    EXPECT_EQ(form.myItemList.size(), 13u);
    EXPECT_TRUE(prompts.empty());
    // The 2 earlier reports and 13 single moves make 15, one report for each move.
    ASSERT_TRUE(PumpRequests(642, 15));
    EXPECT_EQ(Items(642).back().size(), 13u);
}

TEST_F(TradeWindowTest, TheGoldIsClampedToTheHerosGoldAndShownWithSeparators) {
    Bag();
    ASSERT_TRUE(Connect(json::array({OneWay(642)})));
    RoleTradeForm& form = *OpenTrade();
    Click("RoleTradeForm", "mine/gold");
    EXPECT_TRUE(form.selectMoneyCountPanel->ActiveSelf());
    // Too much is cut to the hero's 5,000,000 and a negative amount becomes 0. "12ab" gives 0, not
    // 12. Twenty digits do not fit into 64 bits and also give 0 instead of the ceiling.
    const std::pair<const char*, const char*> typed[] = {
        {"99999999", "5000000"}, {"-5", "0"}, {"12ab", "0"}, {"99999999999999999999", "0"}, {"1234567", "1234567"}};
    for (const auto& [text, kept] : typed) {
        TypeGold("RoleTradeForm", text);
        EXPECT_EQ(form.moneyInput->Value(), kept) << text;
    }
    Click("RoleTradeForm", "moneyPanel/confirm");
    EXPECT_EQ(form.myMoney->Text(), "1,234,567");
    EXPECT_EQ(form.m_IntMyMoney, 1234567);
    EXPECT_FALSE(form.selectMoneyCountPanel->ActiveSelf());
    EXPECT_EQ(form.moneyInput->Value(), "0");
    // The first recorded request already holds the confirmed amount, so none of the values typed
    // before it was sent.
    ASSERT_TRUE(PumpRequests(642, 1));
    EXPECT_EQ(Requests(642)[0]["gold"], 1234567);
}

TEST_F(TradeWindowTest, LockingNeedsAnOfferAndBothLocksAskForTheConfirmation) {
    Bag();
    // The steps follow the test: lock with 644, unlock with 646, lock again with 644, then confirm
    // the trade with 648.
    ASSERT_TRUE(Connect(json::array({OneWay(644), OneWay(646), OneWay(644), OneWay(648)})));
    RoleTradeForm& form = *OpenTrade();
    // Both halves are still empty, so the lock is refused with a prompt and the window stays
    // unlocked.
    Click("RoleTradeForm", "mine/lock");
    EXPECT_EQ(prompts, std::vector<std::string>{"nothing offered"});
    EXPECT_FALSE(form.IsOwnLocked());

    // The other half offers a stack: locking an empty own half is allowed then.
    bus.AddNewEvent(MPEventArgs(MPETypes::TRADE_OBJECT_ITEM_REFRESH, 0,
                                {std::any(std::vector<ItemDataInfo>{{Item::FakeFromItemTypeID(kPotion, 4), 4}}), std::any(int64_t{1500})}));
    Run("wait 0.1\n");
    EXPECT_EQ(StacksOf(form.otherItemList).size(), 1u);
    EXPECT_EQ(form.otherMoney->Text(), "1,500");
    // The refresh event brings the partner's items and gold, while the lock comes as an event of
    // its own. Mixing them up would lock the other half at every change of the offer.
    EXPECT_FALSE(form.IsOtherLocked()) << "a change is no lock";
    Click("RoleTradeForm", "mine/lock");
    EXPECT_TRUE(form.IsOwnLocked());
    EXPECT_FALSE(form.confirmBtn->ActiveSelf());
    EXPECT_TRUE(form.cancelBtn->ActiveSelf());
    // The list still holds the refusal from the first attempt, and the loop below expects nothing
    // but "locked" in it.
    prompts.clear();
    // Left without a count because the panel must not open while the own half is locked. The
    // checks below confirm that no panel appeared and nothing moved.
    Move("RoleTradeForm", "bag/grid/1000", MPETypes::ROLE_TRADE_PUT_ITEM);
    Click("RoleTradeForm", "mine/gold");
    ASSERT_FALSE(prompts.empty());
    for (const std::string& prompt : prompts) EXPECT_EQ(prompt, "locked");
    EXPECT_FALSE(form.selectItemCountPanel->ActiveSelf());
    EXPECT_FALSE(form.selectMoneyCountPanel->ActiveSelf());
    EXPECT_TRUE(StacksOf(form.myItemList).empty());

    // The own half has to be unlocked before it can change. The second lock then reports the new
    // offer, which is why the two lock requests at the end differ.
    Click("RoleTradeForm", "mine/unlock");
    EXPECT_FALSE(form.IsOwnLocked());
    Move("RoleTradeForm", "bag/grid/1000", MPETypes::ROLE_TRADE_PUT_ITEM, 2);
    Click("RoleTradeForm", "mine/lock");
    // The partner locks second: the box asks; its first button confirms.
    bus.AddNewEvent(MPEventArgs(MPETypes::ROLE_TRADE_LOCK_ITEM, 0, {std::any(std::vector<ItemDataInfo>{}), std::any(int64_t{0})}));
    Run("wait 0.1\n");
    // This lock event carries an empty list and no gold, so it is the event itself that locks the
    // other half, not its contents.
    EXPECT_TRUE(form.IsOtherLocked());
    const std::string dump = Run("wait-window MessageBox 1\ndump\n");
    EXPECT_NE(dump.find("confirm the trade?"), std::string::npos) << dump;
    Run("click MessageBox/ButtonPanel/btn_confirm\nwait 0.1\n");  // the box's first button stands on the right
    ASSERT_TRUE(PumpRequests(648, 1)) << peer->Output();
    EXPECT_EQ(Items(644), (std::vector<json>{json::array(), json::array({json::array({2, 2, 1})})}));
}

TEST_F(TradeWindowTest, APartnerWalkingAwayEndsTheTradeWithinASecondAndABagChangeReportsTheEmptiedHalf) {
    Bag();
    ASSERT_TRUE(Connect(json::array({OneWay(642), OneWay(642), OneWay(650)})));
    RoleTradeForm& form = *OpenTrade();
    Move("RoleTradeForm", "bag/grid/1000", MPETypes::ROLE_TRADE_PUT_ITEM, 1);
    // A bag change may make the offered slots out of date, so the window empties the own half and
    // reports it. Two reports result: the put and the emptied half.
    bus.AddNewEvent(MPETypes::OnItemHandler);
    Run("wait 0.1\n");
    EXPECT_TRUE(StacksOf(form.myItemList).empty());
    ASSERT_TRUE(PumpRequests(642, 2));
    EXPECT_EQ(Items(642).back(), json::array()) << "the server hears of the emptied half";

    // Exactly at the distance nothing happens; past it the trade ends with the prompt and 650.
    partner->SetPositionReal({6, 0, 8});
    // (6, 0, 8) is exactly 10 from the origin, and the limit itself still counts as near. The wait
    // is longer than a second so that at least one distance check falls into it.
    Run("wait 1.2\n");
    EXPECT_FALSE(form.IsClosed());
    // The square root of 36 + 72.25 is about 10.4, just past the limit of 10.
    partner->SetPositionReal({6, 0, 8.5f});
    Run("wait 1.1\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"too far"});
    EXPECT_TRUE(form.IsClosed());
    ASSERT_TRUE(PumpRequests(650, 1));
}

TEST_F(TradeWindowTest, APartnerOutOfViewLeavesTheTradeOpen) {
    Bag();
    RoleTradeForm& form = *OpenTrade();
    partner->SetPositionReal({60, 0, 0});
    // No frame runs between the move and the removal, so the window never measures the partner at
    // 60. A partner the app no longer knows must not be taken for one who walked away.
    app->RemoveGameObject(partner->Guid);
    Run("wait 2\n");
    EXPECT_FALSE(form.IsClosed());
    EXPECT_TRUE(prompts.empty());
}

TEST_F(TradeWindowTest, TheStakeWindowLimitsTheStakesLocksAtOnceAndCallsTheBetOffWhenApart) {
    Bag(13);
    // The stake window has opcodes of its own: 865 reports a change, 867 the lock, 871 the
    // confirmation and 873 calls the bet off.
    ASSERT_TRUE(Connect(json::array({OneWay(865), OneWay(867), OneWay(871), OneWay(873)})));
    RoleDuelForm& form = *OpenDuel();
    EXPECT_EQ(form.GetFormType(), CodeShare::FormType::Duel_Bottom_Pour_Form);
    // The target comes from the third window parameter, which the trade window is not given.
    EXPECT_EQ(form.targetid, partner->Guid);
    EXPECT_FALSE(form.hasInfo);
    EXPECT_EQ(form.GlobalDate, 12u);

    Move("RoleDuelForm", "bag/grid/1000", MPETypes::ROLE_TRADE_PUT_ITEM, 2);
    ASSERT_TRUE(PumpRequests(865, 1));
    const json first = Requests(865)[0];
    // Unlike the trade reports checked above, a stake report is also expected to name the
    // opponent, by the full guid value.
    EXPECT_EQ(first["opponent"], partner->Guid.value);
    EXPECT_EQ(first["items"], json::array({json::array({2, 2, 1})}));

    // With the potions already staked, eleven singles fill the twelve records. Two singles are
    // left in the bag, so the next move has a stack to refuse.
    for (int i = 0; i < 11; ++i) Move("RoleDuelForm", "bag/grid/1002", MPETypes::ROLE_TRADE_PUT_ITEM);
    const Stacks bagBefore = StacksOf(form.bagItemList);
    Move("RoleDuelForm", "bag/grid/1002", MPETypes::ROLE_TRADE_PUT_ITEM);
    EXPECT_EQ(prompts, std::vector<std::string>{"stake full"});
    EXPECT_EQ(StacksOf(form.bagItemList), bagBefore) << "a refused stake leaves the bag as it was";
    EXPECT_EQ(StacksOf(form.myItemList).size(), 12u);
    // A further part of a staked stack still merges.
    Move("RoleDuelForm", "bag/grid/1000", MPETypes::ROLE_TRADE_PUT_ITEM, 1);
    // 2 and 1 make 3 in the record that already exists. Merging takes no new record, so it works
    // even when the stake is full.
    EXPECT_EQ(StacksOf(form.myItemList)[0], (std::pair<uint32_t, uint32_t>{2, 3}));

    // The gold is plain; 4,294,967,296 staked travels whole to the money strip.
    std::vector<int64_t> stakes;
    // The handler writes to a local vector by reference. It is registered under this fixture
    // object, so the removal at the end of the test must take place before the vector goes away.
    bus.AddEventHandlerOfObj(this, [&](const MPEventArgs& e) {
        if (e.Type == MPETypes::Duel_Money_Num) stakes.push_back(e.Param<int64_t>(0));
    });
    // The stake is 2 to the power of 32, which would turn into 0 in a 32-bit value. The hero's
    // gold is raised above it, or the field would clamp the stake to 5,000,000.
    Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::Gold), 5000000000);
    Click("RoleDuelForm", "mine/gold");
    TypeGold("RoleDuelForm", "4294967296");
    Click("RoleDuelForm", "moneyPanel/confirm");
    EXPECT_EQ(form.myMoney->Text(), "4294967296");
    EXPECT_EQ(stakes, std::vector<int64_t>{4294967296});

    // Both locked: confirmed at once, no box.
    bus.AddNewEvent(MPEventArgs(MPETypes::Duel_Lock_Item, 0, {std::any(std::vector<ItemDataInfo>{}), std::any(uint64_t{1} << 40)}));
    Run("wait 0.1\n");
    // 1 shifted left by 40 is 1,099,511,627,776, shown without separators. The stake window's
    // event carries the gold as uint64_t, where the trade events above use int64_t.
    EXPECT_EQ(form.otherMoney->Text(), "1099511627776");
    // The opponent has already locked, so this click makes both sides locked and the confirmation
    // 871 follows without a question.
    Click("RoleDuelForm", "mine/lock");
    EXPECT_EQ(CodeShare::UIMainLayer::Instance()->GetFormFromStack(CodeShare::FormType::FORM_TYPE_MEESAGEBOX), nullptr);
    ASSERT_TRUE(PumpRequests(871, 1));
    EXPECT_EQ(Requests(867)[0]["gold"], 4294967296u);

    // 20 is past the distance of 10, and the wait again spans more than a second so that a check
    // takes place.
    partner->SetPositionReal({20, 0, 0});
    Run("wait 1.2\n");
    EXPECT_TRUE(form.IsClosed());
    ASSERT_TRUE(PumpRequests(873, 1)) << "the bet is called off as the close button does";
    bus.RemoveAllMPEventHandlerOfObj(this);
}

TEST_F(TradeWindowTest, TheScorePanelNamesBothSidesAsTypedAndFollowsTheDuelInfo) {
    Hero::Instance().SetName("Ann");
    auto opponent = std::make_shared<Player>();
    opponent->SetName("[url=x]Cy");
    // The hook is shared by the whole program and its function keeps the opponent alive, so it is
    // set back to null at the end.
    TradeHooks::Get().DuelPlayer = [opponent] { return opponent; };
    plaf::GameObject* root = plaf::GameObject::Create("DuelScore");
    auto label = [root](const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, root)->AddComponent<plaf::Label>());
    };
    auto* panel = root->AddComponent<DuleViewTaskWindow>();
    panel->MyName = label("my");
    panel->OtherName = label("other");
    panel->MyScore = label("myScore");
    panel->OtherScore = label("otherScore");
    // Called after the four labels are assigned, because it writes the names and the starting
    // scores into them.
    panel->SetPlayerInfo();
    EXPECT_EQ(DuleViewTaskWindow::Instance(), panel);
    EXPECT_EQ(panel->MyName->Text(), "[-][FF0000]Ann[-]");
    // The tags around the name belong to the panel and set its colour. The name's own opening
    // bracket is escaped, so "[url=x]" stays visible text.
    EXPECT_EQ(panel->OtherName->Text(), "[-][008EBF][[]url=x]Cy[-]") << "the opponent's name shows as typed";
    EXPECT_EQ(panel->MyScore->Text(), "0");

    // The event lists name and score twice, and either player may come first. In the second group
    // the opponent leads with 4 and Ann follows with 2, so the panel has to match by name. It
    // compares the name as typed, not the escaped text on the label.
    const std::pair<std::vector<std::any>, std::pair<const char*, const char*>> groups[] = {
        {{std::string("Ann"), uint32_t{3}, std::string("[url=x]Cy"), uint32_t{1}}, {"3", "1"}},
        {{std::string("[url=x]Cy"), uint32_t{4}, std::string("Ann"), uint32_t{2}}, {"2", "4"}},
    };
    for (const auto& [params, scores] : groups) {
        panel->OnMPEventHandler(MPEventArgs(MPETypes::DuelPlayerInfo, 0, params));
        EXPECT_EQ(panel->MyScore->Text(), scores.first);
        EXPECT_EQ(panel->OtherScore->Text(), scores.second);
    }
    TradeHooks::Get().DuelPlayer = nullptr;
    // The panel was built by hand outside the window layer, so the test removes it itself.
    plaf::GameObject::DestroyImmediate(root);
}

} // namespace
} // namespace tradewindowtest
