// The skill bar of the main screen: which slotted spells it marks castable by the worn weapon,
// the equipped marks, the refusal of an uncastable cell, the held cast with its cooldown
// prompt, repeats and move block, and the cooldown cover.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "combat/CombatModule.h"
#include "combat/SpellRowFlags.h"
#include "combat/input/SkillGroupCtrl.h"
#include "combat/input/SkillGroupHooks.h"
#include "combat/input/SkillGroupSlot.h"
#include "combat/input/SpellIcon.h"
#include "combat/input/SpellButtonHooks.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "combat/records/CooldownRecord.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/ports/ItemPort.h"
#include "data/ports/PromptPort.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "presentation/appearance/FashionComponet.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace skillgrouptest {

namespace {

using nlohmann::json;

// Spells: 3001 without a weapon limit, 3002 limited to weapon class 5 (3003 too, granted by the
// worn sword), 3004 a charge spell, 3005 cooling down inside its own charges (isInlayCD).
constexpr uint32_t kFree = 3001, kLimited = 3002, kGranted = 3003, kCharge = 3004, kInlay = 3005;
// A weapon limit is a bit mask in which bit n stands for weapon class n, so this one admits class
// 5 alone.
constexpr uint32_t kWeaponBit5 = 1u << 5;

// Builds one SpellInfo row. The defaults give a spell without a weapon limit; a show type of 2 is
// what makes kCharge a charge spell in these tests. The flags column is written only for an inlay
// spell, and the other rows leave it out.
json Spell(uint32_t id, uint32_t weapons = 0, uint32_t showType = 0, bool inlay = false) {
    json row = {{"spellID", id}, {"spellLimitCareers", 0}, {"spellLimitWeapons", weapons}, {"spellShowType", showType}};
    if (inlay) row["spellFlags"] = combattest::SpellFlags({"isInlayCD"});
    return row;
}

// A worn item whose equipment grants one spell.
class GrantingItem : public RuleItem {
public:
    // Both sides of the grant are filled: the equipment prototype lists the spell, and the item's
    // own property names index 0, the spell's place in that list.
    explicit GrantingItem(uint32_t spell) {
        equip.spellIDs = {spell};
        prop.itemEquipSpellIdxs = {0};
    }
    uint32_t GetItemTypeID() const override { return 1; }
    // There is no base prototype, so the grant has to be found through GetEquipProto and
    // GetRuleItemProp alone.
    const ItemPrototype* GetItemProto() const override { return nullptr; }
    const ItemEquipPrototype* GetEquipProto() const override { return &equip; }
    const RuleItemProp* GetRuleItemProp() const override { return &prop; }
    // The getters hand out pointers to these two members, so they are valid only as long as the
    // item lives.
    ItemEquipPrototype equip;
    RuleItemProp prop;
};

// Builds a working skill bar around the Hero singleton, with the outside calls replaced by
// recorders: pressed takes the requested spell IDs, prompts the shown texts, and calls the names
// of the other hooks in order. Tests put spells into the hero's slots with Fill, act on a Cell,
// step frames and then read the recorders.
class SkillGroupTest : public uitest::UiTest {
protected:
    // The order matters: module and load task come first, then the tables, the app with its
    // cooldown manager, the hero's state and the hooks. The bar is built last, because MakeBar
    // already runs a frame that may use all of them.
    SkillGroupTest() : sword(kGranted) {
        CombatModule::Install();
        // Registered before the tables are loaded below, so that the spell rows reach SpellMgr in
        // that load.
        SpellMgr::RegisterLoadTask(db);
        json texts = json::array({uitest::TextRow(uitest::ClientText(SkillGroupSlot::kCoolDownText), "cooling"),
                                  uitest::TextRow(uitest::ClientText(SkillGroupCtrl::kCantCastText), "cannot")});
        morerows::LoadGenerated(db, {"system_tables.layout", "spells.layout"},
                                {{"SpellInfo", json::array({Spell(kFree), Spell(kLimited, kWeaponBit5),
                                                            Spell(kGranted, kWeaponBit5), Spell(kCharge, 0, 2),
                                                            Spell(kInlay, 0, 0, true)})},
                                 {"string_text_list", texts}});
        app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        app->GetGameObject()->AddComponent<CoolDownMgr>();
        Hero& hero = Hero::Instance();
        // The hero is a singleton that outlives a single test, so slots, combat list and move flag
        // are reset here.
        hero.mSpellPCSlot = {};
        hero.m_allCombatSpells.clear();
        hero.RemoveCantMoveFlag(Unit::IsDuration);

        SkillGroupHooks& bar = SkillGroupHooks::Get();
        // Stands in for the worn weapon: the test decides through weaponMeets, but the answer is
        // yes only if the bar passes on exactly the spell's own mask. A wrong mask would make the
        // castable cases fail.
        bar.CheckWeapon = [this](uint32_t limits) { return weaponMeets && limits == kWeaponBit5; };
        bar.CancelEndCharge = [this] { calls.push_back("CancelEndCharge"); };
        bar.ForceEndSpellCharge = [this] { calls.push_back("ForceEndSpellCharge"); };
        bar.UpdateSpellInfos = [this] { calls.push_back("UpdateSpellInfos"); };
        // Reports each request as accepted and notes its spell ID, so the length of pressed is the
        // number of requests.
        SpellButtonHooks::Get().ManualPressSpell = [this](const SpellPrototype* spell) {
            pressed.push_back(spell->siInfo->spellID);
            return true;
        };
        // The sword is worn in slot 6 of slot type 0; any other place answers as empty.
        ItemPort::Get().GetItem = [this](uint32_t slotType, uint32_t slot) -> const RuleItem* {
            return slotType == 0 && slot == 6 ? &sword : nullptr;
        };
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        ctrl = MakeBar();
    }
    ~SkillGroupTest() override {
        // The hooks are shared objects and their lambdas capture this fixture, so they are emptied
        // before its members go away.
        SkillGroupHooks::Get().Clear();
        SpellButtonHooks::Get().Clear();
        ItemPort::Get().GetItem = nullptr;
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        Hero::Instance().m_allCombatSpells.clear();
        Hero::Instance().RemoveCantMoveFlag(Unit::IsDuration);
        CombatModule::Uninstall();
    }

