// The text-mesh plates' contents: the mark-up, the player plate's meshes, name and guild
// colours, wild-boss colours and health, and the creature plate's layout, prototype rule and
// health bar.
#include <gtest/gtest.h>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "features/guild/records/Gang.h"
#include "platform/BundleAssets.h"
#include "platform/Transform.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiDump.h"
#include "ui/text/TextMeshEffects.h"
#include "world/Creature.h"
#include "world/Hero.h"
#include "world/IconTextMarkup.h"
#include "world/Player.h"
#include "world/TextIconBuilders.h"
#include "world/UnitIcon2DManager2.h"
#include "world/UnitIconTestSupport.h"

using nlohmann::json;
using platetest::CellOf;
using platetest::TestController;
using U64 = ObjectDef::UNIT64_PROPERTIES;

namespace {

constexpr uint32_t kShown = 7101;
constexpr uint32_t kHiddenKind = 7102;  // showType 6

// The start of each health text. A carriage return and the tag of the fill sprite follow it, so
// the fill is a second sprite in the same mesh.
const std::string kHpBg = "<sprite=\"yurk_UnitHeadIcon\" name=\"hp_bg\">";

class TextIconContentTest : public platetest::UnitIconTest {
protected:
    void SetUp() override {
        UnitIconTest::SetUp();
        textPlates = plaf::GameObject::Create("UnitIcon2DView2", uiRoot)->AddComponent<UnitIcon2DManager2>();
        // Reads the member at each call, so a test can take the map away halfway through by
        // changing currentMap.
        UnitIconHooks::Get().HasCurrentMap = [this] { return currentMap; };
    }
    // The tests write a guid, a team, a boss status or a VIP manager into the shared Hero, so it
    // is reset before the next test can see them.
    void TearDown() override {
        Hero::ResetInstanceForTests();
        UnitIconTest::TearDown();
    }
    void AddPlateTables(std::vector<fixtures::TableValues>& tables, json& texts) override {
        (void)texts;
        tables.push_back({"CharPrototype", json::array({{{"charTypeId", kShown}, {"showType", 0}},
                                                         {{"charTypeId", kHiddenKind}, {"showType", 6}}})});
    }
    // Gives null when the manager picked another builder type than B. The meshes exist only after
    // the step, so a test that needs a value in the first fill must set it on the object before
    // calling this.
    template <class B> B* Built(LocatableController* c) {
        auto* b = dynamic_cast<B*>(textPlates->CreateHeadIcon(c));
        Step();  // the first frame builds and fills
        return b;
    }
    // The same id, kind 9 with this uid, goes to the creature and to the binding. Health is set
    // before binding so that the first fill finds it, and with the default maximum of 100 the
    // health is also the percentage.
    TestController* CreatureObject(uint32_t uid, uint32_t proto, int64_t hp, int64_t maxHp = 100) {
        auto creature = std::make_shared<Creature>();
        creature->ChangePrototype(proto, Id(9, uid));
        creature->SetName("Wolf");
        creature->SetS64Value(CellOf(U64::UNIT64_FIELD_HP), hp);
        creature->SetS64Value(CellOf(U64::UNIT64_FIELD_HP_MAX), maxHp);
        return Bind(9, uid, creature);
    }
    // The maximum is fixed at 120, so the default health of 60 gives a fill ratio of 0.5.
    TestController* PlayerObject(uint32_t uid, const std::string& name, int64_t hp = 60) {
        auto player = std::make_shared<Player>();
        player->SetName(name);
        player->SetS64Value(CellOf(U64::UNIT64_FIELD_HP), hp);
        player->SetS64Value(CellOf(U64::UNIT64_FIELD_HP_MAX), 120);
        return Bind(10, uid, player);
    }
    // Expected texts are built with the same ColorToHex that the plates' tags are compared
    // against; its own digits are checked against literals in the mark-up test.
    static std::string Tag(const plaf::UiColor& c) { return "<#" + IconTextMarkup::ColorToHex(c) + ">"; }
    // A mesh that was not built counts as inactive. Only the object's own flag is looked at, so a
    // mesh under an inactive parent can still count as active.
    static bool Active(const plaf::Ref<plaf::TextMeshText>& mesh) { return mesh && mesh->GetGameObject()->ActiveSelf(); }

