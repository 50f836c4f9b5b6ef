// The spell tip and the skill-book tip from their built-in templates: the level objects and
// values by learned level and hero level, the layout that follows the attribute block, the
// effect lines and sub-spell rows; the book tip's buttons by where it was opened, its red
// requirement, career and level lines, the sell request over the scripted game server
// (127.0.0.1) and the use button opening the skill book at the book's spell.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/MPETypes.h"
#include "combat/CombatModule.h"
#include "combat/model/SpellMgr.h"
#include "combat/skillbook/JiNengWindow.h"
#include "combat/skillbook/SpellTipsEffectTable.h"
#include "combat/skillbook/skillTips.h"
#include "combat/skillbook/wupa_SkillView.h"
#include "combat/skillbook/yurk_SkillTips.h"
#include "combat/skillbook/SkillBookTables.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/StringTextType.h"
#include "data/ports/ItemPort.h"
#include "data/rows/ItemRows.h"
#include "handlers/GameSessionHandler.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace skilltipstest {

namespace {

using nlohmann::json;
using uitest::ClientText;
using uitest::TextRow;
using CodeShare::FormParamter;
using CodeShare::TipsOpenType;
using PP = ObjectDef::PLAYER_PROPERTIES;

// Opens the spell tip and the skill-book tip with small tables and a prepared Hero, then reads
// their labels and the active state of their objects. One fixture serves both suites: it installs
// the tables and hooks, and its helpers build the window arguments. The tests set hero or book
// values first, open the tip, check it and close it before the next case. The sell test also runs
// a game session against a scripted peer and pumps network and frames together. Hero, hooks and
// module are shared, so the destructor detaches what the fixture put there.
constexpr uint32_t kSpell = 3001;     // three levels
constexpr uint32_t kCostBuff = 3002;  // the buff level 2 consumes
// The book names this spell as text in its remark, and a learn row exists for it.
constexpr uint32_t kBookSpell = 2010;

// Packs the text type into the high 32 bits and the id into the low 32. The cast comes before the
// shift so that the type is not shifted out of a 32-bit value. Type 1 with id 3001 would give
// 4294967296 + 3001 = 4294970297.
uint64_t Typed(STRING_TEXT_TYPE type, uint32_t id) { return (static_cast<uint64_t>(type) << 32) | id; }

// Function type 1 and element type 2 appear in the tip as Attack and Fire, and the weapon limit 0
// as Any weapon.
json Spell(uint32_t id) {
    return {{"spellID", id},          {"spellIconId", 0},       {"spellFuncType", 1},      {"spellElemType", 2},
            {"spellLimitCareers", 0}, {"spellLimitWeapons", 0}, {"spellShowType", 0}};
}
// The cooldown is in milliseconds: 1500 is shown as 1.5s. A row with the default buff 0 gives no
// buff cost line, so just level 2 shows one.
json Level(uint32_t levelId, uint32_t cd, float dist, uint32_t mp, uint32_t buff = 0, uint32_t buffNum = 0) {
    return {{"spellLevelID", levelId}, {"spellID", kSpell}, {"spellCDTime", cd}, {"spellCastDistMax", dist},
            {"spellCostMP", mp}, {"spellCostBuffID", buff}, {"spellCostBuffNum", buffNum}};
}

using Tables = skillbooktest::SpellTables;

// A skill book in the bag.
class BookItem : public LookupItem {
public:
    // GetItemProto hands out this member's address, so a test can edit it between two openings,
    // and the pointer is good as long as the item lives.
    ItemPrototype proto;
    // These two numbers come back in the discard call, as slot 7, and in the sell payload, as slot
    // 7 and count 3.
    uint32_t slot = 7, amount = 3;
    // Defaults describe a book that can be sold, used and discarded; tests change a flag before
    // opening the tip.
    bool sell = true, use = true, discard = true, special = false, bound = false;

