// Counter pairs (texts, binding to an open window through the hero's attribute chain or
// the item event, unbinding on close), tip-button masks and conditions, and the drop-down
// filter's current choice, pull-down list and background height.
#include <map>

#include "app/MPETypes.h"
#include "data/ports/ItemPort.h"
#include "platform/ui/UiInput.h"
#include "ui/UiClassFields.h"
#include "ui/UiTestSupport.h"
#include "ui/ports/HeroPort.h"
#include "ui/text/SpriteLabelPair.h"
#include "ui/text/TipBtnsMgr.h"
#include "ui/text/yurk_Filter.h"

namespace uitest {
namespace {

using namespace CodeShare;

// The fixture plays the hero's side of a binding. Handlers land in a map keyed by owner, so a test
// can fire them by hand and read from the map's size whether a pair is attached.
class PairTest : public UiTest {
protected:
    void SetUp() override {
        auto& hooks = UiHooks::Get();
        hooks.AddHeroAttrHandler = [this](const void* owner, std::function<void(uint32_t)> h) { heroHandlers[owner] = h; };
        hooks.RemoveHeroAttrHandler = [this](const void* owner) { heroHandlers.erase(owner); };
        // The reply spells out both the cheque type and the current gold, so a redraw is visible
        // in the label: type 11 with 7 gold gives "[11:7]", and after a change to 9 gold a fresh
        // query gives "[11:9]".
        HeroPort::Get().GetHaveChequeString = [this](uint32_t type, bool) {
            return "[" + std::to_string(type) + ":" + std::to_string(gold) + "]";
        };
        ItemPort::Get().GetItemAmount = [this](uint32_t, uint32_t, int32_t) { return items; };
        label = plaf::GameObject::Create("count")->AddComponent<plaf::Label>();
        sprite = plaf::GameObject::Create("icon")->AddComponent<plaf::Sprite>();
        pair.m_label = plaf::Ref<plaf::Label>(label);
        pair.m_sprite = plaf::Ref<plaf::Sprite>(sprite);
        AddTestTemplate("Shop", 1);
        AddTestTemplate("Other", 1);
    }
    void TearDown() override {
        // The shared pair outlives each test body, so it is unbound here while the hooks and the
        // ports are still filled in.
        pair.UnbindPairFromForm();
        HeroPort::Get().Clear();
        ItemPort::Get().Clear();
    }
    void ChangeAttr(uint32_t id) {
        // The loop runs over a copy because a handler may unbind its pair, which erases its entry
        // from heroHandlers and would invalidate an iterator into that map.
        auto handlers = heroHandlers;
        for (auto& [owner, h] : handlers) h(id);
    }
    // The hero's gold: cheque 11, currency 1, 64-bit property 19.
    static constexpr uint32_t kGoldAttr = 1000 + 19;