    UnitIcon2DManager2* textPlates = nullptr;
    bool currentMap = true;
};

TEST(IconTextMarkupTest, ColoursAndSpriteTags) {
    struct Case {
        plaf::UiColor color;
        const char* hex;
    };
    // Channels are limited to 0 to 1, scaled by 255 and rounded, with alpha last. So 0.52 gives
    // 132.6 and 85, -1 gives 00 and 2 gives FF, while alpha 0.001 gives 0.255 and 00 but 0.002
    // gives 0.51 and 01.
    for (const Case& c : {Case{{1, 0, 0, 1}, "FF0000FF"}, Case{{0.52f, 0.9f, 0.8f, 1}, "85E6CCFF"},
                          Case{{-1, 2, 0.5f, 0.001f}, "00FF8000"}, Case{{0, 0, 0, 0.002f}, "00000001"}, Case{{0.32f, 0.27f, 0.086f, 0.5f}, "52451680"}})
        EXPECT_EQ(IconTextMarkup::ColorToHex(c.color), c.hex);
    std::string b = "x";
    // The three calls append to what the string already holds, which is why the leading "x" has to
    // survive.
    IconTextMarkup::AppendColorPre(b, {0, 1, 0, 1});
    IconTextMarkup::AppendSpriteTag(b, "gangFlag");
    IconTextMarkup::AppendColorSuf(b);
    EXPECT_EQ(b, "x<#00FF00FF><sprite=\"yurk_UnitHeadIcon\" name=\"gangFlag\"></color>");
    EXPECT_EQ(IconTextMarkup::SpriteIndexTag(19), "<sprite=\"yurk_UnitHeadIcon\" index=19>");
    IconTextMarkup::ClearStringBuilder(b);
    EXPECT_TRUE(b.empty());
}

TEST_F(TextIconContentTest, PlayerPlateLayout) {
    auto* plate = Built<PlayerIconBuilder>(PlayerObject(2, "Ann"));
    ASSERT_NE(plate, nullptr);
    struct Mesh {
        const plaf::TextMeshText* mesh;
        const char* name;
        plaf::Vector3 position;
        float fontSize;
    };
    // Positions are local to each mesh's parent. The guild mesh hangs under gangInfo, which itself
    // stands at height 30, so its (-100, 0) lies at (-100, 30) on the plate.
    const Mesh meshes[] = {
        {plate->lootMesh.Get(), "bossLoot", {0, 0, 0}, 24},     {plate->titleMesh.Get(), "title", {56, 118, 0}, 48},
        {plate->nameMesh.Get(), "name", {0, 73, 0}, 24},        {plate->gangMesh.Get(), "gang", {-100, 0, 0}, 24},
        {plate->seizeMesh.Get(), "SeizeCamp", {0, 0, 0}, 24},   {plate->hpMesh.Get(), "Hp", {102, -5, 0}, 24},
    };
    for (const Mesh& m : meshes) {
        ASSERT_NE(m.mesh, nullptr) << m.name;
        EXPECT_EQ(m.mesh->GetGameObject()->Name(), m.name);
        EXPECT_EQ(m.mesh->GetTransform().LocalPosition(), m.position) << m.name;
        EXPECT_FLOAT_EQ(m.mesh->fontSize, m.fontSize) << m.name;
    }
    EXPECT_EQ(plate->gangMesh->GetGameObject()->Parent()->Name(), "gangInfo");
    EXPECT_EQ(plate->gangMesh->GetGameObject()->Parent()->GetTransform().LocalPosition(), (plaf::Vector3{0, 30, 0}));
    EXPECT_EQ(plate->gangMesh->alignment, plaf::TextAlignment::BottomLeft);
    EXPECT_EQ(plate->nameMesh->alignment, plaf::TextAlignment::Bottom);
    EXPECT_EQ(plate->hpMesh->GetTransform().LocalScale(), (plaf::Vector3{0.5f, 0.8f, 1}));
    EXPECT_FALSE(Active(plate->lootMesh));
    // This mesh is hidden by a scale of zero and not by deactivation, so checking its active flag
    // would not show that it is invisible.
    EXPECT_EQ(plate->seizeMesh->GetTransform().LocalScale(), (plaf::Vector3{0, 0, 0}));
    EXPECT_EQ(plate->nameMesh->Text(), Tag(plate->nameColor) + "Ann</color>");
    EXPECT_TRUE(plate->nameMesh->material->IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_FLOAT_EQ(plate->nameMesh->material->GetFloat("_OutlineWidth"), 0.05f);
    const plaf::Vector4 outline = plate->nameMesh->material->GetVector("_OutlineColor");
    // Only the alpha is compared with the manager's colour; the other channels are left open.
    EXPECT_FLOAT_EQ(outline.w, textPlates->PassiveEffectCreatureColor.a);
    // Sprite 19 is the normal fill of a player's bar; the attack check further down switches it to
    // 50.
    EXPECT_EQ(plate->hpMesh->Text(), kHpBg + "\r<sprite=\"yurk_UnitHeadIcon\" index=19>");
    EXPECT_FLOAT_EQ(plate->hpSpriteController->ratio, 0.5f);
    EXPECT_TRUE(Active(plate->hpMesh));
}

TEST_F(TextIconContentTest, PlayerNameColourByCell58) {
    struct Case {
        int32_t value;
        // A pointer to a member, resolved against the live manager below, so the test follows the
        // manager's colours instead of repeating their values.
        plaf::UiColor UnitIcon2DManager2::*colour;  // null: unchanged
    };
    const Case cases[] = {{1, &UnitIcon2DManager2::PlayerColorGreen},
                          {2, &UnitIcon2DManager2::PlayerColorAggress},
                          {3, &UnitIcon2DManager2::PlayerColorBrown},
                          {4, &UnitIcon2DManager2::PlayerColorRed},
                          {7, nullptr}};
    // Each case gets a player and a plate of its own, since the earlier plates stay in place while
    // the loop runs.
    uint32_t uid = 20;
    for (const Case& c : cases) {
        TestController* ann = PlayerObject(uid++, "Ann");
        // Set before the plate is built, so this covers the first fill; the change on a finished
        // plate is covered after the loop.
        Data<Player>(ann)->SetS32Value(58, c.value);
        auto* plate = Built<PlayerIconBuilder>(ann);
        // Value 7 matches none of the coloured cases and must leave the plate's starting colour.
        const plaf::UiColor want = c.colour ? textPlates->*c.colour : plaf::UiColor{0.52f, 0.9f, 0.8f, 1};
        EXPECT_EQ(plate->nameColor, want) << c.value;
        EXPECT_EQ(plate->nameMesh->Text(), Tag(want) + "Ann</color>") << c.value;
        EXPECT_EQ(plate->gangColor, textPlates->PlayerColorDarkGreen) << "no guild on either side: equal guild ids";
    }
    // A change of the cell recolours at once.
    TestController* bob = PlayerObject(40, "Bob");
    auto* plate = Built<PlayerIconBuilder>(bob);
    Data<Player>(bob)->SetS32Value(58, 4);
    // No step follows, so the plate has to recolour inside the broadcast itself and not in its
    // next frame.
    Data<Player>(bob)->BoardCastAttrDataChanged(58);
    EXPECT_EQ(plate->nameColor, textPlates->PlayerColorRed);
}

TEST_F(TextIconContentTest, WildBossMapColoursAndHideWithoutMap) {
    Hero& hero = Hero::Instance();
    hero.m_WildBossStatus = HeroState::stWildBossStatus{};
    hero.m_WildBossStatus->m_bIsBossFinished = true;
    // The plain local-player state answers no wild-boss map: the colours stay the normal ones.
    auto* plate = Built<PlayerIconBuilder>(PlayerObject(2, "Ann"));
    EXPECT_EQ(plate->hpSpriteIndex, 19);

    currentMap = false;
    // The bar was showing after the build. Hiding it without a map takes effect at once and also
    // clears the timer, with no frame in between.
    plate->HideHpBar();
    EXPECT_FALSE(Active(plate->hpMesh)) << "without a current map the health mesh is deactivated";
    EXPECT_EQ(plate->m_HpBarTimer, 0);
    currentMap = true;
    plate->ShowHpValue();
    EXPECT_TRUE(Active(plate->hpMesh));
    // Each showing starts the bar's timer at 5, the same timer that hiding set to 0.
    EXPECT_FLOAT_EQ(plate->m_HpBarTimer, 5);
}

TEST_F(TextIconContentTest, CreaturePlate) {
    auto* plate = Built<CreatureUnitIconBuilder>(CreatureObject(3, kShown, 30));
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->nameMesh->GetGameObject()->Name(), "name");
    EXPECT_NE(plate->nameMesh->GetGameObject()->GetComponent<CodeShare::TextMeshGradientController>(), nullptr);
    EXPECT_EQ(plate->hpMesh->GetTransform().LocalPosition(), (plaf::Vector3{60, -14, 1}));
    EXPECT_EQ(plate->hpMesh->GetTransform().LocalScale(), (plaf::Vector3{0.3f, 0.5f, 1}));
    // The mesh keeps a fixed box of 450 by 50 instead of growing with its text.
    EXPECT_FALSE(plate->hpMesh->sizeToText);
    EXPECT_EQ(plate->hpMesh->containerSize, (plaf::Vector2{450, 50}));
    // A creature's bar starts with sprite 50, where a player's starts with 19.
    EXPECT_EQ(plate->hpMesh->Text(), kHpBg + "\r<sprite=\"yurk_UnitHeadIcon\" index=50>");
    EXPECT_EQ(plate->nameMesh->Text(), "<#FF4D4DFF>Wolf</color>");
    EXPECT_FALSE(Active(plate->nameMesh)) << "built inactive; nothing showed the health yet";
    EXPECT_TRUE(plate->GetGameObject()->ActiveSelf());

    // The builder is still created for this prototype; it is the plate's whole object that is
    // switched off, not just its meshes.
    auto* hidden = Built<CreatureUnitIconBuilder>(CreatureObject(4, kHiddenKind, 30));
    EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf()) << "showType 6";
}