    uint32_t GetItemTypeID() const override { return proto.itemTypeID; }
    const ItemPrototype* GetItemProto() const override { return &proto; }
    std::string ItemName() const override { return "Book of Fire"; }
    uint32_t GetItemSlot() const override { return slot; }
    // This 1 is the first number the discard hook receives, ahead of the slot.
    uint32_t GetItemSlotType() const override { return 1; }
    uint32_t GetQuality() const override { return proto.itemQuality; }
    uint32_t GetItemAmount() const override { return amount; }
    bool CanSell() const override { return sell; }
    bool CanUse() const override { return use; }
    bool CanDiscard() const override { return discard; }
    bool IsSpecial() const override { return special; }
    bool IsItemBinding() const override { return bound; }
};

class TipsTest : public uitest::UiTest {
protected:
    // The tables and hero values are ready before a test opens its first tip. The starting hero
    // has level 20, career 2, dexterity 10 and intelligence 5.
    TipsTest() {
        CombatModule::Install();
        json texts = json::array();
        // The numbered braces are filled by the tip: the buff text becomes "uses 2 Ember" from a
        // count and a name. Texts without braces are joined on, which is why " lv" starts with a
        // space.
        for (auto [key, text] : std::vector<std::pair<uint64_t, std::string>>{
                 {ClientText(1532), "reach {0}"}, {ClientText(811), " lv"}, {ClientText(819), "s"},
                 {ClientText(1526), "uses {0} {1}"}, {ClientText(5936), "Level"}, {ClientText(708), "{0} "},
                 {ClientText(18000), "lack {0} {1}"}, {ClientText(10410), "for {0}"},
                 {Typed(STRING_TEXT_TYPE::SPELL_NAME, kSpell), "Fireball"},
                 {Typed(STRING_TEXT_TYPE::SPELL_NAME, kCostBuff), "Ember"},
                 {Typed(STRING_TEXT_TYPE::SPELL_DESC, kSpell), "Burns."},
                 {Typed(STRING_TEXT_TYPE::ITEM_DESC, 9001), "Teaches a spell."}, {3000001, "Warrior"},
                 {3000002, "Mage"}, {2010002, "Dex"}, {2010003, "Int"}, {28001, "Attack"}, {28102, "Fire"},
                 {28500, "Any weapon"}})
            texts.push_back(TextRow(key, text));
        // The three level rows give the 3 in texts such as "0/3". In the learn row, types and
        // values pair up by position: type 2 needs 13, type 3 needs 5 and type 9 needs 99. Type 9
        // has no text here, so its line shows the number alone. The trigger row's id is the spell
        // id times 100 plus the level, 300101 for level 1.
        tables = std::make_unique<Tables>(std::vector<fixtures::TableValues>{
            {"string_text_list", texts},
            {"SpellInfo", json::array({Spell(kSpell), Spell(kCostBuff), Spell(kBookSpell)})},
            {"SpellLevelInfo", json::array({Level(1, 1500, 12.5f, 30), Level(2, 2000, 15, 40, kCostBuff, 2),
                                            Level(3, 2500, 18, 50)})},
            {"Spell_Learn", json::array({{{"spellid", kBookSpell}, {"potentialType", {2, 3, 9}},
                                          {"potentialValue", {13, 5, 99}}}})},
            {"Spell_Trigger", json::array({{{"Id", kSpell * 100 + 1}, {"SpellId", kSpell}, {"Lv", 1},
                                            {"SubSpellIds", {kCostBuff}}}})}});
        Hero& hero = Hero::Instance();
        // The hook on the next line ignores the controller it is given and answers with the hero,
        // so the address of a static int is enough and no controller is built.
        hero.Controller(reinterpret_cast<HeroController*>(&controllerStand));
        HeroHooks::Get().ControllerUnit = [](const HeroController&) -> const Unit* { return &Hero::Instance(); };
        HeroLevel(20);
        hero.mSpellPCSlot = {};
        hero.m_allCombatSpells.clear();
        hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_CAREER), 2);
        hero.SetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Dexterity), 10);
        hero.SetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Intelligence), 5);
        // The lambda captures the fixture, so the destructor has to remove it before the fixture
        // is gone.
        ItemPort::Get().DiscardItem = [this](uint32_t type, uint32_t slot) { discards.emplace_back(type, slot); };
    }
    // Hooks go first, since they are global and one points into this object. The session is still
    // set here if the sell test stopped early; that test otherwise resets it itself, and the
    // others never create one.
    ~TipsTest() override {
        ItemPort::Get().DiscardItem = nullptr;
        HeroHooks::Get().ControllerUnit = nullptr;
        Hero::Instance().Controller(nullptr);
        if (session) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        CombatModule::Uninstall();
    }
    static void HeroLevel(int32_t level) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) {
        return label.Get() ? label.Get()->Text() : "<none>";
    }
    // Each label gets an object of its own under the parent, so one can be hidden without hiding
    // the other.
    static plaf::Ref<plaf::Label> AddLabel(const char* name, plaf::GameObject* parent) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, parent)->AddComponent<plaf::Label>());
    }
    // Works for game objects and for components. The compile-time branch is needed because a
    // component's active state is read through its game object. An empty reference counts as
    // hidden.
    template <class T> static bool Shown(const plaf::Ref<T>& ref) {
        if constexpr (std::is_same_v<T, plaf::GameObject>) return ref.Get() && ref.Get()->ActiveSelf();
        else return ref.Get() && ref.Get()->GetGameObject()->ActiveSelf();
    }

    // The third argument is filled only for another player's spell; otherwise it stays unset and
    // is not passed as false. The result is null if the pushed form has another type.
    yurk_SkillTips* OpenSpellTips(int32_t level, uint32_t need, bool other = false) {
        auto arg = std::make_shared<FormParamter>(kSpell, level, need);
        if (other) arg->mArg3 = true;
        return dynamic_cast<yurk_SkillTips*>(Push("yurk_SkillTips", arg));
    }
    // Callback and caption are left unset when not given. That matters because the window keeps
    // earlier values for arguments it does not receive.
    skillTips* OpenBookTips(TipsOpenType type, CodeShare::OnClickTipsBtn cb = nullptr, std::string caption = {}) {
        auto arg = std::make_shared<FormParamter>(std::shared_ptr<LookupItem>(book), type);
        if (cb) arg->mArg2 = cb;
        if (!caption.empty()) arg->mArg3 = caption;
        return dynamic_cast<skillTips*>(Push("SkillBookTips", arg));
    }
    std::shared_ptr<BookItem> MakeBook() {
        auto item = std::make_shared<BookItem>();
        item->proto.itemTypeID = 9001;
        item->proto.itemReqLevel = 15;
        item->proto.itemRemark = std::to_string(kBookSpell);
        // Bit n stands for career n, so bits 1 and 2, value 6, allow Warrior and Mage.
        item->proto.itemReqCareer = (1u << 1) | (1u << 2);
        return item;
    }

    static inline int controllerStand = 0;
    std::unique_ptr<Tables> tables;
    // Built anew for each test, so changes to flags or remark do not reach the next one.
    std::shared_ptr<BookItem> book = MakeBook();
    std::vector<std::pair<uint32_t, uint32_t>> discards;
    std::unique_ptr<GameSession> session;
};

