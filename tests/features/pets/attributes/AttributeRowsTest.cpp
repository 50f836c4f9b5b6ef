// The attribute rows from their ids, the digit cell, the attribute translator, the grade-up
// notice and the consume cell and panel.
#include <gtest/gtest.h>

#include <limits>

#include "app/MPEventManager.h"
#include "combat/results/BattleTipItemSlot.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/TextUnpacker.h"
#include "features/items/ItemStorage.h"
#include "features/items/WindowTestScene.h"
#include "features/pets/attributes/AttributeScene.h"
#include "features/pets/attributes/AttributeWidgets.h"
#include "features/pets/attributes/ConsumeInfo.h"
#include "features/pets/attributes/PlayerAttrInfoShowPair.h"
#include "features/pets/attributes/yurk_ConsumeItemSlot.h"
#include "features/pets/attributes/yurk_GradeUpView.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/widgets/UINormal3DModel.h"
#include "world/Hero.h"

namespace attributetest {
namespace {

using storagetest::Block;

// Each widget gets a child object of its own under the parent, so a test can read or switch the
// visibility of one without touching the others. The parent owns the child: destroying the root
// takes it along.
template <class W> plaf::Ref<W> Widget(plaf::GameObject* parent, const std::string& name) {
    return plaf::Ref<W>(plaf::GameObject::Create(name, parent)->AddComponent<W>());
}

plaf::Ref<plaf::GameObject> Object(plaf::GameObject* parent, const std::string& name) {
    return plaf::Ref<plaf::GameObject>(plaf::GameObject::Create(name, parent));
}

// One attribute row with just its two labels under a private root. The destructor destroys the
// root, so the cases of one test can build many rows without sharing label state.
struct Row {
    plaf::GameObject* root = plaf::GameObject::Create("row");
    PlayerAttrInfoShowPair pair;
    Row() {
        pair.m_typeName = Widget<plaf::Label>(root, "name");
        pair.m_typeValue = Widget<plaf::Label>(root, "value");
    }
    ~Row() { plaf::GameObject::Destroy(root); }
    std::string Name() const { return pair.m_typeName->Text(); }
    std::string Value() const { return pair.m_typeValue->Text(); }
    // Both labels must be active on their own objects; a row with only one of them switched off
    // counts as not shown.
    bool Shown() const { return pair.m_typeName->GetGameObject()->ActiveSelf() && pair.m_typeValue->GetGameObject()->ActiveSelf(); }
};

class AttributeRowsTest : public AttributeScene {};

TEST_F(AttributeRowsTest, RowsFromTheirIds) {
    const Hero& hero = Hero::Instance();
    const std::map<uint32_t, double> attrs{{kMaxLife, 120.9}, {kDamageMin, 3}, {kDamageMin + 1, 9}, {kPercentId, 0.125}, {kHiddenId, 4}};
    SetPotential(5, 8);
    struct Case {
        uint32_t id;
        bool potential;
        uint32_t index;
        std::string name, value;
    } cases[] = {
        {4005, true, 5, "Control", "8"},      {7005, true, 5, "Control", "8"},      {1006, false, 6, "Damage", "3~9"},
        {kMaxLife, false, 1, "MaxLife", "120"}, {kPercentId, false, 2, "Pierce", "12.50%"}, {kHiddenId, false, 3, "Hidden", ""},
    };
    for (const Case& c : cases) {
        Row row;
        // A text that no Init or Reset would produce, so the check after Init can tell an
        // untouched label from one already filled.
        row.pair.m_typeName->SetText("template");
        row.pair.Init(c.id);
        EXPECT_EQ(row.pair.IsPotential(), c.potential) << c.id;
        EXPECT_EQ(row.pair.m_attrTypeID, c.index) << c.id;
        EXPECT_EQ(row.Name(), "template") << "Init leaves the labels: " << c.id;
        row.pair.Reset(hero, attrs, false);
        EXPECT_EQ(row.Name(), c.name) << c.id;
        EXPECT_EQ(row.Value(), c.value) << c.id;
        EXPECT_TRUE(row.Shown()) << c.id;
    }
}

// The forms of Reset that are handed the value instead of looking it up. A potential keeps its
// fraction (2.5 stays 2.5, 17.0 prints as 17), while a plain attribute is cut to a whole number
// (7.9 prints as 7).
TEST_F(AttributeRowsTest, ReadyValuesAndRanges) {
    Row potential;
    potential.pair.Init(4004);
    potential.pair.Reset(4004, 17.0);
    EXPECT_EQ(potential.Value(), "17");
    potential.pair.Reset(4004, 2.5);
    EXPECT_EQ(potential.Value(), "2.5");
    EXPECT_EQ(potential.Name(), "Strength");

    Row plain;
    plain.pair.Init(kMaxLife);
    const std::pair<uint32_t, std::string> plainCases[] = {{kHiddenId, ""}, {kPercentId, "50.00%"}, {kMaxLife, "7"}};
    for (const auto& [id, text] : plainCases) {
        // The id given here only picks the format of the value: the row was set up for max life
        // and keeps that name while it prints a percentage or an empty text. The percentage id
        // gets 0.5 to give 50.00%.
        plain.pair.Reset(id, id == kPercentId ? 0.5 : 7.9);
        EXPECT_EQ(plain.Value(), text) << id;
        EXPECT_EQ(plain.Name(), "MaxLife") << "the name of the row's own set-up";
    }
    // Both ends of a range are cut separately, so 2.0 and 3.9 print as 2~3 and not as 2~4.
    plain.pair.Reset(kMaxLife, 2.0, 3.9);
    EXPECT_EQ(plain.Value(), "2~3");
    Row hiddenControl;
    // Career 4 uses the potentials 1 to 4 only, so a single value for id 4005 would hide this row.
    // The two-value form does not look at the career, and the row stays as visible as it was
    // created.
    SetHero(50, 4);
    hiddenControl.pair.Init(4005);
    hiddenControl.pair.Reset(4005, 3.0, 4.0);
    EXPECT_TRUE(hiddenControl.Shown()) << "the range form keeps the visibility";
    EXPECT_EQ(hiddenControl.Name(), "Control");
}

// The rows are filled for another player, yet the career that decides is the local hero's. Career
// 4 has no potential 5, so the control row is hidden and its value label is not written, while
// strength, potential 4, is filled and shown.
TEST_F(AttributeRowsTest, TheLocalHerosCareerHidesTheControlRowInEveryView) {
    SetHero(50, 4);  // four potentials
    Player other;
    Row control, strength;
    control.pair.Init(PotentialType::Control);
    strength.pair.Init(PotentialType::Strength);
    // A marker that shows whether the hidden row's value was written before or after the decision
    // to hide it.
    control.pair.m_typeValue->SetText("kept");
    for (Row* row : {&control, &strength}) row->pair.Reset(other, {}, false);
    EXPECT_FALSE(control.Shown());
    EXPECT_EQ(control.Value(), "kept");
    EXPECT_TRUE(strength.Shown());
    control.pair.Reset(4005, 1.0);
    EXPECT_FALSE(control.Shown()) << "also for a ready value";
}

TEST_F(AttributeRowsTest, TranslatorDigitCellAndNotice) {
    // The number before the first comma is the base attribute and those up to the semicolon are
    // what it translates to. A base with nothing after it must load as an empty list, not fail.
    const std::pair<std::string, std::vector<uint32_t>> texts[] = {{"5,1001,1002;", {1001, 1002}}, {"5;", {}}};
    for (const auto& [text, list] : texts) {
        TextUnpacker unpacker(text);
        MultipleAttrTranslator translator;
        translator.LoadFromPck(unpacker);
        EXPECT_EQ(translator.m_baseAttr, 5u) << text;
        EXPECT_EQ(translator.m_translateAttr, list) << text;
    }

    plaf::GameObject* cellObject = plaf::GameObject::Create("digit");
    auto* cell = cellObject->AddComponent<wupa_FightNumslot>();
    cell->mNumSprite = Widget<plaf::Sprite>(cellObject, "sprite");
    // The cell names its sprite after the single character it is given, so signs work like digits
    // as long as the atlas has a sprite of that name. Dirty(true) redraws at once; no frame runs
    // before the check.
    for (char c : {'7', '+'}) {
        auto digit = std::make_shared<BattleNumData>();
        digit->data = c;
        cell->SetItemData(digit);
        cell->Dirty(true);
        EXPECT_EQ(cell->mNumSprite->spriteName, std::string(1, c));
    }
    plaf::GameObject::Destroy(cellObject);

    // The parameter holds an int where the window looks for a GradeUpArgs. The window must still
    // open, and it leaves its labels as the template wrote them.
    auto* plain = CodeShare::UIMainLayer::Instance()->PushForm("yurk_GradeUpView", std::make_shared<CodeShare::FormParamter>(std::any(7)));
    ASSERT_NE(plain, nullptr);
    Play("wait 0.05\n");
    EXPECT_EQ(Text("yurk_GradeUpView/first"), "grade") << "not a GradeUpArgs: the template's texts";
    EXPECT_EQ(Text("yurk_GradeUpView/unlock"), "unlock");
    // The half second lets the first window close before the same one is pushed again; otherwise
    // the texts of the two openings could not be told apart.
    Play("click yurk_GradeUpView/btnClose\nwait 0.5\n");
    // Default arguments are of the right type but hold no grades, so the window does fill itself:
    // both grade labels take the text for order 0, the unlock label is emptied, and the item data
    // exists with an empty attribute list. The model keeps id 0.
    auto* notice = dynamic_cast<yurk_GradeUpView*>(CodeShare::UIMainLayer::Instance()->PushForm(
        "yurk_GradeUpView", std::make_shared<CodeShare::FormParamter>(std::any(yurk_GradeUpView::GradeUpArgs{}))));
    ASSERT_NE(notice, nullptr);
    Play("wait 0.05\n");
    EXPECT_EQ(Text("yurk_GradeUpView/first"), DataManager::GetLocationStringOrder(0));
    EXPECT_EQ(Text("yurk_GradeUpView/second"), DataManager::GetLocationStringOrder(0));
    EXPECT_EQ(Text("yurk_GradeUpView/unlock"), "");
    ASSERT_TRUE(notice->mItemData);
    EXPECT_TRUE(notice->mItemData->mAttrList.empty());
    EXPECT_EQ(notice->mUIModel->m_protoId, 0u);
}

// A consume cell with every widget, under a root of its own.
struct ConsumeCell {
    // The cell hangs below this root rather than being the root itself, so tests can add further
    // objects beside it, and the destructor removes them all together.
    plaf::GameObject* root = plaf::GameObject::Create("consume");
    yurk_ConsumeItemSlot* cell = nullptr;
    ConsumeCell() {
        plaf::GameObject* object = plaf::GameObject::Create("cell", root);
        cell = object->AddComponent<yurk_ConsumeItemSlot>();
        cell->sprIcon = Widget<plaf::Sprite>(object, "icon");
        cell->sprQuality = Widget<plaf::Sprite>(object, "quality");
        cell->sprLuck = Widget<plaf::Sprite>(object, "luck");
        cell->lblName = Widget<plaf::Label>(object, "name");
        cell->lblNum = Widget<plaf::Label>(object, "num");
        cell->lblNum1 = Widget<plaf::Label>(object, "num1");
        cell->gbAdd = Object(object, "add");
        cell->gbSfx = Object(object, "sfx");
        cell->redDot = Object(object, "redDot");
        cell->mGbLuckItemSelectGird = Object(object, "select");
        // The choice list starts closed, so the tests can see that a click opens it and that an
        // empty bag does not.
        cell->mGbLuckItemSelectGird->SetActive(false);
        cell->mLuckItemSelectGird = Widget<CodeShare::UIItemGrid>(cell->mGbLuckItemSelectGird.Get(), "grid");
    }
    ~ConsumeCell() { plaf::GameObject::Destroy(root); }
};

// A currency amount sits among the hero's 64-bit values. The cheque type is first turned into its
// currency, which then gives the index of the value; the 64-bit amount lets tests go past what a
// u32 holds.
void SetGold(int64_t amount) {
    Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(kGold))), amount);
}