TEST_F(TextIconContentTest, CreatureHealthBar) {
    TestController* wolf = CreatureObject(3, kShown, 0);
    auto* plate = Built<CreatureUnitIconBuilder>(wolf);
    // Switched on by hand, because the mesh is built inactive: only then can the check below tell
    // a name left alone from one that was turned off.
    plate->nameMesh->GetGameObject()->SetActive(true);
    plate->ShowHpValue();
    EXPECT_FALSE(Active(plate->hpMesh)) << "HP 0";
    EXPECT_TRUE(Active(plate->nameMesh)) << "the name mesh is left as it was";

    for (int64_t hp : {1, 40, 100}) {
        // Switched off before each round, so that the name can be active afterwards only if this
        // round's health change turned it on.
        plate->nameMesh->GetGameObject()->SetActive(false);
        Data<Creature>(wolf)->SetS64Value(CellOf(U64::UNIT64_FIELD_HP), hp);
        // The cell is written first and announced second, so the plate reads the new value: 40 of
        // 100 gives a ratio of 0.4. No step is needed for the bar to follow.
        Data<Creature>(wolf)->BoardCastAttrDataChanged(CellOf(U64::UNIT64_FIELD_HP));
        EXPECT_TRUE(Active(plate->hpMesh)) << hp;
        EXPECT_TRUE(Active(plate->nameMesh)) << hp;
        EXPECT_FLOAT_EQ(plate->hpSpriteController->ratio, static_cast<float>(hp) / 100) << hp;
    }
    plate->HideHpBar();
    EXPECT_FALSE(Active(plate->hpMesh));
    EXPECT_FALSE(Active(plate->nameMesh));
    // Hiding also raises the flag that asks for the plate to be laid out again.
    EXPECT_TRUE(plate->m_bRepositionNow);
}

