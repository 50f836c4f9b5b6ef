// The target frame over the targeting scene: which block a chosen unit shows, the creature's
// own element mark, the range watch, the fade on death, the nameless map type, the wolf-soul
// lock, the property subscription and the buff rows.
#include <gtest/gtest.h>

#include <memory>

#include "combat/buffs/BuffSlot.h"
#include "combat/records/BuffDataInfo.h"
#include "combat/records/SpellPrototypeView.h"
#include "control/TargetingFixture.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/SpellRows.h"
#include "features/activities/views/WolfSoulTestSupport.h"
#include "features/guild/records/Gang.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "hud/TargetFrameHooks.h"
#include "hud/target/HudTargetModule.h"
#include "hud/target/SecondHeadData.h"
#include "hud/target/SecondHeadForm.h"
#include "platform/ComponentFactory.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "ui/FormManager.h"
#include "ui/FormPool.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/UiClasses.h"
#include "ui/UiRootSetUp.h"
#include "world/CreatureTestSupport.h"
#include "world/Player.h"
#include "world/Unit.h"

namespace {

using OP = ObjectDef::UNIT64_PROPERTIES;

// Stands for the contact popup: keeps the arguments it was opened with.
class ContactPopupProbe : public CodeShare::Form {
public:
    // The static outlives every popup instance, so the test can read the argument without finding
    // the opened copy. It also outlives the test, which therefore sets it to null before and after
    // use.
    static CodeShare::FormParamterPtr& LastArg() {
        static CodeShare::FormParamterPtr arg;
        return arg;
    }
    void SetupArg(const CodeShare::FormParamterPtr& p) override { LastArg() = p; }
};

// Adds a hand-built target frame to the targeting scene. Most tests choose a unit with
// SetInteractiveGO, advance time with Step or Steps, and then read the frame's target, its two
// blocks and the fade. SetUp and TearDown keep the global hooks, the module and the map GUID from
// leaking between tests.
class SecondHeadFormTest : public targettest::TargetingTest {
protected:
    static constexpr uint32_t kHeadBoss = 510;  // a boss that shows in the frame
    static constexpr uint32_t kShyBoss = 511;   // a boss that shows its own head information

    // The base scene has to exist first. The hooks are cleared before Install, so that whatever
    // the module registers is not wiped again, and the frame is made last.
    void SetUp() override {
        TargetingTest::SetUp();
        TargetFrameHooks::Get().Clear();  // the real frame answers, not the recorder
        HudTargetModule::Install();
        frame = MakeFrame();
    }
    // Undoes SetUp before the base scene goes. GameState is a singleton, so a map GUID left by one
    // test would otherwise decide what the frame shows in the next.
    void TearDown() override {
        HudTargetModule::Uninstall();
        plaf::GameObject::DestroyImmediate(frame->GetGameObject());
        GameState::Instance().InstanceGuid = InstGUID();
        TargetingTest::TearDown();
    }
    // Runs after the base class has filled the tables and extends its CharPrototype rows in place.
    // The two bosses differ in showHeadInfoUI, the flag that keeps a boss out of this frame.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TargetingTest::AddTables(layouts, tables, texts);
        for (auto& table : tables) {
            if (table.cls != "CharPrototype") continue;
            using creaturetest::Flags;
            table.rows.push_back(creaturetest::Proto(kHeadBoss, 1, 0, {{"charFlags", Flags({"isJoinCombat", "IsBoss"})}, {"iconId", 7}}));
            table.rows.push_back(creaturetest::Proto(kShyBoss, 1, 0, {{"charFlags", Flags({"IsBoss", "showHeadInfoUI"})}}));
            // The ordinary wolf is an elite monster, not a boss.
            for (auto& row : table.rows)
                if (row["charTypeId"] == kWolf) row["charElite"] = 1;
        }
    }