class SkillTipsTest : public TipsTest {};
class SkillBookTipsTest : public TipsTest {};

TEST_F(SkillTipsTest, LevelObjectsAndValuesFollowTheLearnedAndTheHeroLevel) {
    // The values shown come from the learned level, or from level 1 when it is 0. The next raise
    // needs the unlock level plus the learned level: 10 + 1 = 11 is met by hero level 20, while 30
    // + 2 = 32 is not met by 31, which brings up the hint. At level 3 of 3 there is no raise, and
    // the top mark also needs the hero to have the unlock level.
    struct Case {
        int32_t cur;
        uint32_t need;
        int32_t hero;
        bool preview, maxLevel, upgrade;
        std::string levelUp;  // empty: hidden
        std::string level, cooldown, distance, mp;
        bool costBuff;
    } cases[] = {
        // Not learned: the values of level 1.
        {0, 10, 20, true, false, true, "", "0/3", "1.5s", "12.5", "30", false},
        {1, 10, 20, false, false, true, "", "1/3", "1.5s", "12.5", "30", false},
        // At the top with the hero at or above the unlock level, and below it.
        {3, 10, 10, false, true, false, "", "3/3", "2.5s", "18", "50", false},
        {3, 10, 9, false, false, false, "", "3/3", "2.5s", "18", "50", false},
        // Unlock 30, level 2, hero 31: raising waits for level 32.
        {2, 30, 31, false, false, false, "reach 32", "2/3", "2s", "15", "40", true},
        {2, 30, 32, false, false, true, "", "2/3", "2s", "15", "40", true},
    };
    for (const Case& c : cases) {
        // Set before the tip opens, because its objects and texts are checked right after opening
        // without another refresh.
        HeroLevel(c.hero);
        yurk_SkillTips* tips = OpenSpellTips(c.cur, c.need);
        ASSERT_NE(tips, nullptr);
        // Names the failing case as learned level, unlock level and hero level, such as "2/30/31".
        const std::string at = std::to_string(c.cur) + "/" + std::to_string(c.need) + "/" + std::to_string(c.hero);
        EXPECT_EQ(Shown(tips->m_Preview), c.preview) << at;
        EXPECT_EQ(Shown(tips->m_MaxLevel), c.maxLevel) << at;
        EXPECT_EQ(Shown(tips->m_Upgarde), c.upgrade) << at;
        EXPECT_EQ(Shown(tips->m_UpgardeInfo), c.upgrade) << at;
        EXPECT_EQ(Shown(tips->ShowTipsLevelUP), !c.levelUp.empty()) << at;
        // The text is compared only where the hint is expected to be visible.
        if (!c.levelUp.empty()) {
            EXPECT_EQ(Text(tips->ShowTipsLevelUP), c.levelUp) << at;
        }
        EXPECT_EQ(Text(tips->m_Level), c.level) << at;
        EXPECT_EQ(Text(tips->m_CoolDown), c.cooldown) << at;
        EXPECT_EQ(Text(tips->m_CastingDistance), c.distance) << at;
        EXPECT_EQ(Text(tips->m_CostMp), c.mp) << at;
        EXPECT_EQ(Shown(tips->m_costBuffObj), c.costBuff) << at;
        if (c.costBuff) {
            EXPECT_EQ(Text(tips->m_costBuff), "uses 2 Ember") << at;
        }
        EXPECT_EQ(Text(tips->m_name), "Fireball");
        // The unlock line shows the passed level as it is, without adding the learned level.
        EXPECT_EQ(Text(tips->m_unLockLv), std::to_string(c.need) + " lv");
        EXPECT_EQ(Text(tips->m_SkillDes), "Burns.");
        EXPECT_EQ(Text(tips->m_skillType), "Attack");
        EXPECT_EQ(Text(tips->m_SkillElement), "Fire");
        EXPECT_EQ(Text(tips->m_EqmLimitation), "Any weapon");
        // With a weapon limit of 0 the label is still filled, but its parent is hidden, so the
        // text alone does not tell whether the line is seen.
        EXPECT_FALSE(tips->m_EqmLimitation.Get()->GetGameObject()->Parent()->ActiveSelf());
        EXPECT_TRUE(Shown(tips->m_bottom)) << "the raise hook answers true";
        EXPECT_FALSE(Shown(tips->m_baseData));
        // Closed in each round so that the next push opens the tip with its own level and hero.
        tips->OnClickClose();
        EXPECT_TRUE(tips->IsClosed()) << at;
    }
    // Another player's spell has no bottom bar.
    yurk_SkillTips* other = OpenSpellTips(1, 10, true);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(Shown(other->m_bottom));
}