TEST_F(TextIconContentTest, VietnameseNamesCarryTheVipLevel) {
    DataManager::Instance().eLang = DataManager::ELang::eLangVN;
    // This is the id PlayerObject(2) is bound to, which makes Ann's plate the local player's;
    // Bob's, with uid 3, is somebody else's.
    Hero::Instance().SetGuid(Id(10, 2));
    auto* own = Built<PlayerIconBuilder>(PlayerObject(2, "Ann"));
    EXPECT_EQ(own->nameMesh->Text(), Tag(own->nameColor) + "VIP0 Ann</color>");
    auto* other = Built<PlayerIconBuilder>(PlayerObject(3, "Bob"));
    // The event is only queued here; the step delivers it. The rewrite then drops the colour tag
    // from the local player's name, while the other plate keeps its text.
    bus.AddNewEvent(MPETypes::GET_VIP_INFO);
    Step();
    EXPECT_EQ(own->nameMesh->Text(), "VIP0 Ann") << "the local player's plate is rewritten on 290";
    EXPECT_EQ(other->nameMesh->Text(), Tag(other->nameColor) + "VIP0 Bob</color>");
    DataManager::Instance().eLang = DataManager::ELang::eLangZH;
}

TEST_F(TextIconContentTest, PlayerPlateInTheDump) {
    TestController* ann = PlayerObject(2, "Ann");
    auto* plate = Built<PlayerIconBuilder>(ann);
    const std::string name = Tag(plate->nameColor) + "Ann</color>";
    // The dump writes the carriage return as a backslash and an r, so the expected text needs the
    // escaped form, while the quotes inside the tags stay as they are. Inactive objects such as
    // bossLoot and gangSprite are missing from the dump, whereas SeizeCamp, scaled to zero, is
    // listed and marked hidden.
    const std::string hp = "<sprite=\"yurk_UnitHeadIcon\" name=\"hp_bg\">\\r<sprite=\"yurk_UnitHeadIcon\" index=19>";
    // Without a guild the flag is switched off; the loot mark is built inactive.
    EXPECT_EQ(plaf::UiDump::Children(*plate->GetGameObject(), 0),
              "title [TextMesh 48.00 (56.00, 118.00, 0.00) \"\"]\n"
              "name [TextMesh 24.00 (0.00, 73.00, 0.00) \"" + name + "\"]\n"
              "gangInfo\n"
              "  gang [TextMesh 24.00 (-100.00, 0.00, 0.00) \"\"]\n"
              "SeizeCamp [TextMesh 24.00 (0.00, 0.00, 0.00) \"<sprite=\"yurk_UnitHeadIcon\" name=\"seize_blue\"> 蓝方\" hidden]\n"
              "Hp [TextMesh 24.00 (102.00, -5.00, 0.00) \"" + hp + "\"]\n");

    // A guild without a flag (a player's flag is always empty) changes nothing; an empty
    // guild switches the flag off again and keeps the guild line's text.
    plate->GetGameObject()->FindByPath("gangInfo/gangSprite")->SetActive(true);
    // The player owns its guild record, and the plate looks at it when ShowGang is called. The
    // flag was switched on by hand just before, so that "unchanged" and "switched off" give
    // different results.
    Data<Player>(ann)->m_gang = std::make_unique<Gang>();
    Data<Player>(ann)->m_gang->m_selfGangName("Wolves");
    // A marker text: if ShowGang rebuilt the guild line, it would be gone.
    plate->gangBuilder = "kept";
    plate->ShowGang(*Data<Player>(ann));
    EXPECT_EQ(plate->gangBuilder, "kept");
    EXPECT_TRUE(plate->GetGameObject()->FindByPath("gangInfo/gangSprite")->ActiveSelf());
    Data<Player>(ann)->m_gang->m_selfGangName("");
    plate->ShowGang(*Data<Player>(ann));
    EXPECT_FALSE(plate->GetGameObject()->FindByPath("gangInfo/gangSprite")->ActiveSelf());
    EXPECT_EQ(plate->gangBuilder, "kept");
}