    // Declared before pair and therefore destroyed after it: a pair that unbinds in its destructor
    // still finds this map alive through the removal hook.
    std::map<const void*, std::function<void(uint32_t)>> heroHandlers;
    int64_t gold = 7;
    uint32_t items = 3;
    plaf::Label* label = nullptr;
    plaf::Sprite* sprite = nullptr;
    SpriteLabelPair pair;
};

// A needed amount of 0 means there is none to show, so the count stands alone (12, 0 gives "12");
// any other amount follows a slash (12, 30 gives "12/30").
TEST_F(PairTest, TheCountShowsAloneOrWithTheNeededAmount) {
    sprite->atlasName = "kept";
    pair.ResetPairByItemOrCheque(0, int64_t{12}, 0);
    EXPECT_EQ(label->Text(), "12");
    EXPECT_EQ(sprite->atlasName, "kept") << "id 0 leaves the sprite";
    pair.ResetPairByItemOrCheque(5, int64_t{12}, 30);
    EXPECT_EQ(label->Text(), "12/30");
    // Only bit 63 is set. Read as a signed 64-bit number this is the smallest value, so the label
    // shows a minus sign and not 9223372036854775808.
    pair.ResetPairByItemOrCheque(5, uint64_t{1} << 63, 0);
    EXPECT_EQ(label->Text(), "-9223372036854775808") << "an unsigned count is shown signed";
    // The hero variant takes no count from the caller. The text comes from the hero port as it is,
    // here for cheque type 11 and 7 gold.
    pair.ResetPairByHeroHaveCheque(ChequeType::Gold, 0);
    EXPECT_EQ(label->Text(), "[11:7]");
}

TEST_F(PairTest, APairBindsOnlyToAnOpenWindowAndLetsGoWhenItCloses) {
    Form* shop = Push("Shop");
    Step();
    // This window is taken from the manager's cache and not pushed, so it exists but is not
    // active. Binding to it must leave neither a bound state nor a hero handler.
    Form* hidden = Manager().GetFreeInCache("Other");
    ASSERT_NE(hidden, nullptr);
    pair.BindPairWithHeroHaveCheque2Form(ChequeType::Gold, hidden, 0);
    EXPECT_FALSE(pair.m_isBind()) << "a window that is not active";
    EXPECT_TRUE(heroHandlers.empty());

    // The needed amount is given once and kept by the binding: the redraw that follows a change of
    // gold still ends in "/100".
    pair.BindPairWithHeroHaveCheque2Form(ChequeType::Gold, shop, 100);
    EXPECT_TRUE(pair.m_isBind());
    EXPECT_EQ(label->Text(), "[11:7]/100");
    gold = 9;
    // Property 1020 lies one past gold's 1019. Gold is already 9 here, so the unchanged "[11:7]"
    // shows that the handler looks at the property id before it redraws.
    ChangeAttr(kGoldAttr + 1);
    EXPECT_EQ(label->Text(), "[11:7]/100") << "another property";
    ChangeAttr(kGoldAttr);
    EXPECT_EQ(label->Text(), "[11:9]/100");

    Form* other = Push("Other");
    // The pair still belongs to Shop, so this call does not move it to Other. It does draw the
    // item count, which is 3, without a slash since the needed amount is 0.
    pair.BindItemPair2Form(other, 42, 0, 0);
    EXPECT_EQ(pair.m_bindForm.Get(), shop) << "a bound pair only redraws";
    EXPECT_EQ(label->Text(), "3");
    // The first pop takes away Other, which the pair was never bound to; the second closes Shop,
    // and that close is what releases the pair.
    Main().PopForm();
    Main().PopForm();
    Step();
    EXPECT_FALSE(pair.m_isBind());
    EXPECT_TRUE(heroHandlers.empty());
    gold = 11;
    // With the map empty there is no handler left to run, so the 11 gold never reaches the label
    // and the item count from before stays.
    ChangeAttr(kGoldAttr);
    EXPECT_EQ(label->Text(), "3") << "no redraw after the window closed";

    // Closing a window ends the binding but does not use up the pair: the same object can be bound
    // again, this time to a window opened later.
    Form* again = Push("Other");
    pair.BindItemPair2Form(again, 42, 0, 0);
    EXPECT_TRUE(pair.m_isBind());
    items = 8;
    // An item pair listens to this event and not to the hero's properties. The new amount of 8 is
    // read when the event is delivered during the Step, so the check has to come after it.
    bus->AddNewEvent(MPETypes::OnItemHandler);
    Step();
    EXPECT_EQ(label->Text(), "8");
}

TEST_F(PairTest, ADestroyedPairLeavesNoCallbackBehind) {
    Form* shop = Push("Shop");
    {
        // The inner block ends the pair's life while Shop is still open. This pair has no sprite
        // set, which binding has to tolerate.
        SpriteLabelPair local;
        local.m_label = plaf::Ref<plaf::Label>(label);
        local.BindPairWithHeroHaveCheque2Form(ChequeType::Gold, shop, 0);
        EXPECT_EQ(heroHandlers.size(), 1u);
    }
    EXPECT_TRUE(heroHandlers.empty());
    EXPECT_FALSE(shop->m_onCloseCallBack.Contains(&pair));
    // Shop outlives the local pair. Closing it now runs its close callbacks, and one left behind
    // by that pair would reach a destroyed object.
    Main().PopForm();
    Step();
}

TEST(TipBtnsMgr, MasksConditionsAndFirstRegistrations) {
    using S = TipBtnsMgr::BtnStatus;
    // Checked at compile time, so a shifted status value breaks the build and not a running test.
    // 32544 is 0x7F20, that is bit 5 together with bits 8 to 14.
    static_assert(TipBtnsMgr::NormalCommon == 32544);
    // Every status contributes one bit and the mask is their union: bit 18 and bit 0 give 262145.
    // The vector overload on the next line has to agree with the list overload.
    EXPECT_EQ(TipBtnsMgr::MakeViewShowType({S::Use, S::More}), (uint64_t{1} << 18) | 1);
    EXPECT_EQ(TipBtnsMgr::MakeViewShowType(std::vector<S>{S::CallBack}), TipBtnsMgr::CallbackType);

    plaf::FrameDriver driver;
    auto make = [](const char* name) { return plaf::GameObject::Create(name); };
    plaf::GameObject *equip = make("equip"), *show = make("show"), *sell = make("sell"), *sell2 = make("sell2"),
                     *use = make("use");
    TipBtnsMgr tips;
    // A button needs both its bit in the mask and a condition that holds. A null condition, as for
    // the buttons below, counts as one that holds.
    tips.AddBtn(S::Equip, equip, [] { return false; });
    tips.AddBtn(S::Show, show, nullptr);
    tips.AddBtn(S::Sell, sell, nullptr);
    // The first button registered for a status keeps it. sell2 is ignored, so no later call
    // touches it and it stays active as it was created.
    tips.AddBtn(S::Sell, sell2, nullptr);
    tips.AddBtn(S::Use, use, nullptr);
    tips.SetShowStatus(TipBtnsMgr::NormalEquipDetailView);
    EXPECT_FALSE(equip->ActiveSelf()) << "its condition fails";
    EXPECT_TRUE(show->ActiveSelf());
    EXPECT_TRUE(sell->ActiveSelf());
    EXPECT_TRUE(sell2->ActiveSelf()) << "the second Sell button was never registered";
    EXPECT_FALSE(use->ActiveSelf()) << "not in the mask";
    EXPECT_FALSE(tips.CheckCanBtnShow(S::Split)) << "never registered";
    EXPECT_TRUE(tips.CheckCanBtnShow(S::Sell));
    // Hiding comes before forgetting on purpose: show has to be off at this point, or the last
    // check could not tell a forgotten button from one that the full mask had switched on.
    tips.InitAllStatus();
    EXPECT_FALSE(show->ActiveSelf());
    tips.ClearAllStatus();
    tips.SetShowStatus(TipBtnsMgr::AllBtnStatus);
    EXPECT_FALSE(show->ActiveSelf()) << "forgotten";
}

class FilterTest : public UiTest {
protected:
    void SetUp() override {
        plaf::GameObject* root = plaf::GameObject::Create("filter");
        // The root stays inactive until every reference below is set, so the filter starts up with
        // its complete set of children and can work out its height limit from the panel.
        root->SetActive(false);
        filter = root->AddComponent<yurk_Filter>();
        filter->m_show = plaf::Ref<plaf::Label>(plaf::GameObject::Create("title", root)->AddComponent<plaf::Label>());
        plaf::GameObject* pullDown = plaf::GameObject::Create("pullDown", root);
        filter->m_pullDown = plaf::Ref<plaf::GameObject>(pullDown);
        filter->m_pullDownBG = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("bg", pullDown)->AddComponent<plaf::Sprite>());
        plaf::GameObject* view = plaf::GameObject::Create("view", pullDown);
        auto* panel = view->AddComponent<plaf::Panel>();
        // The clip height of 300 sets the limit for the background. The test finds 308, which is
        // this height plus the same 8 that is added to the height of the rows.
        panel->baseClipRegion = {0, 0, 200, 300};
        panel->clipSoftness = {0, 4};
        filter->m_scrollView = plaf::Ref<plaf::ScrollView>(view->AddComponent<plaf::ScrollView>());
        plaf::GameObject* gridObject = plaf::GameObject::Create("grid", view);
        auto* grid = gridObject->AddComponent<UIItemGrid>();
        // The half unit makes the height sum carry fractions: two rows give 61 exactly, while a
        // row height cut to 30 would give 60.
        grid->cellHeight = 30.5f;
        plaf::GameObject* cell = plaf::GameObject::Create("cell", gridObject);
        cell->AddComponent<plaf::Button>();
        // The click is passed on by method name, so this string must match the cell's method
        // exactly or a simulated click would choose nothing.
        cell->AddComponent<plaf::ButtonMessage>()->functionName = "OnClickItem";
        auto* slot = cell->AddComponent<yurk_FilterItemSlot>();
        slot->m_name = plaf::Ref<plaf::Label>(plaf::GameObject::Create("name", cell)->AddComponent<plaf::Label>());
        grid->m_template = plaf::Ref<plaf::GameObject>(cell);
        filter->m_grid = plaf::Ref<UIItemGrid>(grid);
        // Only the newly chosen cell is recorded. The length of the list therefore counts how
        // often the filter announced a choice.
        filter->_OnSelectChange = [this](UIItemSlot* s, UIItemSlot*) { chosen.push_back(s); };
        root->SetActive(true);
        Step();
    }
    // Reads the records behind the cells and not the labels, so the result is what the filter put
    // in its list, in cell order.
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        for (UIItemSlot* c : filter->m_grid->getComponentsInChildren(false))
            out.push_back(c->GetItemData<yurk_Filter::FilterItemData>()->m_text);
        return out;
    }
    yurk_Filter* filter = nullptr;
    std::vector<UIItemSlot*> chosen;
};