// The cell given a currency and then a ready record. A currency id is replaced by the id of its
// item and the owned count is read from the hero: 30 of 50 is short, so the count turns red, the
// add sign shows and the icon fades to 0.6.
TEST_F(AttributeRowsTest, ConsumeCellCounts) {
    ConsumeCell c;
    SetGold(30);
    c.cell->ResetData(kGold, 50, -1, false);
    ASSERT_TRUE(c.cell->mItemData);
    EXPECT_EQ(c.cell->mItemData->nItemId, DataManager::GetChequeItemTypeID(kGold));
    EXPECT_EQ(c.cell->GetnHaveCount(), 30u);
    EXPECT_EQ(c.cell->lblNum->Text(), "[c][FF2D2D]30[-][/c]/50");
    EXPECT_TRUE(c.cell->gbAdd->ActiveSelf());
    EXPECT_FLOAT_EQ(c.cell->sprIcon->Alpha(), 0.6f);

    // 2 to the power of 33 has only zeros in its low 32 bits, so a plain cast to u32 would count 0
    // and call the cell short. Capping at the largest u32 keeps it well above the 50 needed.
    SetGold(int64_t{1} << 33);
    c.cell->ResetData(kGold, 50, -1, false);
    EXPECT_EQ(c.cell->GetnHaveCount(), std::numeric_limits<uint32_t>::max()) << "more than a u32 counts as the largest";
    EXPECT_FALSE(c.cell->gbAdd->ActiveSelf()) << "not short";

    // A record with two demands on one count: 10 owned covers the 10 needed but not the extra 20.
    // Each demand has its own label and colour, and the red dot is switched on only when both are
    // met.
    auto record = std::make_shared<yurk_ConsumeItemData>();
    record->nItemId = kFixedItem;
    record->nNeedCount = 10;
    record->nHaveCount = 10;
    record->nExtraCount = 20;
    record->isUseNOBind = true;
    c.cell->redDot->SetActive(false);
    c.cell->SetItemData(record);
    c.cell->Dirty(true);
    EXPECT_EQ(c.cell->lblNum->Text(), "[c][59E159]10[-][/c]/10");
    EXPECT_EQ(c.cell->lblNum1->Text(), "[c][FF2D2D]10[-][/c]/20");
    EXPECT_FALSE(c.cell->redDot->ActiveSelf()) << "the extra amount is short: the red dot keeps its state";
    // The record is shared with the cell, so changing it in place and calling Dirty(true) is
    // enough; it need not be set again. Now 10 owned covers the extra 5 as well.
    record->nExtraCount = 5;
    c.cell->Dirty(true);
    EXPECT_EQ(c.cell->lblNum1->Text(), "[c][59E159]10/5");
    EXPECT_TRUE(c.cell->redDot->ActiveSelf());

    c.cell->ResetData(0, 1, 1, false);
    EXPECT_FALSE(c.cell->GetGameObject()->ActiveSelf()) << "item id 0 hides the cell";
}