    // The bar as the main window's template lays it out: a grid with a hidden cell template.
    SkillGroupCtrl* MakeBar() {
        // The tree stays inactive while its parts are wired and is switched on only when the grid,
        // the template and the base skill are all set.
        plaf::GameObject* root = plaf::GameObject::Create("skills");
        root->SetActive(false);
        plaf::GameObject* gridGo = plaf::GameObject::Create("grid", root);
        auto* grid = gridGo->AddComponent<CodeShare::UIItemGrid>();
        plaf::GameObject* tmpl = plaf::GameObject::Create("cell", gridGo);
        tmpl->SetActive(false);
        // This one cell serves twice: its object is the template the grid copies, and the
        // component itself is the bar's mBaseSkill.
        auto* cell = tmpl->AddComponent<SkillGroupSlot>();
        cell->mIcon = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("icon", tmpl)->AddComponent<plaf::Sprite>());
        cell->Cover = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("cover", tmpl)->AddComponent<plaf::Sprite>());
        cell->mask = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("mask", tmpl)->AddComponent<plaf::Sprite>());
        cell->equip = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("equip", tmpl));
        grid->m_template = plaf::Ref<plaf::GameObject>(tmpl);
        auto* bar = root->AddComponent<SkillGroupCtrl>();
        bar->mGrid = plaf::Ref<CodeShare::UIItemGrid>(grid);
        bar->mBaseSkill = plaf::Ref<SkillGroupSlot>(cell);
        root->SetActive(true);
        Step();
        return bar;
    }
    // The bar's cell of slot `slot` (1 to 10).
    SkillGroupSlot& Cell(int slot) {
        // Slots count from 1 and grid cells from 0, so slot 10 is cell 9.
        auto* cell = dynamic_cast<SkillGroupSlot*>(ctrl->mGrid->GetUIItemSlot(slot - 1));
        EXPECT_NE(cell, nullptr);
        return *cell;
    }
    // Writes only the listed slots and then rebuilds the bar; slots not named keep what an earlier
    // Fill gave them. An ID of 0 empties a slot.
    void Fill(std::initializer_list<std::pair<int, uint32_t>> slots) {
        for (auto [slot, spell] : slots) Hero::Instance().mSpellPCSlot[static_cast<size_t>(slot)] = spell;
        ctrl->SetSkillGroup(false);
    }
    // The fields pass through ReadCooldown first, so the manager receives a record in its decoded
    // form. Times are in milliseconds: a recovery of 10000 with 4000 elapsed leaves 6 s.
    void AddCooldown(uint32_t spellId, const combatwire::CooldownFields& fields) {
        CoolDownMgr::Instance()->AddCoolDown(static_cast<uint32_t>(CooldownTypes::COOLDOWN_TYPE_SPELL), spellId,
                                             combatwire::ReadCooldown(fields));
    }
    static bool MoveBlocked() { return Hero::Instance().IsOutOfMove(); }

    // Members are built in this order and destroyed in reverse, so the registry exists before the
    // data managers and outlasts them.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    AppGame* app = nullptr;
    GrantingItem sword;
    SkillGroupCtrl* ctrl = nullptr;
    bool weaponMeets = false;
    std::vector<uint32_t> pressed;
    std::vector<std::string> prompts, calls;
};