TEST_F(FilterTest, TheCurrentChoiceStaysOutOfThePullDown) {
    EXPECT_FALSE(filter->m_pullDown->ActiveSelf());
    EXPECT_EQ(filter->MaxHeight, 308);
    UIItemDataList records{std::make_shared<yurk_Filter::FilterItemData>("zero"), std::make_shared<yurk_Filter::FilterItemData>("one"),
                           std::make_shared<yurk_Filter::FilterItemData>("two")};
    // The index is set before the records and takes effect when they arrive: index 1 of zero, one,
    // two puts "one" in the title without announcing a choice.
    filter->DefaultIndex(1);
    filter->DataProvider(records);
    EXPECT_EQ(filter->m_show->Text(), "one");
    filter->OnClickTitle();
    EXPECT_TRUE(filter->m_pullDown->ActiveSelf());
    // Three records less the current one leave two rows, so the background is 2 times 30.5 plus 8,
    // which is 69.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"zero", "two"}));
    EXPECT_EQ(filter->m_pullDownBG->height, 69) << "8 + 61";
    EXPECT_TRUE(chosen.empty());

    // Positions count listed cells, not records. With "one" left out, position 1 is "two",
    // although that is record 2.
    plaf::UiInput::Click(filter->m_grid->getComponentsInChildren(false)[1]->GetGameObject());
    EXPECT_FALSE(filter->m_pullDown->ActiveSelf());
    EXPECT_EQ(filter->m_show->Text(), "two");
    ASSERT_EQ(chosen.size(), 1u);
    filter->OnClickTitle();
    // The former choice returns to its place in record order and is not appended: "one" stands
    // after "zero" again, and "two" is now the one left out.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"zero", "one"}));
    EXPECT_EQ(chosen.size(), 1u) << "reopening chooses nothing";
    filter->OnClickTitle();
    EXPECT_FALSE(filter->m_pullDown->ActiveSelf());

    UIItemDataList many;
    for (int i = 0; i < 40; ++i) many.push_back(std::make_shared<yurk_Filter::FilterItemData>("r"));
    // With 40 records, index 99 has no record. The filter neither fails nor falls back to the
    // first one; the title simply stays.
    filter->DefaultIndex(99);
    filter->DataProvider(many);
    EXPECT_EQ(filter->m_show->Text(), "two") << "an index outside the list keeps the title";
    filter->OpenFilter();
    // Even 39 rows would need 1189.5 plus 8, far above the limit, so the height stops at 308.
    EXPECT_EQ(filter->m_pullDownBG->height, 308) << "limited to the panel";
}

} // namespace
} // namespace uitest
