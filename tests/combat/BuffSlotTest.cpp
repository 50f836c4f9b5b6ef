// The buff cells against the server clock: the full cell's count-down and covers, its stack
// text, the stand-alone spell buff and the formatted description, and the hero's strip cell
// that starts blinking in the check that finds three seconds or less; the tip row's running
// time; and the hero's buff panel filing buffs by style and by the effect types of global
// value 10091.
#include <gtest/gtest.h>

#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "combat/buffs/BuffInfoNode.h"
#include "combat/buffs/BuffSlot.h"
#include "combat/buffs/BuffViewHooks.h"
#include "combat/model/SpellPrototype.h"
#include "combat/records/BuffDataInfo.h"
#include "data/TextKey.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/lists/UIItemSlotTable.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace buffslottest {

namespace {

using nlohmann::json;

// The fixed origin of server time; the tests give later moments as an offset from it.
constexpr int64_t kServerStart = 1'700'000'000'000;  // ms
constexpr uint32_t kEffect = 9001, kSpell = 7;

// Gives the cells one spell and one effect with made-up rows. The two icons have different names,
// so a test can tell from the sprite whether a cell took the spell's icon or the effect's.
class BuffSlotTest : public uitest::UiTest {
protected:
    // The text rows are templates: "{0}/{1}" becomes the stack text and "{0} {1} {2}" the
    // description with three arguments. A sprite gets the last part of its file path as its name,
    // so icon 70 shows as spell_7 and icon 90 as buff_9. Types 40 and 41 are the listed effect
    // types that the panel test relies on.
    BuffSlotTest()
        : tables({{"string_text_list",
                   json::array({uitest::TextRow(uitest::ClientText(6249), "{0}/{1}"),
                                uitest::TextRow(textkey::Make(STRING_TEXT_TYPE::BUFF_NAME, kEffect), "Shield"),
                                uitest::TextRow(textkey::Make(STRING_TEXT_TYPE::BUFF_DESC, kEffect), "{0} {1} {2}")})},
                  {"ResourceTexture", json::array({{{"Id", 70}, {"strFile", "Icon/spell_7"}},
                                                    {{"Id", 90}, {"strFile", "Icon/buff_9"}}})},
                  {"GlobalValue", json::array({{{"Id", 10091}, {"key", 0}, {"value", 0}, {"u32Vals", {40, 41}}, {"strDesc", ""}}})}}) {
        AppTime::SetRealServerTime(kServerStart);
        spellRow.spellIconId = 70;
        spell.siInfo = &spellRow;
        effectRow.spellLevelEffectID = kEffect;
        effectRow.spellEffectIconId = 90;
        // Five is the second number in the stack text; a test lowers it to 1 to make that text
        // vanish.
        effectRow.spellEffectMaxCount = 5;
        effect.info = &effectRow;
        effect.descArgs = {1, 2, 3};
    }
    // Makes a record that starts now, so its remaining time equals its duration. The prototypes
    // are raw pointers into the fixture, which has to outlive the record. A time of 0 gives a buff
    // without a count-down.
    std::shared_ptr<BuffDataInfo> Buff(uint64_t remainingMs) {
        auto buff = std::make_shared<BuffDataInfo>();
        buff->spellID = kSpell;
        buff->pSpellProto = &spell;
        buff->pLEProto = &effect;
        buff->duration = remainingMs;
        buff->start = BuffClockMs();
        return buff;
    }
    // The cell is returned inactive so that its widgets can be attached first; the caller has to
    // activate the object afterwards.
    template <class T> T* Cell() {
        plaf::GameObject* go = plaf::GameObject::Create("cell");
        go->SetActive(false);
        T* cell = go->AddComponent<T>();
        return cell;
    }
    static plaf::Ref<plaf::Sprite> SpriteOn(plaf::GameObject* parent, const char* name) {
        return plaf::Ref<plaf::Sprite>(plaf::GameObject::Create(name, parent)->AddComponent<plaf::Sprite>());
    }
    static plaf::Ref<plaf::Label> LabelOn(plaf::GameObject* parent, const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, parent)->AddComponent<plaf::Label>());
    }
    // Binds all the parts a BuffSlot draws into, and activates the object only when none of them
    // is missing any more.
    BuffSlot* FullCell() {
        BuffSlot* cell = Cell<BuffSlot>();
        plaf::GameObject* go = cell->GetGameObject();
        cell->mIcon = SpriteOn(go, "icon");
        cell->mCover = SpriteOn(go, "cover");
        cell->mReverseCover = SpriteOn(go, "reverse");
        cell->mName = LabelOn(go, "name");
        cell->mDesc = LabelOn(go, "desc");
        cell->mTime = LabelOn(go, "time");
        cell->mCount = LabelOn(go, "count");
        go->SetActive(true);
        return cell;
    }
    // As a grid binds its first cell.
    static void Bind(CodeShare::UIItemSlot& cell, std::shared_ptr<BuffDataInfo> buff) {
        cell.nIndex = 0;
        cell.SetItemData(std::move(buff));
        // The forced redraw takes effect within the call, which is why tests can read the labels
        // straight after Bind without a step.
        cell.Dirty(true);
    }
    // Counts from kServerStart and not from the previous call, so calls with 45 and then 90 end at
    // second 90. The step that follows lets the cell take in the new time.
    void ServerSecondsLater(int64_t seconds) {
        AppTime::SetRealServerTime(kServerStart + seconds * 1000);
        Step();
    }

    uitest::UiTables tables;
    // Records and prototypes point at these members, so a change to a row shows in the next redraw
    // of a cell already bound to it.
    SpellInfo spellRow;
    SpellPrototype spell;
    SpellLevelEffectInfo effectRow;
    SpellLevelEffectView effect;
};

