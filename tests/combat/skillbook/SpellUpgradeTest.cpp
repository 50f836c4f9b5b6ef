// The spell upgrade window from its built-in template (the listed spells, their levels, stars
// and qualities, the panels and the upgrade prompt), and the addition-spell item cell with a
// game session on the scripted game server (127.0.0.1): the use count 420 and its answers (short
// or refused ones change nothing), and the use request 66 of the exchange button.
#include <gtest/gtest.h>

#include <algorithm>


#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "combat/skillbook/SkillBookPeer.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellRecords.h"
#include "combat/skillbook/yurk_AdditionSpellSlot.h"
#include "combat/skillbook/yurk_SpellUpgradeSlot.h"
#include "combat/skillbook/yurk_SpellUpgradeTemplate.h"
#include "combat/skillbook/yurk_SpellUpgradeView.h"
#include "combat/skillbook/SkillBookTables.h"
#include "data/BagCountStub.h"
#include "data/DataManager.h"
#include "data/LookupEnums.h"
#include "data/MoreRowChecks.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/ports/ItemPort.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace spellupgradetest {

namespace {

using nlohmann::json;
using uitest::TextRow;

constexpr uint32_t kPill = 7101;
constexpr uint32_t kCostCurrency = 7;
// Works out as 500000 + 7 = 500007. The item name filed under this id, "jade", is what the cell
// prints as the currency.
constexpr uint32_t kCostItem = 500000 + kCostCurrency;  // the currency's stand-in item type

// A bag entry of which only the slot varies, so a use request shows which of several pills was
// picked. The prototype is null, and the slot type 1 matches the one the lookup in the exchange
// test answers to.
class FakeBagItem : public LookupItem {
public:
    explicit FakeBagItem(uint32_t slot) : mSlot(slot) {}
    uint32_t GetItemTypeID() const override { return kPill; }
    const ItemPrototype* GetItemProto() const override { return nullptr; }
    std::string ItemName() const override { return "pill"; }
    uint32_t GetItemSlot() const override { return mSlot; }
    uint32_t GetItemSlotType() const override { return 1; }
    uint32_t GetQuality() const override { return 0; }

private:
    uint32_t mSlot;
};

using Tables = skillbooktest::SpellTables;
const std::vector<std::string> kLayouts = {"system_tables.layout", "spells.layout", "items.layout", "item_side.layout"};

class SpellUpgradeTest : public uitest::UiTest, protected skillbooktest::SkillBookPeer {
protected:
    // Fills the tables first, then the hero and the bag. The hero, the item port and the event
    // manager are shared singletons, so whatever is set on them here has to be undone in the
    // destructor.
    SpellUpgradeTest() {
        json texts = json::array({TextRow(33053, "quality seven"), TextRow(400001095, "no spell here"),
                                  TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, kPill), "Spirit pill"),
                                  TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, kCostItem), "jade"),
                                  TextRow(textkey::Make(STRING_TEXT_TYPE::SPELL_NAME, 20305), "Thunder")});
        json spells = json::array();
        for (uint32_t id : {20305u, 512u, 30107u}) spells.push_back({{"spellID", id}, {"spellIconId", 0}});
        tables = std::make_unique<Tables>(std::vector<fixtures::TableValues>{
            {"string_text_list", texts},
            {"SpellInfo", spells},
            {"ItemPrototype", json::array({{{"itemTypeID", kPill}, {"itemIconId", 0}},
                                           {{"itemTypeID", kCostItem}, {"itemIconId", 0}}})},
            {"ItemUseDesign", json::array({{{"Id", kPill}, {"AllGameUseNum", 10}}})}},
                                          kLayouts);
        Hero& hero = Hero::Instance();
        // The first entry, 900, is not listed by the window: position 0 is entry 1, so the
        // positions hold 20305, 512, nothing and 30107.
        hero.m_allCombatSpells = {900, 20305, 512, 0, 30107};
        // One record per position, not per spell: stars first, then quality. Position 0 has 2
        // stars, position 1 has quality 7, position 2 has 5 stars and quality 15, and position 3
        // has no record.
        hero.m_InitialtiveSpellProperties = {{2, 0, 0}, {0, 7, 0}, {5, 15, 0}};
        bagcounttest::FillBagCount([](uint32_t type) { return type == kPill ? 2u : 0u; });
        // The handler captures this and is registered under it, so it has to be removed before the
        // fixture goes away; a later event would otherwise call into a destroyed object.
        MPEventManager::Instance()->AddEventHandlerOfObj(this, MPETypes::RefreshSpellPoint,
                                                         [this](const MPEventArgs&) { ++spellPointEvents; });
    }
    // Undoes the shared state. Left in place, the hooks and the hero's spells would leak into
    // whichever test runs next in the process.
    ~SpellUpgradeTest() override {
        MPEventManager::Instance()->RemoveAllMPEventHandlerOfObj(this);
        ItemPort::Get().GetItemAmount = nullptr;
        ItemPort::Get().GetItemsByTypeId = nullptr;
        Hero::Instance().m_allCombatSpells.clear();
        Hero::Instance().m_InitialtiveSpellProperties.clear();
    }

    void Connect() { ConnectPeer("spell_upgrade.json", [this] { Step(); }); }

    static plaf::Ref<plaf::Label> LabelOn(plaf::GameObject* parent, const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, parent)->AddComponent<plaf::Label>());
    }
    // Builds the cell by hand instead of from a template. It stays inactive until all its widgets
    // are assigned, so it does not become active with empty references. The caller still has to
    // set the index and the data before Dirty.
    yurk_AdditionSpellSlot* AdditionCell() {
        plaf::GameObject* go = plaf::GameObject::Create("cell");
        go->SetActive(false);
        auto* cell = go->AddComponent<yurk_AdditionSpellSlot>();
        cell->m_Icon = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("icon", go)->AddComponent<plaf::Sprite>());
        cell->m_Count = LabelOn(go, "count");
        cell->m_name = LabelOn(go, "name");
        cell->m_Des = LabelOn(go, "des");
        cell->m_Source = LabelOn(go, "source");
        cell->m_CanGet = LabelOn(go, "canGet");
        go->SetActive(true);
        return cell;
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return label.Get() ? label.Get()->Text() : "<none>"; }

    // The step after the push lets the grid draw its cells before a test looks at them. Null is
    // returned when the window did not open or has another type.
    yurk_SpellUpgradeView* Open() {
        auto* view = dynamic_cast<yurk_SpellUpgradeView*>(Push("yurk_SpellUpgradeView"));
        Step();
        return view;
    }
    // Collects the cells afresh at each call. Call it again after a redraw, since the pointers
    // from an earlier call need not be the cells now on show.
    static std::vector<yurk_SpellUpgradeSlot*> Cells(yurk_SpellUpgradeView& view) {
        std::vector<yurk_SpellUpgradeSlot*> cells;
        for (CodeShare::UIItemSlot* slot : view.m_spellGrid.Get()->getComponentsInChildren(false))
            if (auto* cell = dynamic_cast<yurk_SpellUpgradeSlot*>(slot)) cells.push_back(cell);
        return cells;
    }
    // Stars are drawn as slots of a nested grid, so the number of slots found there is the star
    // count.
    static size_t Stars(yurk_SpellUpgradeSlot& cell) { return cell.m_star.Get()->getComponentsInChildren(false).size(); }

    // Raised by the handler from the constructor; the use-count test reads it to see that only
    // good answers announce a change.
    int spellPointEvents = 0;
};