TEST_F(SkillTipsTest, TheWindowFollowsTheAttributeBlockAndTheSubSkillTableStaysEmpty) {
    yurk_SkillTips* tips = OpenSpellTips(0, 10);
    ASSERT_NE(tips, nullptr);
    // Level 1 of the spell has a trigger row with a sub-spell: the table's parent shows, the
    // table holds no records and the sub-skill object stays hidden.
    EXPECT_TRUE(tips->m_SubSkillTable.Get()->GetGameObject()->Parent()->ActiveSelf());
    EXPECT_TRUE(tips->SubSkillRecords().empty());
    EXPECT_FALSE(Shown(tips->m_subSkillObj));
    EXPECT_FALSE(tips->m_SubSkillDes.Get()->GetGameObject()->Parent()->ActiveSelf());
    // The learned level is 0 here, yet sub-skills are based on level 1, the same level the other
    // values are taken from.
    EXPECT_EQ(tips->SubSkillMainLevel(), 1) << "not learned: the shown level";

    // A block 500 high with the bottom bar: capped at 350, background 650, window at 325.
    plaf::Table* attr = tips->m_attrTable.Get();
    ASSERT_NE(attr, nullptr);
    plaf::GameObject* g = attr->GetGameObject();
    // The template's own rows are hidden before the tall one is added. In the other order it would
    // be hidden as well; this way it alone sets the height of the block.
    for (size_t i = 0; i < g->ChildCount(); ++i) g->Child(i)->SetActive(false);
    plaf::GameObject* tall = plaf::GameObject::Create("tall", g);
    tall->AddComponent<plaf::Widget>()->height = 500;
    Step();  // the end-of-frame relayout
    EXPECT_EQ(tips->m_widget.Get()->height, 350);
    // With the bottom bar the background is the block plus 300: 350 + 300 = 650. The window's y is
    // half of the background, 325.
    EXPECT_EQ(tips->m_Bg.Get()->height, 650);
    EXPECT_FLOAT_EQ(tips->GetGameObject()->GetTransform().LocalPosition().y, 325);

    // 200 high without the bottom bar: as it is, plus 160.
    tall->GetComponent<plaf::Widget>()->height = 200;
    tips->m_bottom.Get()->SetActive(false);
    // The tip adjusts itself within this call, so no frame is stepped before the checks.
    attr->Reposition();
    EXPECT_EQ(tips->m_widget.Get()->height, 200);
    // Without the bar the extra is 160: 200 + 160 = 360, and half of that gives y = 180. The block
    // is below the cap and keeps its height.
    EXPECT_EQ(tips->m_Bg.Get()->height, 360);
    EXPECT_FLOAT_EQ(tips->GetGameObject()->GetTransform().LocalPosition().y, 180);
}