// The rule under test: a spell without a limit is castable; a limited one needs to be in the
// combat list, or else to have both a fitting weapon and a worn item that grants it. So kLimited
// with a fitting weapon fails, since the sword grants only kGranted.
TEST_F(SkillGroupTest, WeaponLimitedSpellsAreCastableByWeaponEquipmentOrCombatList) {
    struct Case {
        uint32_t spell;
        bool weaponMeets, inCombatList, castable;
    } cases[] = {
        {kFree, false, false, true},      // no limit
        {kLimited, false, false, false},  // the weapon does not meet it
        {kLimited, false, true, true},    // ... but the combat list holds it
        {kLimited, true, false, false},   // met, but no worn item grants it
        {kLimited, true, true, true},
        {kGranted, true, false, true},    // met and granted by the worn sword
        {kGranted, false, false, false},  // granted, but the weapon does not meet it
        {9999, false, false, true},       // no prototype
    };
    for (const Case& c : cases) {
        weaponMeets = c.weaponMeets;
        // Each case starts from an empty list; an entry left by the case before would make a
        // limited spell castable.
        Hero::Instance().m_allCombatSpells.clear();
        if (c.inCombatList) Hero::Instance().m_allCombatSpells.push_back(c.spell);
        // Emptied just before Fill, so the comparison below proves that one rebuild calls
        // UpdateSpellInfos exactly once.
        calls.clear();
        Fill({{1, c.spell}});
        // The bar has ten records however few slots are filled.
        ASSERT_EQ(ctrl->Records().size(), 10u);
        auto record = std::dynamic_pointer_cast<SkillGroupSlotData>(ctrl->Records()[0]);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->spellId, c.spell);
        EXPECT_EQ(record->canCast, c.castable) << c.spell << " weapon " << c.weaponMeets << " list " << c.inCombatList;
        // The mask is the visible opposite of canCast: it is shown on the cells that refuse to
        // cast.
        EXPECT_EQ(Cell(1).mask->GetGameObject()->ActiveSelf(), !c.castable) << c.spell;
        EXPECT_EQ(calls, std::vector<std::string>{"UpdateSpellInfos"}) << "the auto-combat lists follow the bar";
    }
}

TEST_F(SkillGroupTest, BarListsSlotsOneToTenMarksEquippedSpellsAndRefusesUncastableCells) {
    Hero::Instance().mSpellPCSlot[0] = kCharge;   // the base attack is not on the bar
    Hero::Instance().mSpellPCSlot[11] = kInlay;   // nor slot 11, though it counts as equipped
    Fill({{1, kFree}, {2, kLimited}, {4, kFree}, {10, kInlay}});
    std::vector<uint32_t> ids;
    for (const auto& r : ctrl->Records()) ids.push_back(std::dynamic_pointer_cast<SkillGroupSlotData>(r)->spellId);
    // Position i holds slot i + 1. The spells put into slots 0 and 11 do not appear, and empty
    // slots keep their place as 0 instead of closing up.
    EXPECT_EQ(ids, (std::vector<uint32_t>{kFree, kLimited, 0, kFree, 0, 0, 0, 0, 0, kInlay}));

    struct Mark {
        int slot;
        bool equipped;
    } marks[] = {{1, true}, {4, true}, {2, true}, {10, true}, {3, false}};
    // The mark depends on the spell being slotted, not on its being castable: slot 2 is marked
    // although its weapon limit is not met, while the empty slot 3 is not.
    for (const Mark& m : marks) EXPECT_EQ(Cell(m.slot).equip->ActiveSelf(), m.equipped) << "slot " << m.slot;
    EXPECT_EQ(Cell(3).mIcon->spriteName, SpellIcon::kEmpty) << "an empty slot shows the placeholder";

    // Choosing a cell: the uncastable one says so, the castable one changes nothing.
    ctrl->mGrid->SelectItemSlot(&Cell(1));
    EXPECT_TRUE(prompts.empty());
    ctrl->mGrid->SelectItemSlot(&Cell(2));
    EXPECT_EQ(prompts, std::vector<std::string>{"cannot"});
}