TEST_F(TextIconContentTest, ATeamMatesHealthGoesToTheTeam) {
    int teamStand = 0;
    // The address of a local int serves as the team. It may be compared but not read through,
    // which is why the hook below checks the address only and the pointer is cleared before the
    // test returns.
    Hero::Instance().m_Team = reinterpret_cast<Team*>(&teamStand);
    Hero::Instance().SetGuid(Id(10, 9));
    std::vector<std::pair<uint32_t, int32_t>> written;
    // Returning true says that the player is a listed member, and only such a write is followed by
    // a TEAM_UPDATE. Uid 3 is the one member; uid 4 may be reported too but raises no event.
    UnitIconHooks::Get().SetTeamMemberLastPercHP = [&](Team& team, ObjGUID player, int32_t perc) {
        EXPECT_EQ(&team, Hero::Instance().m_Team);
        written.emplace_back(player.UID(), perc);
        return player.UID() == 3;
    };
    int teamUpdates = 0;
    // The handler writes to a local of this test, so it is removed under the same owner before
    // that local goes out of scope.
    bus.AddEventHandlerOfObj(this, MPETypes::TEAM_UPDATE, [&](const MPEventArgs&) { ++teamUpdates; });

    auto* mate = Built<PlayerIconBuilder>(PlayerObject(3, "Mate", 67));  // 67 / 120
    Built<PlayerIconBuilder>(PlayerObject(4, "Stranger"));
    Built<PlayerIconBuilder>(PlayerObject(9, "Me"));
    Step();
    ASSERT_FALSE(written.empty());
    for (const auto& [uid, perc] : written) {
        EXPECT_NE(uid, 9u) << "never for the local player's own plate";
        if (uid == 3) {
            // 67 of 120 is 55.83 percent, and the fraction is cut off, not rounded up to 56.
            EXPECT_EQ(perc, 55) << "the integer part of 55.8";
        }
    }
    // Building the plates already caused updates, so the test measures the increase from here and
    // not the total.
    const int before = teamUpdates;
    EXPECT_GT(before, 0);
    mate->ShowHpValue();
    Step();
    EXPECT_EQ(teamUpdates, before + 1) << "one TEAM_UPDATE per write to a listed member";
    bus.RemoveAllMPEventHandlerOfObj(this);
    Hero::Instance().m_Team = nullptr;
}