    // The frame as the main window's template lays it out: two blocks and two buff grids.
    static SecondHeadData* Block(plaf::GameObject* parent, const char* name) {
        plaf::GameObject* go = plaf::GameObject::Create(name, parent);
        go->AddComponent<plaf::Panel>();  // what the fade acts on
        auto* block = go->AddComponent<SecondHeadData>();
        block->HeadIcon = plaf::GameObject::Create("head", go)->AddComponent<plaf::Sprite>();
        block->ElementIcon = plaf::GameObject::Create("element", go)->AddComponent<plaf::Sprite>();
        block->Class = plaf::GameObject::Create("class", go)->AddComponent<plaf::Sprite>();
        block->Name = plaf::GameObject::Create("name", go)->AddComponent<plaf::Label>();
        block->PlayerLevel = plaf::GameObject::Create("level", go)->AddComponent<plaf::Label>();
        plaf::GameObject* hp = plaf::GameObject::Create("hp", go);
        block->Hp = hp->AddComponent<plaf::Slider>();
        block->HpFg = plaf::GameObject::Create("fg", hp)->AddComponent<plaf::Sprite>();
        block->m_lblHp = plaf::GameObject::Create("value", hp)->AddComponent<plaf::Label>();
        block->Mp = plaf::GameObject::Create("mp", go)->AddComponent<plaf::Slider>();
        // Blocks start hidden, so one that is found active later was shown by the frame.
        go->SetActive(false);
        return block;
    }
    static CodeShare::UIItemGrid* Grid(plaf::GameObject* parent, const char* name) {
        plaf::GameObject* go = plaf::GameObject::Create(name, parent);
        auto* grid = go->AddComponent<CodeShare::UIItemGrid>();
        plaf::GameObject* cell = plaf::GameObject::Create("cell", go);
        cell->AddComponent<PlayerBuffItemSlot>()->buffIcon = plaf::GameObject::Create("icon", cell)->AddComponent<plaf::Sprite>();
        // The cell is only the pattern for rows, so it stays inactive and does not appear as a
        // buff itself.
        cell->SetActive(false);
        grid->m_template = cell;
        return grid;
    }
    static SecondHeadForm* MakeFrame() {
        plaf::GameObject* root = plaf::GameObject::Create("target");
        // The root stays inactive while its parts are wired. Creation runs on activation and sets
        // a flag on the boss block, so mBoss has to be assigned by then.
        root->SetActive(false);
        auto* form = root->AddComponent<SecondHeadForm>();
        form->mOther = Block(root, "player");
        form->mBoss = Block(root, "boss");
        form->playerDebuffGrid = Grid(root, "playerBuffs");
        form->bossDebuffGrid = Grid(root, "bossBuffs");
        root->SetActive(true);  // its creation: the instance, the boss block's flag
        return form;
    }

    // Gives null when the creature could not be made, so callers assert on it before use. The
    // maximum is fixed at 100, which makes the default HP of 80 a bar value of 0.8.
    CreatureController* Boss(uint32_t uid, plaf::Vector3 pos, int64_t hp = 80) {
        CreatureController* boss = Beast(uid, kHeadBoss, pos);
        if (!boss) return nullptr;
        Unit* unit = boss->GetLocatable<Unit>();
        unit->SetS64Value(static_cast<uint32_t>(OP::UNIT64_FIELD_HP), hp);
        unit->SetS64Value(static_cast<uint32_t>(OP::UNIT64_FIELD_HP_MAX), 100);
        return boss;
    }
    static bool Shown(const plaf::Ref<SecondHeadData>& block) { return block.Get()->GetGameObject()->ActiveSelf(); }
    // The alpha drawn at this moment. It lags behind IsShow, which changes as soon as a fade is
    // started, so tests run Steps(8) before they compare it with 0 or 1.
    float Alpha(const plaf::Ref<SecondHeadData>& block) const {
        return plaf::TweenAlpha::CurrentAlpha(*block.Get()->GetGameObject());
    }

    SecondHeadForm* frame = nullptr;
};