TEST_F(SkillTipsTest, EffectLinesAndSubSpellRows) {
    plaf::GameObject* cell = plaf::GameObject::Create("cell");
    // The cell is put together by hand without a window, so the test has to assign both labels
    // itself.
    auto* line = cell->AddComponent<zov_SpellTipsEffectSlot>();
    line->m_type = AddLabel("type", cell);
    line->m_value = AddLabel("value", cell);
    line->m_value.Get()->SetText("kept");
    // The text is split at the colons. The first part is the name, the second follows it behind a
    // colour tag, and further parts are dropped, so "Slow:30:2s" shows 30. A text without a colon
    // hides the value label, whereas a trailing colon keeps it shown with an empty value.
    struct Case {
        std::string des, type;
        bool value;
    } cases[] = {
        {"Damage:120", "Damage:[c][F9C115]120", true},
        {"Burning", "Burning", false},
        {"Slow:30:2s", "Slow:[c][F9C115]30", true},
        {"Empty:", "Empty:[c][F9C115]", true},
    };
    for (const Case& c : cases) {
        // Setting the record and then calling Dirty is the pair that redraws the line; both are
        // repeated for each case.
        line->SetItemData(std::make_shared<zov_SpellTipsEffectTableData>(c.des));
        line->Dirty(true);
        EXPECT_EQ(line->m_type.Get()->Text(), c.type) << c.des;
        EXPECT_EQ(line->m_value.Get()->GetGameObject()->ActiveSelf(), c.value) << c.des;
        EXPECT_EQ(line->m_value.Get()->Text(), "kept") << "the value label's text is not changed";
    }
    // No record: nothing changes.
    line->SetItemData(nullptr);
    // A null record must be tolerated, and the text drawn for the last case has to stay.
    line->Dirty(true);
    EXPECT_EQ(line->m_type.Get()->Text(), "Empty:[c][F9C115]");

    plaf::GameObject* rowObject = plaf::GameObject::Create("row");
    auto* row = rowObject->AddComponent<zov_SpellTipsEffectTableSlot>();
    row->m_SubSkillName = AddLabel("n", rowObject);
    row->m_SubSkillLevel = AddLabel("l", rowObject);
    // Name and level travel in one string, split at the semicolon; the level then gets the prefix
    // "LV.".
    row->CategoryName("Ember;3");
    row->Dirty(true);
    EXPECT_EQ(row->m_SubSkillName.Get()->Text(), "Ember");
    EXPECT_EQ(row->m_SubSkillLevel.Get()->Text(), "LV.3");

    // A sub-spell record: the sub-spell's id and its name with the level that follows the
    // main spell's (3 levels each: level 2 of the main spell is level 2 of the sub-spell).
    const SpellPrototype* main = SpellMgr::Instance().GetSpellPrototype(kSpell);
    ASSERT_NE(main, nullptr);
    SpellPropInfo learned;
    // The same prototype is used as main spell and as sub-spell, so both have three levels and
    // level 2 maps to level 2.
    learned.pSpellProto = main;
    learned.spellLevel = 2;
    zov_SpellTipsEffectTableData record(learned, main, "x");
    EXPECT_EQ(record.m_CategoryOfTable, static_cast<int32_t>(kSpell));
    // This is the "name;level" form that the row above takes apart.
    EXPECT_EQ(record.m_CategoryName, "Fireball;2");
    EXPECT_EQ(record.des, "x");
    // Both objects were created without a parent, so no window takes them down with it and the
    // test destroys them.
    plaf::GameObject::Destroy(cell);
    plaf::GameObject::Destroy(rowObject);
}