TEST_F(TextIconContentTest, TheFillTurnsHostileByTheAttackCheckOnceASecond) {
    bool canAttack = true;
    LocatableController* asked = nullptr;
    UnitIconHooks::Get().CheckUnitCanAttack = [&](LocatableController& target) {
        asked = &target;
        return canAttack;
    };
    TestController* foe = PlayerObject(5, "Foe");
    auto* plate = Built<PlayerIconBuilder>(foe);
    // The step inside Built has already moved this timer, so it is set back to zero to make the
    // two half-second steps add up to exactly one second.
    plate->m_TimerForCheckHpBarColor = 0;
    Step(0.5);
    EXPECT_EQ(plate->hpSpriteIndex, 19) << "not before a second has passed";
    Step(0.5);
    EXPECT_EQ(plate->hpSpriteIndex, 50);
    EXPECT_EQ(asked, foe);
    // The check changes the index only. The text still holds the old sprite until ShowHpValue
    // writes it again, so index and text may differ for a while.
    EXPECT_NE(plate->hpMesh->Text().find("index=19"), std::string::npos) << "shown at the next ShowHpValue";
    plate->ShowHpValue();
    EXPECT_NE(plate->hpMesh->Text().find("index=50"), std::string::npos);
    canAttack = false;
    Step(1);
    EXPECT_EQ(plate->hpSpriteIndex, 19);

    // No check while the health mesh is off.
    canAttack = true;
    // The attack check would answer yes again, so an index that stays at 19 shows that the check
    // was skipped.
    plate->hpMesh->GetGameObject()->SetActive(false);
    Step(1);
    EXPECT_EQ(plate->hpSpriteIndex, 19);
}

TEST_F(TextIconContentTest, TheVipRewriteTakesTheVipManagersLevel) {
    DataManager::Instance().eLang = DataManager::ELang::eLangVN;
    int vipStand = 0;
    // The shared pointer holds the address of a local int, so its deleter does nothing; the
    // default one would try to delete an object that is not on the heap. It is released at the
    // end, before the int goes away.
    Hero::Instance().m_VipManager = std::shared_ptr<VipManager>(reinterpret_cast<VipManager*>(&vipStand), [](VipManager*) {});
    UnitIconHooks::Get().VipManagerLevel = [&](const VipManager& vip) {
        EXPECT_EQ(&vip, Hero::Instance().m_VipManager.get());
        // A level other than the 0 of the previous VIP test, so the text can only come from this
        // hook.
        return 7;
    };
    Hero::Instance().SetGuid(Id(10, 2));
    auto* own = Built<PlayerIconBuilder>(PlayerObject(2, "Ann"));
    bus.AddNewEvent(MPETypes::GET_VIP_INFO);
    Step();
    EXPECT_EQ(own->nameMesh->Text(), "VIP7 Ann");
    Hero::Instance().m_VipManager.reset();
    // The language lives in a singleton, so it is set back for the tests that follow.
    DataManager::Instance().eLang = DataManager::ELang::eLangZH;
}

} // namespace