// Two things decide a held cast: the cooldown record and the inlay flag. A plain spell with a
// running record sends no request and prompts, even with 1.5 charges stored. An inlay spell never
// prompts here; it repeats with charges stored and waits without them.
TEST_F(SkillGroupTest, HoldingACellRepeatsTheSpellWhileReadyAndPromptsWhileCooling) {
    struct Case {
        const char* what;
        uint32_t spell;
        bool castable;
        std::optional<combatwire::CooldownFields> cooldown;
        size_t requests;  // over three held frames
        bool prompt;
    } cases[] = {
        {"no record", kFree, true, std::nullopt, 3, false},
        {"time left", kFree, true, combatwire::CooldownFields{.recovery = 10000, .elapsed = 4000}, 0, true},
        {"stored charges", kFree, true,
         combatwire::CooldownFields{.recovery = 10000, .storageMax = 3, .elapsed = 4000, .moreCount = 1.5f}, 0, true},
        {"inlay, time left", kInlay, true, combatwire::CooldownFields{.recovery = 10000, .elapsed = 4000}, 0, false},
        {"inlay, stored charges", kInlay, true,
         combatwire::CooldownFields{.recovery = 10000, .storageMax = 3, .elapsed = 4000, .moreCount = 1.5f}, 3, false},
        {"uncastable", kLimited, false, std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        // Cases reuse the same spells, so the record of the case before has to go first; otherwise
        // a later case could inherit its cooldown.
        CoolDownMgr::Instance()->RemoveCoolDown(static_cast<uint32_t>(CooldownTypes::COOLDOWN_TYPE_SPELL), c.spell);
        if (c.cooldown) AddCooldown(c.spell, *c.cooldown);
        Fill({{1, c.spell}});
        SkillGroupSlot& cell = Cell(1);
        ASSERT_EQ(cell.slotDataT->canCast, c.castable) << c.what;
        pressed.clear();
        prompts.clear();
        // The press itself marks both the cell and the spell prototype as touched and blocks
        // movement, whether or not anything can be cast: the cooling and the uncastable cases
        // expect it too.
        cell.OnPressedSpell();
        EXPECT_TRUE(cell.isTouchSpell) << c.what;
        EXPECT_TRUE(SpellMgr::Instance().GetSpellPrototype(c.spell)->isTouchSpell) << c.what;
        EXPECT_TRUE(MoveBlocked()) << c.what;
        Step(3);
        // The total includes whatever the press itself requested, since pressed was emptied before
        // it.
        EXPECT_EQ(pressed.size(), c.requests) << c.what;
        // Only the presence and the first text are checked, so the number of prompts during the
        // hold is left open.
        EXPECT_EQ(!prompts.empty(), c.prompt) << c.what;
        if (c.prompt) {
            EXPECT_EQ(prompts.front(), "cooling") << c.what;
        }
        // The release has to undo all that the press set, the move block as well as the mark on
        // the prototype, which is shared by whoever looks up that spell.
        cell.OnReleaseSpell();
        EXPECT_FALSE(MoveBlocked()) << c.what;
        EXPECT_FALSE(SpellMgr::Instance().GetSpellPrototype(c.spell)->isTouchSpell) << c.what;
        // Emptied after the release, so that a request from the two frames that follow cannot hide
        // among those of the hold.
        pressed.clear();
        Step(2);
        EXPECT_TRUE(pressed.empty()) << c.what << ": released";
    }
}

TEST_F(SkillGroupTest, ChargeSpellsEmptySlotsAndClicks) {
    Fill({{1, kCharge}, {2, 0}, {3, kFree}});
    // A charge spell is requested once at the press, ends its charge at the release.
    Cell(1).OnPressedSpell();
    Step(2);
    // Two frames were held, yet there is one entry: unlike other spells, a charge spell does not
    // repeat.
    EXPECT_EQ(pressed, std::vector<uint32_t>{kCharge});
    Cell(1).OnReleaseSpell();
    // The first entry comes from Fill. The other two belong to the charge and must come in this
    // order, cancel before forced end.
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateSpellInfos", "CancelEndCharge", "ForceEndSpellCharge"}));
    EXPECT_FALSE(MoveBlocked());

    // An empty slot casts nothing, but its release still lifts the move block.
    pressed.clear();
    Cell(2).OnPressedSpell();
    EXPECT_TRUE(MoveBlocked());
    Step();
    Cell(2).OnReleaseSpell();
    EXPECT_FALSE(MoveBlocked());
    // A click on an empty slot is covered as well, since pressed is read only after it.
    Cell(2).CastSpell();
    EXPECT_TRUE(pressed.empty());

    // A click requests a spell once; a charge spell's click requests nothing.
    Cell(3).CastSpell();
    // The charge spell is clicked last, so a request from it would appear as a second entry after
    // kFree.
    Cell(1).CastSpell();
    EXPECT_EQ(pressed, std::vector<uint32_t>{kFree});

    // A cell hidden while held lets go.
    Cell(3).OnPressedSpell();
    // Nobody calls OnReleaseSpell here: hiding the whole bar has to do the same cleanup, or the
    // hero would stay unable to move.
    ctrl->GetGameObject()->SetActive(false);
    EXPECT_FALSE(MoveBlocked());
    EXPECT_FALSE(SpellMgr::Instance().GetSpellPrototype(kFree)->isTouchSpell);
}

// The cover shows the share of the cooldown still to run: (10000 - 4000) / 10000 = 0.6.
TEST_F(SkillGroupTest, CoverFollowsTheCooldownUnlessTheSpellCoolsInsideItsCharges) {
    Fill({{1, kFree}, {2, kInlay}, {3, kLimited}});
    AddCooldown(kFree, {.recovery = 10000, .elapsed = 4000});
    AddCooldown(kInlay, {.recovery = 10000, .elapsed = 4000});
    // A starting value that is neither empty nor full tells two outcomes apart: slot 2 must keep
    // 0.25 because its cover is not touched, slot 3 must drop to 0 because it is actively cleared.
    Cell(2).Cover->SetFillAmount(0.25f);
    Cell(3).Cover->SetFillAmount(0.25f);
    Step();
    // The tolerance leaves room for the time of the stepped frame: 0.01 of 10 s is 100 ms.
    EXPECT_NEAR(Cell(1).Cover->FillAmount(), 0.6f, 0.01f);
    EXPECT_FLOAT_EQ(Cell(2).Cover->FillAmount(), 0.25f) << "isInlayCD leaves the cover";
    EXPECT_FLOAT_EQ(Cell(3).Cover->FillAmount(), 0.0f) << "no record";
    // The newer record for the same spell takes effect in place of the first. The time left is the
    // same 6 s, so only the stored charges can have emptied the cover.
    AddCooldown(kFree, {.recovery = 10000, .storageMax = 3, .elapsed = 4000, .moreCount = 1.5f});
    Step();
    EXPECT_FLOAT_EQ(Cell(1).Cover->FillAmount(), 0.0f) << "castable from its charges";
}

// The bar's weapon check on the hero's model: the right weapon's third class, else the left's;
// an empty or unknown weapon counts as class 0.
class SkillGroupWeapon : public uitest::UiTest {};

// Runs the real check that the other fixture replaces by a hook. A mask is met if it contains the
// bit of either weapon's class: with 12 on the right and 11 on the left, bit 3 misses the mask of
// bit 5, then the left's bit 5 meets it.
TEST_F(SkillGroupWeapon, CheckWeaponReadsTheRightThenTheLeftWeaponClass) {
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    // A row needs only the ID and the third class, the one column this check depends on.
    auto item = [](uint32_t id, uint32_t cls) { return json{{"itemTypeID", id}, {"item3rdClass", cls}}; };
    morerows::LoadGenerated(db, {"system_tables.layout", "items.layout"},
                            {{"ItemPrototype", json::array({item(11, 5), item(12, 3), item(13, 37)})}});
    using Part = FashionComponet::ItemModelPart;
    // Class numbers wrap at 32 bits, so 37 becomes 37 - 32 = 5. An ID of 0 means that no weapon is
    // worn on that side.
    struct Case {
        uint64_t right, left;
        uint32_t limits;
        bool meets;
    } cases[] = {
        {11, 0, 1u << 5, true},    // right class 5
        {12, 11, 1u << 5, true},   // right class 3 misses, the left's 5 meets
        {12, 0, 1u << 5, false},   // the empty left weapon is class 0
        {12, 0, 1u << 0, true},    // ... so bit 0 decides for it
        {0, 0, 1u << 0, true},     // nothing worn
        {99, 0, 1u << 3, false},   // an unknown item is class 0
        {13, 0, 1u << 5, true},    // class 37 is bit 5
    };
    plaf::GameObject* holder = plaf::GameObject::Create("model");
    auto* fashion = holder->AddComponent<FashionComponet>();
    for (const Case& c : cases) {
        // One component serves all cases, so both sides are set each time; a 0 also takes off the
        // weapon of the case before.
        fashion->SetModlePart(Part::WeaponR, c.right, 1, 0);
        fashion->SetModlePart(Part::WeaponL, c.left, 1, 0);
        EXPECT_EQ(fashion->CheckWeapon(c.limits), c.meets) << c.right << " " << c.left << " " << c.limits;
    }
    plaf::GameObject::DestroyImmediate(holder);
}

} // namespace

} // namespace skillgrouptest