TEST_F(SkillBookTipsTest, ButtonsFollowWhereTheTipWasOpened) {
    // The open type picks the buttons, and the book can take one away. A bound book loses the put
    // button but keeps the take-out button. A special book loses the trade-back button, and for
    // the CallBack type also the callback button. In the rows that show a callback button, a
    // callback was passed; the CallBack type without one shows none.
    struct Case {
        TipsOpenType type;
        bool special, bound, withCallBack;
        bool sell, use, discard, put, out, back, callBack;
    } cases[] = {
        {TipsOpenType::RoleBag, false, false, false, false, true, true, false, false, false, false},
        {TipsOpenType::NPCShopSell, false, false, false, true, false, false, false, false, false, false},
        {TipsOpenType::RoleTradePut, false, false, false, false, false, false, true, false, false, false},
        {TipsOpenType::RoleTradePut, false, true, false, false, false, false, false, false, false, false},
        {TipsOpenType::RoleTradeOut, false, true, false, false, false, false, false, true, false, false},
        {TipsOpenType::TradeBack, false, false, false, false, false, false, false, false, true, false},
        {TipsOpenType::TradeBack, true, false, false, false, false, false, false, false, false, false},
        {TipsOpenType::WareHouse, false, false, true, false, false, false, false, false, false, true},
        {TipsOpenType::CallBack, false, false, false, false, false, false, false, false, false, false},
        {TipsOpenType::CallBack, true, false, true, false, false, false, false, false, false, false},
        {TipsOpenType::None, false, false, false, false, false, false, false, false, false, false},
    };
    int n = 0;
    skillTips* last = nullptr;
    for (const Case& c : cases) {
        book->special = c.special;
        book->bound = c.bound;
        if (last) last->callBack = nullptr;  // the pooled window would keep an earlier one
        // The caption is passed in all cases, so it alone must not bring up the callback button.
        skillTips* tips = OpenBookTips(c.type, c.withCallBack ? CodeShare::OnClickTipsBtn([] {}) : nullptr, "Store");
        ASSERT_NE(tips, nullptr);
        last = tips;
        const std::string at = "case " + std::to_string(n++);
        EXPECT_EQ(Shown(tips->sellBtn), c.sell) << at;
        EXPECT_EQ(Shown(tips->useBtn), c.use) << at;
        EXPECT_EQ(Shown(tips->m_discardBtn), c.discard) << at;
        EXPECT_EQ(Shown(tips->m_tradePutBtn), c.put) << at;
        EXPECT_EQ(Shown(tips->m_tradeOutBtn), c.out) << at;
        EXPECT_EQ(Shown(tips->m_tradeBackBtn), c.back) << at;
        EXPECT_EQ(Shown(tips->callBackBtn), c.callBack) << at;
        if (c.callBack) {
            // The label is searched below the button, which therefore must carry the caller's
            // caption and not the template's text.
            EXPECT_EQ(tips->callBackBtn.Get()->GetComponentInChildren<plaf::Label>(true)->Text(), "Store") << at;
        }
        tips->OnClickClose();
        EXPECT_TRUE(tips->IsClosed()) << at;
    }
    // A book the hero cannot use, or one whose remark names no learnable spell, has no use button.
    book->special = book->bound = false;
    // Here the item itself refuses use, while type and remark would still allow the button.
    book->use = false;
    EXPECT_FALSE(Shown(OpenBookTips(TipsOpenType::RoleBag)->useBtn));
    // The tip's pointer was not kept, so it is closed as the topmost form.
    Main().TopForm()->Close();
    book->use = true;
    // One remark that is not a number, one number without a learn row, and one negative number.
    // All three leave the requirement and career lines empty, but the description still comes from
    // the item's text.
    for (const char* remark : {"abc", "2011", "-5"}) {
        book->proto.itemRemark = remark;
        skillTips* tips = OpenBookTips(TipsOpenType::RoleBag);
        EXPECT_FALSE(Shown(tips->useBtn)) << remark;
        EXPECT_EQ(Text(tips->m_Need), "") << remark;
        EXPECT_EQ(Text(tips->m_Use), "") << remark;
        EXPECT_EQ(Text(tips->m_Dec), "Teaches a spell.") << remark;
        tips->OnClickClose();
    }
}