TEST_F(BuffSlotTest, ACountDownOfNinetyAndAHalfSecondsRunsNinetyAgainstTheServerClock) {
    BuffSlot* cell = FullCell();
    Bind(*cell, Buff(90500));
    EXPECT_EQ(cell->mLTime, 90u) << "the fraction is dropped";
    EXPECT_TRUE(cell->mIsCountdown);
    EXPECT_TRUE(cell->mTime.Get()->GetGameObject()->ActiveSelf());
    ServerSecondsLater(0);
    EXPECT_FLOAT_EQ(cell->mCover.Get()->FillAmount(), 1);
    EXPECT_FLOAT_EQ(cell->mReverseCover.Get()->FillAmount(), 0);
    // Half of the 90 s is used, so the cover is at 45 / 90 = 0.5. The cover shrinks from 1 to 0
    // while the reverse cover grows from 0 to 1.
    ServerSecondsLater(45);
    EXPECT_FLOAT_EQ(cell->mCover.Get()->FillAmount(), 0.5f);
    ServerSecondsLater(90);
    EXPECT_FLOAT_EQ(cell->mCover.Get()->FillAmount(), 0);
    EXPECT_FLOAT_EQ(cell->mReverseCover.Get()->FillAmount(), 1);
    ServerSecondsLater(91);
    EXPECT_FALSE(cell->mIsCountdown) << "past the end the cell stops counting";

    // Binding again reuses a cell whose reverse cover was left full. A buff without a count-down
    // has to hide the time label and empty that cover, or the old state would show through.
    Bind(*cell, Buff(0));
    EXPECT_FALSE(cell->mIsCountdown);
    EXPECT_FALSE(cell->mTime.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(cell->mReverseCover.Get()->FillAmount(), 0);
}

TEST_F(BuffSlotTest, NamesDescriptionsStackTextsAndTheStandAloneSpellBuff) {
    BuffSlot* cell = FullCell();
    auto buff = Buff(10000);
    buff->nBuffCount = 3;
    buff->SetDescArgs({10, 20});
    // The three places of the template are filled from two lists: 10 and 20 come from the first
    // and 5 from the second.
    buff->SetDescExtraArgs({5});
    Bind(*cell, buff);
    EXPECT_EQ(cell->mName.Get()->Text(), "Shield");
    EXPECT_EQ(cell->mDesc.Get()->Text(), "10 20 5") << "own and extra arguments, in that order";
    EXPECT_EQ(cell->mCount.Get()->Text(), "3/5");
    EXPECT_EQ(cell->mIcon.Get()->spriteName, "buff_9");

    // This record has neither a count nor arguments of its own, so both fall back: the count to 1
    // and the description to the effect's 1, 2, 3.
    auto lone = Buff(10000);
    Bind(*cell, lone);
    EXPECT_EQ(cell->mCount.Get()->Text(), "1/5") << "a lone record counts one";
    EXPECT_EQ(cell->mDesc.Get()->Text(), "1 2 3") << "the effect's own arguments";
    // With a limit of one there is nothing to stack, so the text is empty and does not read "1/1".
    effectRow.spellEffectMaxCount = 1;
    Bind(*cell, lone);
    EXPECT_EQ(cell->mCount.Get()->Text(), "");

    // A special buff takes its icon from the spell row although an effect is attached, and its
    // count from the hero and not from the record.
    auto fake = Buff(0);
    fake->isSpecial = true;
    Bind(*cell, fake);
    EXPECT_EQ(cell->mIcon.Get()->spriteName, "spell_7") << "the spell's icon";
    EXPECT_EQ(cell->mCount.Get()->Text(), std::to_string(Hero::Instance().GetSpellBuffCountById(kSpell)));
}

TEST_F(BuffSlotTest, TheStripCellBlinksFromTheCheckThatFindsThreeSecondsOrLess) {
    auto* cell = Cell<HeroBuffItemSlot>();
    plaf::GameObject* go = cell->GetGameObject();
    cell->buffIcon = SpriteOn(go, "icon");
    auto* tween = go->AddComponent<plaf::TweenAlpha>();
    tween->style = plaf::Tweener::Style::PingPong;  // a blink
    tween->duration = 0.5f;
    // Starts switched off, so that finding it enabled at the end proves the cell switched it on.
    tween->SetEnabled(false);
    cell->tweenAlpha = plaf::Ref<plaf::TweenAlpha>(tween);
    go->SetActive(true);
    Bind(*cell, Buff(6000));
    EXPECT_EQ(cell->buffIcon.Get()->spriteName, "spell_7");
    std::vector<bool> blinking;
    // Each pass sets the server time and lets one second of frames go by, enough for the cell's
    // next check. The buff lasts 6 s, so the pass for second 3 leaves 6 - 3 = 3 s and is the first
    // to find the limit reached; second 2 still leaves 4.
    for (int second = 0; second <= 4; ++second) {
        AppTime::SetRealServerTime(kServerStart + second * 1000);
        StepSeconds(1);
        blinking.push_back(cell->showTweenAlpha);
    }
    EXPECT_EQ(blinking, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_TRUE(tween->Enabled());
    // Binds a fresh buff of 6 s to the blinking cell, as happens when a grid reuses its cells.
    Bind(*cell, Buff(6000));
    EXPECT_FALSE(cell->showTweenAlpha) << "only a redraw stops it";
}

// The cell compares for the exact end second and not for a time past it, so a check that jumps
// over that second asks for nothing.
TEST_F(BuffSlotTest, TheTargetFramesCellAsksForARebuildInTheCheckOfItsEndSecondOnly) {
    int rebuilds = 0;
    // The comparison adds 1 for the wanted event and 0 for other events on the bus. The counter's
    // address also serves as the handler's owner, which is the key for removing it below.
    bus->AddEventHandlerOfObj(&rebuilds, [&](const MPEventArgs& e) { rebuilds += e.Type == MPETypes::RefreshPlayerBuffData; });
    struct Case {
        const char* name;
        std::vector<int64_t> serverSeconds;  // one check each
        int rebuilds;
    } cases[] = {{"every second checked", {0, 1, 2, 3, 4}, 1}, {"the end second skipped", {0, 1, 2, 4, 5}, 0}};
    for (const Case& c : cases) {
        AppTime::SetRealServerTime(kServerStart);
        auto* cell = Cell<PlayerBuffItemSlot>();
        cell->buffIcon = SpriteOn(cell->GetGameObject(), "icon");
        cell->GetGameObject()->SetActive(true);
        // This cell takes its buff wrapped in a PlayerDebuffData and not as a bare record, so it
        // cannot go through Bind.
        auto record = std::make_shared<PlayerDebuffData>();
        record->buffdata = Buff(3000);
        cell->nIndex = 0;
        cell->SetItemData(record);
        cell->Dirty(true);
        EXPECT_EQ(cell->buffIcon.Get()->spriteName, "spell_7") << c.name;
        // Cleared after the binding, so that an event raised while the cell is set up does not
        // count.
        rebuilds = 0;
        // The buff of 3000 ms ends at second 3. The first case checks 3 and gets one rebuild, with
        // none added at second 4; the second case goes from 2 to 4 and gets none.
        for (int64_t second : c.serverSeconds) {
            AppTime::SetRealServerTime(kServerStart + second * 1000);
            StepSeconds(1);
        }
        EXPECT_EQ(rebuilds, c.rebuilds) << c.name;
        // Removes the cell before the next case sets the clock back; left alive, it would go on
        // checking and could add to that case's count.
        plaf::GameObject::DestroyImmediate(cell->GetGameObject());
    }
    // The handler refers to a local variable, so it has to be gone from the bus before the test
    // returns.
    bus->RemoveAllMPEventHandlerOfObj(&rebuilds);
}

TEST_F(BuffSlotTest, TheTipRowRunsItsTimeAndLeavesItAloneWithoutACountDown) {
    auto* cell = Cell<HeroBuffTipsSlot>();
    plaf::GameObject* go = cell->GetGameObject();
    cell->headicon = SpriteOn(go, "icon");
    cell->buffName = LabelOn(go, "name");
    cell->des = LabelOn(go, "desc");
    cell->buffTime = LabelOn(go, "time");
    go->SetActive(true);
    Bind(*cell, Buff(3'725'000));  // 1 h 2 min 5 s
    EXPECT_EQ(cell->headicon.Get()->spriteName, "spell_7");
    EXPECT_EQ(cell->buffName.Get()->Text(), "Shield");
    EXPECT_EQ(cell->des.Get()->Text(), "{0} {1} {2}") << "the description is not formatted here";
    ServerSecondsLater(0);
    EXPECT_EQ(cell->buffTime.Get()->Text(), "01:02:05");
    // The jump of 5 s and the further second of the next step make 6 s in all: 3725 - 6 = 3719 s,
    // shown as 01:01:59.
    ServerSecondsLater(5);
    StepSeconds(1);  // the next check, one second later on both clocks
    EXPECT_EQ(cell->buffTime.Get()->Text(), "01:01:59");

    // A marker text: if the row wrote the label at all for a buff without a count-down, even an
    // empty or zero time would replace it.
    cell->buffTime.Get()->SetText("kept");
    Bind(*cell, Buff(0));
    StepSeconds(1);
    StepSeconds(1);
    EXPECT_EQ(cell->buffTime.Get()->Text(), "kept");
}

// The hero's buff panel over the hero's own buff groups.
class BuffInfoNodeTest : public BuffSlotTest {
protected:
    // Resets the hero first, because the panel reads the buffs of the singleton and would show
    // those an earlier test left. The root stays inactive until the body, the sprite and the four
    // grids are bound.
    BuffInfoNodeTest() {
        Hero::ResetInstanceForTests();
        // Reads the flag on each call, so a test can leave the world by changing inWorld. The hook
        // captures this and is cleared in the destructor.
        BuffViewHooks::Get().IsInWorld = [this] { return inWorld; };
        root = plaf::GameObject::Create("buffs");
        root->SetActive(false);
        node = root->AddComponent<BuffInfoNode>();
        node->obj = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("body", root));
        node->self = SpriteOn(root, "self");
        node->mBuffGrid = GridOn<CodeShare::UIItemGrid>("grid");
        node->mBuffGrid1 = GridOn<CodeShare::UIItemGrid>("grid1");
        node->mBuffGrid2 = GridOn<CodeShare::UIItemGrid>("grid2");
        node->mBuffViewGrid = GridOn<CodeShare::UIItemSlotTable>("table");
        root->SetActive(true);
    }
    // Resetting the hero here lets go of its buffs while the rows and views they point at still
    // exist, since members are destroyed only after this body.
    ~BuffInfoNodeTest() override {
        BuffViewHooks::Get().Clear();
        Hero::ResetInstanceForTests();
    }
    // Each grid gets its own cell template, kept inactive so that the template itself does not act
    // as a visible cell.
    template <class G> plaf::Ref<G> GridOn(const char* name) {
        plaf::GameObject* go = plaf::GameObject::Create(name, root);
        auto* grid = go->AddComponent<G>();
        plaf::GameObject* tmpl = plaf::GameObject::Create("cell", go);
        tmpl->AddComponent<HeroBuffItemSlot>();
        tmpl->SetActive(false);
        grid->m_template = plaf::Ref<plaf::GameObject>(tmpl);
        return plaf::Ref<G>(grid);
    }
    // One buff group of the hero with an effect of its own.
    void HeroBuff(uint32_t spellId, uint32_t iconId, uint32_t style, uint32_t type) {
        auto row = std::make_unique<SpellLevelEffectInfo>();
        row->spellLevelEffectID = kEffect;
        row->spellEffectIconId = iconId;
        row->spellEffectStyle = style;
        row->spellEffectType = type;
        auto view = std::make_unique<SpellLevelEffectView>();
        view->info = row.get();
        // Buff() attaches the shared effect, which is replaced here by one made for this buff, so
        // that buffs can differ in icon, style and type.
        auto buff = Buff(10000);
        buff->spellID = spellId;
        buff->pLEProto = view.get();
        // Moving the owners into the vectors leaves the rows and views where they are in memory,
        // so the raw pointers taken above stay valid.
        rows.push_back(std::move(row));
        views.push_back(std::move(view));
        Hero::Instance().AddBuffDataInfo(spellId, buff, true);
    }
    // A grid that was never given a list counts as empty, the same as one with an empty list.
    static size_t Bound(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
        const CodeShare::UIItemDataList* list = grid.Get()->DataProvider();
        return list ? list->size() : 0;
    }
    void Redraw() {
        node->Dirty(true);
        Step();
    }

    bool inWorld = true;
    plaf::GameObject* root = nullptr;
    BuffInfoNode* node = nullptr;
    // Own what the hero's records point at through raw pointers. They only grow during a test,
    // also when the hero is reset between cases.
    std::vector<std::unique_ptr<SpellLevelEffectInfo>> rows;
    std::vector<std::unique_ptr<SpellLevelEffectView>> views;
};

// The cases give these rules: an effect without an icon is left out everywhere, style 1 goes to
// the first grid, style 2 to the second, a listed type also to the third, and whatever has an icon
// to the table. The node shows when one of the three grids has an entry. For example, icon 90 with
// style 2 and type 41 lands in the second grid, the third grid and the table.
TEST_F(BuffInfoNodeTest, FilesBuffsByStyleAndTheListedEffectTypes) {
    struct Case {
        const char* name;
        struct Buff { uint32_t icon, style, type; };
        std::vector<Buff> buffs;
        size_t grid, grid1, grid2, table;
        bool shown;
    } cases[] = {
        {"only effects without an icon", {{0, 1, 40}, {0, 2, 7}}, 0, 0, 0, 0, false},
        {"a style-1 buff of a listed type", {{90, 1, 40}}, 1, 0, 1, 1, true},
        {"style 2 and an unlisted type", {{90, 2, 7}}, 0, 1, 0, 1, true},
        {"a listed type of another style", {{90, 3, 41}}, 0, 0, 1, 1, true},
        {"the table alone does not show the node", {{90, 3, 7}}, 0, 0, 0, 1, false},
        {"one of each", {{90, 1, 7}, {90, 2, 41}, {0, 1, 40}}, 1, 1, 1, 2, true},
    };
    for (const Case& c : cases) {
        // Drops the buffs of the case before, which would otherwise add to the counts.
        Hero::ResetInstanceForTests();
        uint32_t spellId = 100;
        // A spell id of its own puts each buff into a separate group, so that two buffs of one
        // case are not merged.
        for (const auto& b : c.buffs) HeroBuff(spellId++, b.icon, b.style, b.type);
        Redraw();
        EXPECT_EQ(Bound(node->mBuffGrid), c.grid) << c.name;
        EXPECT_EQ(Bound(node->mBuffGrid1), c.grid1) << c.name;
        EXPECT_EQ(Bound(node->mBuffGrid2), c.grid2) << c.name;
        EXPECT_EQ(node->mBuffViewGridData.size(), c.table) << c.name;
        EXPECT_EQ(node->obj.Get()->ActiveSelf(), c.shown) << c.name;
        EXPECT_EQ(node->self.Get()->Enabled(), c.shown) << c.name;
    }
    // The last case left the node shown with its buffs still on the hero, so only the world flag
    // can be what hides it.
    inWorld = false;
    Redraw();
    EXPECT_FALSE(node->obj.Get()->ActiveSelf()) << "outside the world the node hides";
}

// Redraw is called just once, for the empty start. After the buff is added the test only steps, so
// the new content has to come from the event.
TEST_F(BuffInfoNodeTest, AnAuraUpdateRedrawsTheNodeAtOnce) {
    Redraw();
    EXPECT_FALSE(node->obj.Get()->ActiveSelf());
    HeroBuff(100, 90, 1, 7);  // raises UPDATE_AURA_BUFF
    Step();
    EXPECT_EQ(Bound(node->mBuffGrid), 1u);
    EXPECT_TRUE(node->obj.Get()->ActiveSelf());
}

} // namespace

} // namespace buffslottest