TEST_F(SecondHeadFormTest, ABossShowsItsOwnElementAndLeavesThePrototypeAlone) {
    ASSERT_EQ(SecondHeadForm::Instance(), frame);
    EXPECT_TRUE(frame->mBoss.Get()->m_bIsBoss) << "no wolf-soul boss exists at creation";
    CreatureController* boss = Boss(1, {0, 0, 3});
    ASSERT_NE(boss, nullptr);
    // The element is set on the unit only, not on its prototype row. Type 3 must come out as
    // "darkAttr".
    boss->GetLocatable<Unit>()->SetS32Value(static_cast<uint32_t>(ObjectProperties::UNIT_PROPERTIES::UNIT_FIELD_ELEMENT_TYPE), 3);
    const CharPrototype* proto = DBMgr::Instance().tblCharPrototype->GetEntry(kHeadBoss);
    ASSERT_NE(proto, nullptr);
    // Copied by value before the choice. proto points at the shared row, so a write by the frame
    // would change what proto shows but not this copy.
    const int32_t rowElement = proto->elemType;

    // Goes through the player's control instead of calling the frame directly, so this also covers
    // the connection between the two.
    me->SelectedTarget(boss, true, false);  // the control reaches the frame through its slots
    EXPECT_EQ(frame->GetLocatableController(), boss);
    EXPECT_TRUE(frame->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(frame->mBoss));
    EXPECT_FALSE(Shown(frame->mOther));
    EXPECT_EQ(frame->mSelect.Get(), frame->mBoss.Get());
    EXPECT_EQ(frame->mBoss->ElementIcon->spriteName, "darkAttr");
    EXPECT_EQ(proto->elemType, rowElement) << "the shared prototype row is not written";
    EXPECT_FLOAT_EQ(frame->mBoss->Hp->Value(), 0.8f);
    EXPECT_EQ(frame->mBoss->m_lblHp->Text(), "80/100");
    EXPECT_TRUE(frame->IsShow());
    Steps(8);
    EXPECT_FLOAT_EQ(Alpha(frame->mBoss), 1.f);

    // A forced clear by the control empties the frame.
    me->ShowChoosedEffect(nullptr, false, true);
    EXPECT_EQ(frame->GetLocatableController(), nullptr);
    EXPECT_FALSE(frame->IsShow());
}

TEST_F(SecondHeadFormTest, OnlyBossesAndTruePlayersShow) {
    CreatureController* wolf = Beast(2, kWolf, {0, 0, 3});
    CreatureController* shy = Beast(3, kShyBoss, {0, 0, 3});
    PlayerController* rival = Rival(4, {0, 0, 4});
    // A GUID of object type 14, where the frame accepts only type 10.
    LocatableController* other = Register(Id(14, 5));  // another kind of player
    ASSERT_TRUE(wolf && shy && rival && other);

    // The frame's object has been active since MakeFrame, so finding it inactive means this call
    // hid it. The wolf's row has charElite 1, so being an elite is not enough to be shown.
    frame->SetInteractiveGO(wolf, false);
    EXPECT_FALSE(frame->GetGameObject()->ActiveSelf()) << "an ordinary monster hides the frame";
    frame->SetInteractiveGO(shy, false);
    EXPECT_FALSE(frame->GetGameObject()->ActiveSelf()) << "so does a boss with its own head information";

    frame->SetInteractiveGO(rival, false);
    EXPECT_TRUE(frame->GetGameObject()->ActiveSelf());
    EXPECT_EQ(frame->GetLocatableController(), rival);
    EXPECT_TRUE(Shown(frame->mOther));
    EXPECT_FALSE(Shown(frame->mBoss));
    EXPECT_EQ(frame->mSelect.Get(), frame->mOther.Get());

    // The rival is still the target here, so a null controller proves that the refused unit
    // cleared it and did not just fail to replace it.
    frame->SetInteractiveGO(other, false);
    EXPECT_EQ(frame->GetLocatableController(), nullptr) << "only object type 10 is a player here";
}