TEST_F(SkillBookTipsTest, TradeButtonsActOnlyForTheirOwnOpenType) {
    std::vector<MPETypes> raised;
    // Registered under this fixture so that it can be removed as a whole below. Events of other
    // types are ignored, so opening and closing a tip does not disturb the list.
    MPEventManager::Instance()->AddEventHandlerOfObj(this, [&](const MPEventArgs& args) {
        if (args.Type == MPETypes::ROLE_TRADE_PUT_ITEM || args.Type == MPETypes::ROLE_TRADE_TAKE_OUT ||
            args.Type == MPETypes::ITEM_UP_TRADE_BACK) {
            // Compares addresses: the event has to carry the very item the tip was opened with,
            // not a copy.
            EXPECT_EQ(args.Param<std::shared_ptr<LookupItem>>(0).get(), book.get());
            raised.push_back(args.Type);
        }
    });
    // Handlers are called directly, so a case can press a button that its open type keeps hidden.
    // The last three rows do so: no event is raised, but the tip still closes.
    struct Case {
        TipsOpenType type;
        void (skillTips::*press)();
        std::vector<MPETypes> raised;
    } cases[] = {
        {TipsOpenType::RoleTradePut, &skillTips::OnClickTradePut, {MPETypes::ROLE_TRADE_PUT_ITEM}},
        {TipsOpenType::RoleTradeOut, &skillTips::OnClickTradeOut, {MPETypes::ROLE_TRADE_TAKE_OUT}},
        {TipsOpenType::TradeBack, &skillTips::OnClickTradeBack, {MPETypes::ITEM_UP_TRADE_BACK}},
        {TipsOpenType::RoleBag, &skillTips::OnClickTradePut, {}},
        {TipsOpenType::RoleTradePut, &skillTips::OnClickTradeOut, {}},
        {TipsOpenType::RoleTradeOut, &skillTips::OnClickTradeBack, {}},
    };
    for (const Case& c : cases) {
        raised.clear();
        skillTips* tips = OpenBookTips(c.type);
        ASSERT_NE(tips, nullptr);
        (tips->*c.press)();
        // A frame passes before the comparison, so an event that arrives with the frame is counted
        // as well.
        Step();
        EXPECT_EQ(raised, c.raised) << static_cast<int>(c.type);
        EXPECT_TRUE(tips->IsClosed());
    }
    // The callback button runs the caller's action, then closes.
    int runs = 0;
    skillTips* tips = OpenBookTips(TipsOpenType::CallBack, [&] { ++runs; }, "Take");
    tips->OnClickCallBack();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(tips->IsClosed());
    // Discard closes, then asks the bag for the item's slot.
    tips = OpenBookTips(TipsOpenType::RoleBag);
    tips->OnClickDiscard();
    EXPECT_TRUE(tips->IsClosed());
    // The pair is slot type 1 and slot 7. A single entry shows that the hook ran exactly once.
    EXPECT_EQ(discards, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 7}}));
    // A later opening with the item alone keeps the open type, the callback and the caption.
    OpenBookTips(TipsOpenType::WareHouse, [&] { ++runs; }, "Keep")->OnClickClose();
    // Only the item is passed, so type, callback and caption can only be those of the warehouse
    // opening before it.
    auto itemOnly = std::make_shared<FormParamter>(std::shared_ptr<LookupItem>(book));
    tips = dynamic_cast<skillTips*>(Push("SkillBookTips", itemOnly));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->openType, TipsOpenType::WareHouse);
    ASSERT_TRUE(Shown(tips->callBackBtn));
    EXPECT_EQ(tips->callBackBtn.Get()->GetComponentInChildren<plaf::Label>(true)->Text(), "Keep");
    tips->OnClickCallBack();
    // The count goes from 1 to 2: closing the earlier tip did not run the callback, and this press
    // runs the one that was kept.
    EXPECT_EQ(runs, 2);
    // The handler refers to local variables of this test, so it must not stay registered after the
    // return.
    MPEventManager::Instance()->RemoveAllMPEventHandlerOfObj(this);
}