// Follows one lucky item through the cell: the list refuses to open on an empty bag, opens once
// slot 3 holds 4 items, takes the picked item with its bag count, and gives it back. Putting in
// and taking out send the same event once each.
TEST_F(AttributeRowsTest, LuckyItemChoice) {
    ConsumeCell c;
    c.cell->Dirty(true);
    c.cell->OnClickSelectLuckItem();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 9285"}) << "an empty bag";
    EXPECT_FALSE(c.cell->mGbLuckItemSelectGird->ActiveSelf());

    Block block;
    block.bag = {{3, storagetest::Stack(kFixedItem, 4)}};
    Load(block);
    c.cell->OnClickSelectLuckItem();
    EXPECT_TRUE(c.cell->mGbLuckItemSelectGird->ActiveSelf());
    plaf::GameObject* pick = plaf::GameObject::Create("pick", c.root);
    auto* picked = pick->AddComponent<CodeShare::UIItemSlot>();
    picked->SetItemData(Storage().GetBagItem(3));
    // Called only to drop the events delivered so far, such as those from loading the bag, so that
    // the next call returns just what the choice itself sent.
    Delivered();
    c.cell->OnSelectUseItemSlot(picked);
    EXPECT_EQ(Delivered(), std::vector<MPETypes>{MPETypes::EQUIP_RESHFRESH_SUCCESSRATE}) << "put in";
    ASSERT_TRUE(c.cell->mItemData);
    EXPECT_EQ(c.cell->mItemData->nItemId, kFixedItem);
    EXPECT_EQ(c.cell->GetnHaveCount(), 4u);
    EXPECT_FALSE(c.cell->mGbLuckItemSelectGird->ActiveSelf());
    c.cell->OnClickSubItem();
    EXPECT_EQ(Delivered(), std::vector<MPETypes>{MPETypes::EQUIP_RESHFRESH_SUCCESSRATE}) << "taken out";
    EXPECT_FALSE(c.cell->mItemData);
    EXPECT_TRUE(c.cell->gbAdd->ActiveSelf());
}