TEST_F(SpellUpgradeTest, QualityGrades) {
    struct Case {
        // The pairs pin the step from grade 0 to 1 between qualities 2 and 3, and the cap: 14, 15
        // and 40 all give 4. Grades pick the colour, so quality 7 with grade 2 is purple and 15
        // with grade 4 is red in the view test.
        uint32_t quality, grade;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {7, 2}, {14, 4}, {15, 4}, {40, 4}};
    for (const Case& c : cases) EXPECT_EQ(yurk_SpellUpgradeSlot::QualityGrade(c.quality), c.grade) << c.quality;
}

TEST_F(SpellUpgradeTest, TheViewListsTheFirstFourActiveSpellsWithTheirPositionRecords) {
    yurk_SpellUpgradeView* view = Open();
    ASSERT_NE(view, nullptr);
    std::vector<yurk_SpellUpgradeSlot*> cells = Cells(*view);
    ASSERT_EQ(cells.size(), 4u);
    // Spell 20305 at position 0 (2 stars, quality 0), 512 at 1 (quality 7), the empty position 2
    // and 30107 at position 3, which has no property record.
    struct Row {
        // In these rows the level is the last three digits of the spell id: 20305 gives "305" and
        // 30107 gives "107". The empty position has no level text.
        std::string level;
        size_t stars;
        SpellColor grade;
        std::string qualityText;
        bool locked;
    } rows[] = {{"305", 2, SpellColor::eWhite, "", false},
                {"512", 0, SpellColor::ePurple, "quality seven", false},
                {"", 0, SpellColor::eWhite, "", true},
                {"107", 0, SpellColor::eWhite, "", false}};
    for (size_t i = 0; i < cells.size(); ++i) {
        yurk_SpellUpgradeSlot& cell = *cells[i];
        // Adds the position to each failure message, as the checks below look alike for all four
        // cells.
        SCOPED_TRACE(i);
        EXPECT_EQ(cell.nIndex, static_cast<int>(i));
        EXPECT_EQ(Text(cell.m_level), rows[i].level);
        EXPECT_EQ(Stars(cell), rows[i].stars);
        // The lock follows the empty position, not a missing record: position 3 has no record, yet
        // it is unlocked and shows 0 stars in white.
        EXPECT_EQ(cell.m_lock.Get()->ActiveSelf(), rows[i].locked);
        if (rows[i].locked) continue;  // no prototype: the rest stays as it was
        EXPECT_EQ(cell.m_quality.Get()->color, DataManager::GetSpellColor(rows[i].grade));
        EXPECT_EQ(cell.m_name.Get()->color, DataManager::GetSpellColor(rows[i].grade));
        EXPECT_EQ(Text(cell.m_lbQuality), rows[i].qualityText);
    }
    EXPECT_EQ(Text(cells[0]->m_name), "Thunder");

    // A third position record with quality 15 shows the top grade once the spells change.
    Hero::Instance().m_allCombatSpells = {900, 20305, 512, 30107};
    MPEventManager::Instance()->AddNewEvent(MPETypes::SKILL_UPGRADE);
    Step(2);
    cells = Cells(*view);
    EXPECT_EQ(Text(cells[2]->m_level), "107");
    EXPECT_EQ(Stars(*cells[2]), 5u);
    EXPECT_EQ(cells[2]->m_quality.Get()->color, DataManager::GetSpellColor(SpellColor::eRed));
    // The list keeps its four entries even though only three spells remain; the last becomes an
    // entry with id 0 instead of disappearing.
    EXPECT_EQ(std::static_pointer_cast<UpgradeSpellData>(view->Spells()[3])->spellid, 0u) << "past the list: empty";
}