TEST_F(SecondHeadFormTest, TheRangeWatchWaitsForAFarTargetAndDropsOneThatLeaves) {
    // The watch compares squared distances with 2000, so the edge lies at about 44.7 units. At 50
    // units the boss starts outside it.
    CreatureController* boss = Boss(1, {0, 0, 50});  // 2500 > 2000
    ASSERT_NE(boss, nullptr);
    frame->SetInteractiveGO(boss, false);
    Steps(3);
    EXPECT_EQ(frame->GetLocatableController(), boss) << "chosen out of range, it stays";
    // While isAutoOpen is set, the target has not yet been seen in range and being far away does
    // not drop it.
    EXPECT_TRUE(frame->isAutoOpen);

    // 10 squared is 100, well inside. The first step in range clears isAutoOpen, and from then on
    // leaving the range counts.
    Place(*boss, {0, 0, 10});
    Step();
    EXPECT_EQ(frame->GetLocatableController(), boss);
    EXPECT_FALSE(frame->isAutoOpen) << "in range: refreshed";

    // Just past the edge. The boss was kept at 50 units earlier, but with isAutoOpen now false the
    // same condition clears it. The flag is then set again, ready for the next target.
    Place(*boss, {0, 0, 45});  // 2025
    Step();
    EXPECT_EQ(frame->GetLocatableController(), nullptr) << "left range: cleared";
    EXPECT_FALSE(frame->IsShow());
    EXPECT_TRUE(frame->isAutoOpen);
}

TEST_F(SecondHeadFormTest, PropertyChangesRedrawAndDeathFadesOut) {
    CreatureController* boss = Boss(1, {0, 0, 3});
    ASSERT_NE(boss, nullptr);
    frame->SetInteractiveGO(boss, false);
    Step();  // the first frame in range refreshes it once
    EXPECT_FALSE(frame->isAutoOpen);
    Unit* unit = boss->GetLocatable<Unit>();
    unit->SetS64Value(static_cast<uint32_t>(OP::UNIT64_FIELD_HP), 40);
    // No step runs between this call and the checks, so the redraw has to happen inside the
    // broadcast itself.
    unit->BoardCastAttrDataChanged(1003);
    EXPECT_EQ(frame->mBoss->m_lblHp->Text(), "40/100");
    EXPECT_TRUE(frame->IsShow());

    // The label is still redrawn to 0 before the frame goes. IsShow turns false at once, while the
    // alpha needs the steps below to reach 0.
    unit->SetS64Value(static_cast<uint32_t>(OP::UNIT64_FIELD_HP), 0);
    unit->BoardCastAttrDataChanged(1003);
    EXPECT_EQ(frame->mBoss->m_lblHp->Text(), "0/100");
    EXPECT_FALSE(frame->IsShow()) << "HP 0 fades the frame out";
    Steps(8);
    EXPECT_FLOAT_EQ(Alpha(frame->mBoss), 0.f);

    // A maximum of 0 redraws nothing; after a change of target the old unit is not followed.
    unit->SetS64Value(static_cast<uint32_t>(OP::UNIT64_FIELD_HP_MAX), 0);
    // With the maximum at 0 the handler leaves the label as it was; a redraw would have given
    // "0/0".
    unit->BoardCastAttrDataChanged(1004);
    EXPECT_EQ(frame->mBoss->m_lblHp->Text(), "0/100");
    CreatureController* next = Boss(2, {0, 0, 4}, 60);
    frame->SetInteractiveGO(next, false);
    // The old unit's maximum goes back to 100 first. Left at 0, it would suppress the redraw by
    // itself and hide a subscription that was never dropped. If the frame still followed this
    // unit, the label would read "10/100" and not the new boss's "60/100".
    unit->SetS64Value(static_cast<uint32_t>(OP::UNIT64_FIELD_HP_MAX), 100);
    unit->SetS64Value(static_cast<uint32_t>(OP::UNIT64_FIELD_HP), 10);
    unit->BoardCastAttrDataChanged(1003);
    EXPECT_EQ(frame->mBoss->m_lblHp->Text(), "60/100");
}