// The panel collects records through SetConsumeInfo, and SetConsumeGrid or Submit puts them into
// the grid and fits the background to them. Turning the toggle on swaps the items for a single
// currency record.
TEST_F(AttributeRowsTest, ConsumePanelListsAndBackground) {
    plaf::GameObject* root = plaf::GameObject::Create("panel");
    // The root stays inactive while the grid, background and toggle are filled in, so the panel's
    // start-up code runs at SetActive(true) with its fields in place. The toggle is set on
    // beforehand to show that this start-up switches it off.
    root->SetActive(false);
    auto* panel = root->AddComponent<ConsumeInfo>();
    plaf::GameObject* gridObject = plaf::GameObject::Create("grid", root);
    panel->mGridConsumeList = plaf::Ref<CodeShare::UIItemGrid>(gridObject->AddComponent<CodeShare::UIItemGrid>());
    plaf::GameObject* cell = plaf::GameObject::Create("cell", gridObject);
    cell->AddComponent<yurk_ConsumeItemSlot>()->lblNum = Widget<plaf::Label>(cell, "num");
    cell->SetActive(false);
    panel->mGridConsumeList->m_template = plaf::Ref<plaf::GameObject>(cell);
    panel->mBg = Widget<plaf::Sprite>(root, "bg");
    panel->_LyCheckToggle = Widget<plaf::Toggle>(root, "toggle");
    panel->_LyCheckToggle->SetValue(true);
    root->SetActive(true);
    EXPECT_FALSE(panel->_LyCheckToggle->Value()) << "off from creation";

    panel->SetConsumeInfo(std::make_shared<yurk_ConsumeItemData>(kFixedItem, 1, true));
    panel->SetConsumeGrid();
    EXPECT_EQ(panel->mBg->width, 167);
    EXPECT_EQ(panel->mBg->height, 132);
    panel->SetConsumeInfo(std::make_shared<yurk_ConsumeItemData>(kFixedItem, 1, true));
    panel->SetConsumeInfo(std::make_shared<yurk_ConsumeItemData>(kGemItem, 2, true));
    panel->Submit();
    EXPECT_EQ(panel->mBg->width, 296);
    EXPECT_EQ(panel->mConsumeItemPrice, 0u) << "the price hook gives 0";
    // A record added after Submit starts a new list instead of joining the old one: the count is 1
    // and the first entry is the new item.
    panel->SetConsumeInfo(std::make_shared<yurk_ConsumeItemData>(kChoiceA, 3, true));
    ASSERT_EQ(panel->GetDataCount(), 1);
    EXPECT_EQ(panel->mConsumeList[0]->nItemId, kChoiceA);

    SetGold(int64_t{1} << 33);
    panel->_LyCheckToggle->SetValue(true);  // the toggle's record, and the message box
    auto* grid = panel->mGridConsumeList.Get();
    ASSERT_NE(grid->DataProvider(), nullptr);
    ASSERT_EQ(grid->DataProvider()->size(), 1u);
    auto currency = std::dynamic_pointer_cast<yurk_ConsumeItemData>(grid->DataProvider()->at(0));
    ASSERT_TRUE(currency);
    // The grid now holds gold alone, not the item added before. Its owned count is capped at the
    // largest u32 just as in the cell, since the hero still has 2 to the power of 33.
    EXPECT_EQ(currency->nItemId, DataManager::GetCurrencyItemTypeID(CurrencyType::Gold));
    EXPECT_EQ(currency->nHaveCount, std::numeric_limits<uint32_t>::max());
    EXPECT_TRUE(panel->_LyCheckToggle->Value()) << "with a price of 0 cancelling leaves it on";
    plaf::GameObject::Destroy(root);
}

} // namespace
} // namespace attributetest