TEST_F(SpellUpgradeTest, TogglesSwitchThePanelsAndUpgradeOfAnEmptyPositionPrompts) {
    yurk_SpellUpgradeView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->m_template.size(), 2u);
    // Template 0 is the quality panel and template 1 the star panel, in the same order as the
    // toggles. Only the panel chosen last is active.
    yurk_SpellUpgradeTemplate* quality = view->m_template[0].Get();
    yurk_SpellUpgradeTemplate* star = view->m_template[1].Get();
    EXPECT_TRUE(view->m_toggle[0].Get()->Value());
    EXPECT_EQ(view->m_slot, 0);
    EXPECT_TRUE(quality->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(star->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(star->m_star);

    view->OnClickStar();
    EXPECT_FALSE(quality->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(star->GetGameObject()->ActiveSelf());
    // Selecting a cell has to reach both the view and the open panel, because the panel acts on
    // its own m_spellSlot when the upgrade is clicked.
    view->m_spellGrid.Get()->SelectItemSlot(2);
    EXPECT_EQ(view->m_slot, 2);
    EXPECT_EQ(star->m_spellSlot, 2u);

    // Position 2 holds no spell: the prompt; position 0 holds 20305: nothing yet.
    struct Case {
        // Position 7 lies past the four listed ones and is treated like an empty one: it prompts
        // and does not fail.
        uint32_t position;
        std::vector<std::string> prompts;
    } cases[] = {{2, {"no spell here"}}, {0, {}}, {7, {"no spell here"}}};
    for (const Case& c : cases) {
        // The prompts pile up across clicks, so without clearing them the case for position 0
        // would still see the prompt from position 2.
        prompts.clear();
        star->Open(static_cast<int32_t>(c.position));
        star->OnClickUpgrade();
        EXPECT_EQ(prompts, c.prompts) << c.position;
    }
    view->OnClickQuality();
    EXPECT_TRUE(quality->GetGameObject()->ActiveSelf());
    // The loop left the star panel at position 7 by opening it directly, but the view's own choice
    // stayed at 2, and that is what the quality panel receives.
    EXPECT_EQ(quality->m_spellSlot, 2u);
}

TEST_F(SpellUpgradeTest, AdditionItemUseCountOverTheScriptedServer) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    yurk_AdditionSpellSlot* cell = AdditionCell();
    cell->nIndex = 0;
    // The pattern's {0} takes the currency's item name and {1} the amount, so "costs {1} {0}" with
    // currency 7 and 30 reads "costs 30 jade".
    cell->SetItemData(std::make_shared<yurk_AdditionSpellData>(kPill, "costs {1} {0}", "the market", kCostCurrency, 30));
    // Asks the server for the use count. The texts are filled only by a good answer, hence the
    // check for an empty label before the pumping starts.
    cell->Dirty(true);
    EXPECT_EQ(Text(cell->m_CanGet), "") << "the texts wait for the answer";
    // The 3 comes from the server's answer and the 10 from AllGameUseNum in the pill's
    // ItemUseDesign row. The 2 checked next is the bag count set up by the fixture.
    ASSERT_TRUE(Pump([&] { return Text(cell->m_CanGet) == "3/10"; })) << peer->Output();
    EXPECT_EQ(Text(cell->m_Count), "2");
    EXPECT_EQ(Text(cell->m_name), "Spirit pill");
    EXPECT_EQ(Text(cell->m_Des), "costs 30 jade");
    EXPECT_EQ(Text(cell->m_Source), "the market");
    Step();
    EXPECT_EQ(spellPointEvents, 1);

    // A count cut short and a reply shorter than its result are logged and change nothing; a
    // refusal changes nothing either; the next good answer shows its count.
    for (size_t errors = 1; errors <= 2; ++errors) {
        // Waits for each error before asking again, so every request meets its own bad answer; the
        // label must keep the last good count meanwhile.
        cell->Dirty(true);
        ASSERT_TRUE(Pump([&] { return log.Count(plaf::LogLevel::Error) >= errors; })) << peer->Output();
        EXPECT_EQ(Text(cell->m_CanGet), "3/10");
    }
    // Two requests, because the first is refused, which leaves the label as it was and gives
    // nothing to wait for. The second brings the count of 4.
    cell->Dirty(true);
    cell->Dirty(true);
    ASSERT_TRUE(Pump([&] { return Text(cell->m_CanGet) == "4/10"; })) << peer->Output();
    Step();
    // One event for "3/10" and one for "4/10"; the three answers in between raised none.
    EXPECT_EQ(spellPointEvents, 2);
    // 1 first request + 2 with broken answers + 2 here = 5, so a failed answer does not trigger a
    // repeat by itself.
    EXPECT_EQ(SentCount(420), 5u);

    // Exchange without the item sends nothing; with one it uses the first one's bag slot.
    cell->OnClickExchange();
    ItemPort::Get().GetItemsByTypeId = [](uint32_t slotType, uint32_t type) {
        std::vector<std::shared_ptr<LookupItem>> items;
        // Offers two pills, so that taking the first can be told from taking the last. Any other
        // slot type or item yields an empty list.
        if (slotType == 1 && type == kPill) items = {std::make_shared<FakeBagItem>(34), std::make_shared<FakeBagItem>(35)};
        return items;
    };
    cell->OnClickExchange();
    ASSERT_TRUE(Pump([&] { return SentCount(66) > 0; })) << peer->Output();
    std::vector<std::string> uses;
    for (const std::string& s : Sent())
        if (s.rfind("66:", 0) == 0) uses.push_back(s);
    // The request opens with the bag slot as a little-endian 32-bit number: 22000000 is 0x22, or
    // 34, the first pill and not 35. As the list holds exactly one entry, the earlier click
    // without an item sent nothing.
    EXPECT_EQ(uses, (std::vector<std::string>{"66:2200000001000000"}));
}

} // namespace

} // namespace spellupgradetest