TEST_F(SecondHeadFormTest, NamelessMapsWolfSoulLockAndTheFadeOnlyOnChange) {
    CreatureController* boss = Boss(1, {0, 0, 3});
    CreatureController* other = Boss(2, {0, 0, 4});
    ASSERT_TRUE(boss && other);

    // The map type sits in the GUID from bit 48 upwards. The cast comes before the shift because
    // shifting a plain int by 48 is undefined.
    GameState::Instance().InstanceGuid = InstGUID(static_cast<uint64_t>(5) << 48);
    frame->SetInteractiveGO(boss, false);
    EXPECT_EQ(frame->GetLocatableController(), nullptr) << "map type 5 shows nothing";
    EXPECT_FALSE(Shown(frame->mBoss));
    EXPECT_FALSE(Shown(frame->mOther));
    // Back to the default GUID, or the next choice would be refused as well.
    GameState::Instance().InstanceGuid = InstGUID();

    // The boss must be the target before the battle opens, because the lock keeps whatever target
    // is already there.
    frame->SetInteractiveGO(boss, false);
    {
        // The lock lasts as long as this object. The closing brace ends it, and the same choice
        // that was refused inside the block is accepted right after it.
        wolfsoultest::OpenWolfSoulPanel battle;
        battle->bossInfo = true;
        frame->SetInteractiveGO(other, false);
        EXPECT_EQ(frame->GetLocatableController(), boss) << "the wolf-soul battle keeps the target";
    }
    frame->SetInteractiveGO(other, false);
    EXPECT_EQ(frame->GetLocatableController(), other);

    Steps(8);  // in range since its choice
    // Block() adds no TweenAlpha, so the one found here was put there by the frame's own fade. A
    // factor of 1 means it has run to its end.
    const plaf::TweenAlpha* fade = frame->mBoss->GetGameObject()->GetComponent<plaf::TweenAlpha>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->Factor(), 1);
    // A restarted fade would put the factor back below 1. Asking for the state the frame is
    // already in must leave it alone.
    frame->ShowPanel(true, false);
    EXPECT_FLOAT_EQ(fade->Factor(), 1) << "already shown: the fade does not start again";
    // This call does change the state, so the fade runs and the block ends at alpha 0.
    frame->ShowPanel(false, false);
    EXPECT_FALSE(frame->IsShow());
    Steps(8);
    EXPECT_FLOAT_EQ(Alpha(frame->mBoss), 0.f);
}

TEST_F(SecondHeadFormTest, BuffRowsHoldDisplayedBuffsAndRebuildOnTheirEvent) {
    CreatureController* boss = Boss(1, {0, 0, 3});
    ASSERT_NE(boss, nullptr);
    // Each buff points to a view and each view to a row, all by plain pointer. The rows and views
    // are therefore locals of the test body and not of the lambda that makes the buffs.
    SpellLevelEffectInfo shownRow, hiddenRow;
    shownRow.spellEffectStyle = 1;
    hiddenRow.spellEffectStyle = 0;
    const SpellLevelEffectView shown{false, false, {}, SpellEffectType::None, &shownRow};
    const SpellLevelEffectView hidden{false, false, {}, SpellEffectType::None, &hiddenRow};
    auto buff = [](uint32_t spell, const SpellLevelEffectView* proto) {
        auto b = std::make_shared<BuffDataInfo>();
        b->spellID = spell;
        b->pLEProto = proto;
        return b;
    };
    Unit* unit = boss->GetLocatable<Unit>();
    // Two buffs that differ in spellEffectStyle, 1 and 0. Only the first may reach vecData, which
    // gives the size of 1 below.
    unit->AddBuffDataInfo(1, buff(301, &shown), false);
    unit->AddBuffDataInfo(2, buff(302, &hidden), false);

    frame->SetInteractiveGO(boss, false);
    ASSERT_EQ(frame->vecData.size(), 1u) << "only buffs with a display style";
    EXPECT_TRUE(frame->bossDebuffGrid->GetGameObject()->ActiveSelf());

    unit->RemoveBuffDataInfo(1);
    EXPECT_EQ(frame->vecData.size(), 1u) << "the rows stay until the next rebuild";
    // Adding the event only queues it. The rebuild is checked after a step, in which the bus can
    // deliver it.
    bus.AddNewEvent(MPETypes::RefreshPlayerBuffData);
    Step();
    // Buff 2 is still on the unit, but its style is 0, so the rebuilt list is empty all the same.
    EXPECT_TRUE(frame->vecData.empty());
    EXPECT_FALSE(frame->bossDebuffGrid->GetGameObject()->ActiveSelf()) << "an empty list hides the grid";
}