TEST_F(SkillBookTipsTest, RequirementCareerAndLevelLines) {
    // An unmet requirement is wrapped in a red tag and names the shortfall, 13 - 10 = 3. Career
    // lines end with the closing tag whether or not they are red, so only the opening tag tells
    // them apart. The red level line ends with one more line break than the plain one. Level 15
    // meets the limit of 15 and 14 does not; career 3 fits neither entry.
    struct Case {
        int32_t career, heroLevel, dexterity;
        std::string need, use, level;
    } cases[] = {
        // Dexterity 10 of 13: red with the lack line; intelligence 5 of 5 is met; type 9 counts as met.
        {2, 20, 10, "[ed1616]Dex 13\nlack 3 Dex[-]\nInt 5\n 99\n", "[ed1616]for Warrior[-]\n\nfor Mage[-]\n\n",
         "Level:15\n"},
        {1, 14, 13, "Dex 13\nInt 5\n 99\n", "for Warrior[-]\n\n[ed1616]for Mage[-]\n\n", "[ed1616]Level:15\n\n"},
        {3, 15, 20, "Dex 13\nInt 5\n 99\n", "[ed1616]for Warrior[-]\n\n[ed1616]for Mage[-]\n\n", "Level:15\n"},
    };
    for (const Case& c : cases) {
        Hero& hero = Hero::Instance();
        // All three values are written in each round because the hero keeps those of the round
        // before.
        hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_CAREER), c.career);
        hero.SetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Dexterity), c.dexterity);
        HeroLevel(c.heroLevel);
        skillTips* tips = OpenBookTips(TipsOpenType::RoleBag);
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(Text(tips->m_Need), c.need) << c.career;
        EXPECT_EQ(Text(tips->m_Use), c.use) << c.career;
        EXPECT_EQ(Text(tips->m_Level), c.level) << c.career;
        EXPECT_EQ(Text(tips->m_NameLbl), "Book of Fire");
        EXPECT_EQ(Text(tips->m_Dec), "Teaches a spell.");
        tips->OnClickClose();
    }
}

TEST_F(SkillBookTipsTest, UseOpensTheSkillBookAtTheBooksSpell) {
    skillTips* tips = OpenBookTips(TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    tips->OnClickUse();
    // Lets a frame run so that the skill book window can finish opening before it is examined.
    Step();
    EXPECT_TRUE(tips->IsClosed());
    // This local name hides the fixture's book item for the rest of the test.
    JiNengWindow* book = JiNengWindow::Instance();
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(book->IsClosed());
    // The id comes from the book's remark, the text "2010", turned into a number.
    EXPECT_EQ(book->m_skillId, kBookSpell);
    auto* view = dynamic_cast<wupa_SkillView*>(book->GetTable(JiNengWindow::kBasicSkill));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mCurSpellId, kBookSpell) << "the book's spell is selected";
}

TEST_F(SkillBookTipsTest, SellFromTheShopSendsTheSlotAndTheWholeAmount) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("skill_book_tips.json"));
    session = std::make_unique<GameSession>();
    // Set before connecting, so the session can ask for the identity as soon as it needs it.
    session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    GameSessionHandler handler;
    // The handler table is filled before the connection starts, so packets that arrive early
    // already find their handlers.
    handler.InitPacketHandlerTable();
    session->ConnectServer("127.0.0.1", peer.Port());
    // Runs network and frames in turn until the condition holds, at most 2000 rounds with 2 ms of
    // sleep each, about four seconds plus the work. The sleep gives the peer time to answer. The
    // condition is evaluated once more at the end, so the last round counts too.
    auto pump = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            session->Update();
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    // The payload of the first frame of `opcode` the peer received; none yet: "-".
    auto received = [&](int opcode) {
        // The peer's log is read afresh on each call, since it grows while the test runs. The
        // answer "-" cannot be mistaken for a frame with an empty payload, which would be "".
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            json record = json::parse(line);
            if (record.value("opcode", 0) == opcode) return record["payload_hex"].get<std::string>();
        }
        return std::string("-");
    };
    // The sale waits until the peer has logged this opcode, so the request is not made on a
    // session that is still starting.
    ASSERT_TRUE(pump([&] { return received(9) != "-"; })) << peer.Output();
    skillTips* tips = OpenBookTips(TipsOpenType::NPCShopSell);
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(Shown(tips->sellBtn));
    tips->OnClickSell();
    // The tip closes at the press and does not wait for an answer from the server.
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(pump([&] { return received(338) != "-"; })) << peer.Output();
    // Two 32-bit numbers in little-endian order: 07000000 is the slot and 03000000 the count,
    // which is the whole amount of the book.
    EXPECT_EQ(received(338), "0700000003000000") << "slot 7, count 3";
    // The session ends before the peer is asked to finish, and while the local packet handler
    // still exists. Resetting it also leaves the fixture's destructor nothing to shut down.
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    session.reset();
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace

} // namespace skilltipstest