TEST_F(SecondHeadFormTest, AClickOnAPlayersHeadOpensTheContactPopup) {
    // A window stack with a stand-in popup.
    CodeShare::RegisterUiClasses();
    {
        // The probe is registered under its class name together with the fields shared by forms,
        // so that the form system can handle it like a real popup.
        auto b = plaf::ComponentFactory::Instance().Register<ContactPopupProbe>("ContactPopupProbe");
        CodeShare::FormFields(b);
    }
    plaf::GameObject* popup = plaf::GameObject::Create("qir_ContactPopup");
    // Made inactive before its components are added, so the template does not start up as a window
    // of its own.
    popup->SetActive(false);
    popup->AddComponent<plaf::Panel>();
    popup->AddComponent<ContactPopupProbe>();
    // Answers for the popup's name only and gives an empty template for any other. The lambda
    // holds a raw pointer to popup, so the source has to be removed before popup is destroyed.
    CodeShare::FormManager::SetTemplateSource([popup](const std::string& name) {
        return name == "qir_ContactPopup" ? CodeShare::FormTemplate{nullptr, popup} : CodeShare::FormTemplate{};
    });
    plaf::GameObject* ui = uitest::MakeUiRoot();
    ContactPopupProbe::LastArg() = nullptr;

    CreatureController* boss = Boss(1, {0, 0, 3});
    PlayerController* rival = Rival(4, {0, 0, 4});
    ASSERT_TRUE(boss && rival);
    Player* player = rival->GetLocatable<Player>();
    ASSERT_NE(player, nullptr);
    // Name, gang id and gang name are given distinct values, because the click must copy each of
    // them into the character info checked below.
    player->SetName("Rival");
    player->m_gang = std::make_unique<Gang>();
    player->m_gang->m_selfGangId(12);
    player->m_gang->m_selfGangName("Wolves");

    // The creature goes first, while LastArg is still null, so anything opened by its head would
    // be noticed.
    frame->SetInteractiveGO(boss, false);
    frame->OnClickHead();
    EXPECT_EQ(ContactPopupProbe::LastArg(), nullptr) << "a creature's head opens nothing";

    frame->SetInteractiveGO(rival, false);
    // Sent by name, the way a UI message arrives, where the boss case called the method directly.
    // True means that the form knew the message.
    EXPECT_TRUE(frame->ReceiveUiMessage("OnClickHead", nullptr));
    const CodeShare::FormParamterPtr arg = ContactPopupProbe::LastArg();
    ASSERT_NE(arg, nullptr);
    // any_cast needs the exact stored type and throws otherwise, so these two casts also fix the
    // types of the popup's arguments: the GUID in mArg0 and the character info in mArg1.
    EXPECT_EQ(std::any_cast<ObjGUID>(arg->mArg0), rival->Guid);
    const auto& info = std::any_cast<const SocialCharacterInfo&>(arg->mArg1);
    EXPECT_EQ(info.m_guid, rival->Guid);
    EXPECT_EQ(info.m_CharacterName, "Rival");
    EXPECT_EQ(info.m_gangId, 12u);
    EXPECT_EQ(info.m_gangName, "Wolves");

    // Released from the outside in: the kept argument, the source that points to popup, the UI
    // root, and the template last.
    ContactPopupProbe::LastArg() = nullptr;
    CodeShare::FormManager::SetTemplateSource(nullptr);
    plaf::GameObject::DestroyImmediate(ui);
    plaf::GameObject::DestroyImmediate(popup);
}

} // namespace
