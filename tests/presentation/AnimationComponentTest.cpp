// The unit animation: clip names from state, situation bits, career, gender and prefixes;
// the played clips with their fades and queues; states of unseen units; spell animations;
// the swim and mount-run timers on the stepped clock; dissolve on death.
#include "presentation/AnimationTestSupport.h"

#include "data/ports/GameStatePort.h"
#include "world/WorldHooks.h"

namespace animtest {
namespace {

// The body's clip name alone; the wrap mode that GetActionName also returns is dropped. The tests
// of the other parts look at it.
std::string BodyName(Anim& a, GActions action, const std::string& spellId = "") {
    plaf::WrapMode wrap;
    return a.GetActionName(Anim::ANIM_BODY, action, spellId, false, wrap);
}

TEST_F(AnimationTest, ClipNamesFollowCareerGenderPrefixesAndTheLowestBit) {
    // One row sets up a unit and gives the expected clip name and the bit that supplied it.
    // WalkOnly in the last column also stands for no bit at all: the "chat" row has SafeArea set
    // and still reports WalkOnly, because its name does not come from a bit.
    struct Case {
        const char* name;
        uint32_t career, gender;
        const char* prefix;
        std::vector<AS> bits;
        GActions action;
        const char* spellId;
        const char* body;
        AS active;
    } cases[] = {
        {"safe area wins over the mount", 1, 1, "", {AS::SafeArea, AS::Mount}, GActions::Stand, "", "Stand_men", AS::SafeArea},
        {"the female stand", 1, 2, "", {AS::SafeArea, AS::Mount}, GActions::Stand, "", "Stand_women", AS::SafeArea},
        {"safe area run", 2, 2, "", {AS::SafeArea}, GActions::Run, "", "Walk_women", AS::SafeArea},
        {"archer N with wings", 3, 1, "N", {AS::Wing}, GActions::Stand, "", "wing_nu_stand", AS::Wing},
        {"archer G with wings", 3, 1, "G", {AS::Wing}, GActions::Run, "", "wing_gong_run", AS::Wing},
        {"non-archer N with wings", 1, 1, "N", {AS::Wing}, GActions::Stand, "", "wing_stand", AS::Wing},
        {"archer G swimming", 3, 1, "G", {AS::Swim}, GActions::Stand, "", "ytlds_g_stand", AS::Swim},
        {"fast swim before swim", 1, 1, "", {AS::Swim, AS::SpecialSwim}, GActions::Run, "", "ytlds_swing", AS::SpecialSwim},
        {"walk only", 1, 1, "G", {AS::WalkOnly}, GActions::Run, "", "GWalk", AS::WalkOnly},
        {"mounted attack with an attack id", 1, 1, "G", {AS::Mount}, GActions::Attack, "GAttack1", "mount_h_G_attck", AS::Mount},
        {"mounted skill", 1, 1, "G", {AS::Mount}, GActions::Attack, "Skill1", "mount_h_G_skill", AS::Mount},
        {"no bits: prefix and action", 1, 1, "G", {}, GActions::Stand, "", "GStand", AS::WalkOnly},
        {"no entry for the bit", 1, 1, "", {AS::Wing}, GActions::Injured, "", "Injured", AS::WalkOnly},
        {"chat", 1, 1, "G", {AS::SafeArea}, GActions::NPC_Chat, "", "chat", AS::WalkOnly},
        {"death", 1, 1, "G", {}, GActions::Death, "", "Die", AS::WalkOnly},
        {"non-archer attack without id", 1, 1, "", {}, GActions::Attack, "", "Attack", AS::WalkOnly},
        {"non-archer attack with id", 1, 1, "", {}, GActions::Attack, "Skill1", "Skill1", AS::WalkOnly},
        {"archer attack without id", 3, 1, "N", {}, GActions::Attack, "", "", AS::WalkOnly},
        {"archer attack prefixed", 3, 1, "N", {}, GActions::Attack, "Attack2", "NAttack", AS::WalkOnly},
        {"archer attack already prefixed", 3, 1, "N", {}, GActions::Attack, "NAttack2", "NAttack2", AS::WalkOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Anim& a = *animation;
        a.m_career = c.career;
        a.m_PlayerGender = c.gender;
        a.mPreName = c.prefix;
        // Shows up as the "h" in the mounted names: "mount_", then "h", then the prefix "G" in
        // "mount_h_G_skill".
        a.m_mountPreName = "h";
        // The same component serves every row, so a bit left from an earlier row could win over
        // the one under test.
        for (uint32_t b = 0; b < static_cast<uint32_t>(AS::Count); ++b) a.SetActionState(static_cast<AS>(b), false);
        for (AS bit : c.bits) a.SetActionState(bit, true);
        EXPECT_EQ(BodyName(a, c.action, c.spellId), c.body);
        // Must be read after the name lookup. The value depends on the action too: Wing with
        // Injured reports WalkOnly, and SetActionState knows nothing of the action.
        EXPECT_EQ(a.m_curActiveActionState, c.active);
    }
}

TEST_F(AnimationTest, PartsOtherThanTheBodyHaveTheirOwnNames) {
    plaf::WrapMode wrap;
    // Both bits stay set for the whole test. For the body SafeArea would win over Mount, but the
    // mount keeps its own names.
    animation->SetActionState(AS::SafeArea, true);
    animation->SetActionState(AS::Mount, true);
    EXPECT_EQ(animation->GetActionName(Anim::ANIM_MOUNT, GActions::Stand, "", false, wrap), "mount_stand");
    EXPECT_EQ(animation->GetActionName(Anim::ANIM_MOUNT, GActions::Run, "", false, wrap), "mount_walk");
    // MountRun changes the mount's run from "mount_walk" to "mount_run".
    animation->SetActionState(AS::MountRun, true);
    EXPECT_EQ(animation->GetActionName(Anim::ANIM_MOUNT, GActions::Run, "", false, wrap), "mount_run");
    EXPECT_EQ(animation->GetActionName(Anim::ANIM_WEAPON, GActions::Attack, "", false, wrap), "Attack");
    EXPECT_EQ(wrap, plaf::WrapMode::Once);
    // A weapon has no running clip of its own here; it stands, and loops while doing so.
    EXPECT_EQ(animation->GetActionName(Anim::ANIM_WEAPON_L, GActions::Run, "", false, wrap), "Stand");
    EXPECT_EQ(wrap, plaf::WrapMode::Loop);
    EXPECT_EQ(animation->GetActionName(Anim::ANIM_WING, GActions::Run, "", false, wrap), "Run");
    // Flag value 8 marks the safe zone. The unit's own SafeArea bit was already set when the wing
    // answered "Run", so the change to "Stand" comes from the local player.
    Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_PVP_FLAGS), 8);
    EXPECT_EQ(animation->GetActionName(Anim::ANIM_WING, GActions::Run, "", false, wrap), "Stand")
        << "the local player's safe zone, not the unit's";
}

TEST_F(AnimationTest, TheSpecialDieClipNeedsThePrefixedNameInTheConfiguration) {
    animation->mPreName = "G";
    // The name looked up is the prefix plus "Die": "GDie" is listed and used, while "NDie" is not,
    // so the second unit gets the plain "Die".
    GameConfig::Instance().specialDieAnim = {"GDie"};
    EXPECT_EQ(BodyName(*animation, GActions::Death), "GDie");
    animation->mPreName = "N";
    EXPECT_EQ(BodyName(*animation, GActions::Death), "Die");
}

TEST_F(AnimationTest, ARunWithoutItsClipWalksButAMountedRunIsNeverRewritten) {
    // There is no "GRun", which forces the walk. "mount_h_G_walk" is there as a lure: if a mounted
    // run were rewritten like the other, the body would play it.
    plaf::Animation* body = Body({"GWalk", "GStand", "mount_h_G_walk"});
    animation->SetPreName("G");
    animation->EnterState(STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(body->CurrentClip(), "GWalk");
    // Just the clip is replaced; the action stays Run.
    EXPECT_EQ(animation->mGActions, GActions::Run);

    // Puts "GStand" back on the body, so the mounted run can be seen to leave it alone.
    animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
    plaf::GameObject* mount = PartObject("mount", {"mount_walk", "mount_stand"});
    animation->ChangeOnMount("h", mount);
    animation->EnterState(STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(body->CurrentClip(), "GStand") << "no mount_h_G_run clip: the body keeps its clip";
    // The mount is a separate part with its own clips and walks even though the body found nothing
    // to play.
    EXPECT_EQ(Clips(mount)->CurrentClip(), "mount_walk");
}

TEST_F(AnimationTest, TheFadeComesFromTheSmoothActionsOrIsTheDefault) {
    plaf::Animation* body = Body({"Stand", "Run"});
    // The configured value is in milliseconds: 300 becomes a fade of 0.3 s.
    GameConfig::Instance().m_smoothAction = {{"Run", 300}};
    animation->EnterState(STATE_ID::ACTION_STATE_RUN, "", false, 1.5f);
    EXPECT_FLOAT_EQ(body->LastFadeLength(), 0.3f);
    EXPECT_FLOAT_EQ(body->Speed("Run"), 1.5f);
    animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
    // "Stand" has no entry in the map, so the default applies.
    EXPECT_FLOAT_EQ(body->LastFadeLength(), 0.05f);
}

TEST_F(AnimationTest, AnAttackOnceQueuesTheStandAndClearsTheSpellIdAtOnce) {
    plaf::Animation* body = Body({"Stand", "Skill1", "Attack"});
    animation->EnterState(STATE_ID::ACTION_STATE_SPELL_GO, "Skill1", false, 1);
    EXPECT_EQ(body->CurrentClip(), "Skill1");
    EXPECT_EQ(body->ClipWrapMode("Skill1"), plaf::WrapMode::Once);
    // The attack plays once, so the stand is queued behind it; otherwise nothing would follow when
    // it ends.
    EXPECT_EQ(body->LastQueued(), "Stand");
    // The spell id is gone as soon as EnterState returns, although "Skill1" is still playing.
    EXPECT_FALSE(animation->IsSpellAnim());
    // Long enough for the attack to end and the queued stand to take over.
    Run(1.1);
    EXPECT_EQ(body->CurrentClip(), "Stand");

    animation->EnterState(STATE_ID::ACTION_STATE_SPELL_GO);
    EXPECT_EQ(body->CurrentClip(), "Attack") << "a non-archer's attack without an id";
    // Returns to "Stand" first, so an archer's attack that finds no clip shows as "Stand" and not
    // as the "Attack" left from before.
    animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
    animation->m_career = 3;
    animation->EnterState(STATE_ID::ACTION_STATE_SPELL_GO);
    EXPECT_EQ(body->CurrentClip(), "Stand") << "an archer's attack without an id plays nothing";
}

TEST_F(AnimationTest, AnUnseenUnitKeepsItsEarlierState) {
    plaf::Animation* body = Body({"Stand", "Run"});
    // The argument says whether the unit is a player; here it is not.
    TestController* controller = Controller(false);
    controller->m_visibleByPlayer = false;
    animation->EnterState(STATE_ID::ACTION_STATE_RUN);
    // The request is refused as a whole: neither the recorded state nor the clip moves to Run.
    EXPECT_EQ(animation->GetCurState(), STATE_ID::ACTION_STATE_IDLE);
    EXPECT_NE(body->CurrentClip(), "Run");
    controller->m_visibleByPlayer = true;
    // The state has to be entered again once the unit can be seen, and this time it takes effect.
    animation->EnterState(STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(animation->GetCurState(), STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(body->CurrentClip(), "Run");
}

TEST_F(AnimationTest, SpellAnimationsAndTheSpellState) {
    plaf::Animation* body = Body({"Stand", "Run", "Skill1"});
    animation->SpellState(Anim::ESpellState::SpellChant);
    // The id "run" is a special case: it enters the run state and leaves the spell state as it
    // was, so the chant goes on.
    animation->PlaySpellAnim(Anim::STATE_GO, "run", false, 1);
    EXPECT_EQ(animation->GetCurState(), STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(animation->SpellState(), Anim::ESpellState::SpellChant);
    EXPECT_TRUE(animation->IsInChantSpellState());

    // 2 is a state PlaySpellAnim does not handle: it logs an error and changes nothing.
    animation->PlaySpellAnim(2, "Skill1", false, 1);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Cant reach here!"), 1u);
    EXPECT_EQ(animation->GetCurState(), STATE_ID::ACTION_STATE_RUN);

    // An ordinary id with the same STATE_GO enters the spell state and moves the chant on to
    // SpellGo.
    animation->PlaySpellAnim(Anim::STATE_GO, "Skill1", false, 1);
    EXPECT_EQ(animation->GetCurState(), STATE_ID::ACTION_STATE_SPELL_GO);
    EXPECT_EQ(animation->SpellState(), Anim::ESpellState::SpellGo);
    EXPECT_EQ(body->CurrentClip(), "Skill1");

    animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
    // With the body stopped, a playing "Stand" can only come from the change to None on the next
    // line.
    body->Stop();
    animation->SpellState(Anim::ESpellState::None);
    EXPECT_EQ(body->CurrentClip(), "Stand") << "idle is entered again";
}

TEST_F(AnimationTest, AWingOnMapType5IsBoundButLeavesTheWingBitClear) {
    // The first argument is the map type under test.
    InstGUID instance = InstGUID::MakeInstGuid(5, 1, 1);
    // The lambda refers to the local variable, so assigning to instance below changes the answer
    // without filling the hook again.
    fills.Fill(WorldHooks::Get().InstanceGuid, [&instance] { return instance; });
    plaf::GameObject* wing = PartObject("wing", {"Stand"});
    animation->ChangeOnWing(wing);
    // The wing is attached as a part and can play its own clips; just the bit that would choose
    // the body's wing names stays clear.
    EXPECT_EQ(animation->m_animationParts[Anim::ANIM_WING].Get(), Clips(wing));
    EXPECT_FALSE(animation->GetActionState(AS::Wing));
    instance = InstGUID::MakeInstGuid(1, 1, 1);
    // The bit is decided when the wing is changed, so a new map type needs another call, even for
    // the same wing.
    animation->ChangeOnWing(wing);
    EXPECT_TRUE(animation->GetActionState(AS::Wing));
    // Null takes the wing off: the part is unbound and the bit cleared.
    animation->ChangeOnWing(nullptr);
    EXPECT_FALSE(animation->GetActionState(AS::Wing));
    EXPECT_EQ(animation->m_animationParts[Anim::ANIM_WING].Get(), nullptr);
}

TEST_F(AnimationTest, AMountedRunnerSwitchesToTheMountRunAfterTheDelay) {
    // The mount prefix "h" and an empty unit prefix leave two underscores in a row: "mount_h_" +
    // "" + "_run".
    Body({"Stand", "mount_h__run", "mount_h__stand"});
    plaf::GameObject* mount = PartObject("mount", {"mount_walk", "mount_run", "mount_stand"});
    animation->ChangeOnMount("h", mount);
    animation->EnterState(STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(Clips(mount)->CurrentClip(), "mount_walk");
    // Stops 0.1 s before the delay ends; the next 0.2 s carry it 0.1 s past.
    Run(kMountRunSeconds - 0.1);
    EXPECT_EQ(Clips(mount)->CurrentClip(), "mount_walk");
    Run(0.2);
    EXPECT_EQ(Clips(mount)->CurrentClip(), "mount_run");
    EXPECT_TRUE(animation->GetActionState(AS::MountRun));

    animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
    EXPECT_FALSE(animation->GetActionState(AS::MountRun)) << "an action change clears the mount run";
    animation->EnterState(STATE_ID::ACTION_STATE_RUN);
    // Half the delay, so the switch is still pending when the unit stops.
    Run(kMountRunSeconds / 2);
    animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
    EXPECT_FALSE(animation->IsInvoking("ChangeToMountRun")) << "and cancels the pending switch";
}

TEST_F(AnimationTest, ASwimmerSwimsFastWithAForgedSubClass4PieceAndBack) {
    // The two rows sit on either side of the limit: a forge level of 5 gives the fast swim, 4 does
    // not.
    struct Case {
        uint32_t forge;
        bool fast;
    } cases[] = {{5, true}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forge);
        // Items, bits and timers of the row before must not reach this one.
        NewUnit();
        plaf::Animation* body = Body({"Stand", "ytlds_run", "ytlds_swing", "ytlds_stand"});
        fills.Fill(GameStatePort::Get().MAPID, [] { return kSwimMap; });
        Controller(true);
        // A decoy: its forge level of 9 is high enough, but its subclass is 2. Without a subclass
        // check the second row would swim fast as well.
        data->m_allEquipItems[3] = std::make_shared<TestItem>(2, 9);
        data->m_allEquipItems[5] = std::make_shared<TestItem>(4, c.forge);
        // Reads the map and sets the Swim bit, so it has to come after the map hook and before the
        // run.
        animation->ConfigComponent(*unit->GetComponent<LocatableController>());
        ASSERT_TRUE(animation->GetActionState(AS::Swim));
        animation->EnterState(STATE_ID::ACTION_STATE_RUN);
        EXPECT_EQ(body->CurrentClip(), "ytlds_run");
        // Just past the first delay, when the fast swim would start.
        Run(kQuickSwimSeconds + 0.05);
        EXPECT_EQ(body->CurrentClip(), c.fast ? "ytlds_swing" : "ytlds_run");
        // The fast swim lasts for the second delay and then falls back; the slow swimmer has
        // nothing to fall back from.
        Run(kMountRunSeconds);
        EXPECT_EQ(body->CurrentClip(), "ytlds_run") << "back after the second delay";
    }
}

TEST_F(AnimationTest, AMonsterDeathDissolvesAPlayerDeathDoesNot) {
    // The monster comes first, so the player's empty journal also needs the entry of the monster's
    // round to be gone.
    for (bool player : {false, true}) {
        SCOPED_TRACE(player ? "player" : "monster");
        NewUnit();
        plaf::Animation* body = Body({"Stand", "Die"});
        Controller(player);
        animation->EnterState(STATE_ID::ACTION_STATE_DEAD);
        EXPECT_EQ(body->CurrentClip(), "Die");
        EXPECT_EQ(body->ClipWrapMode("Die"), plaf::WrapMode::Once);
        // The journal entry holds the call and its argument, 2 printed with six decimals.
        EXPECT_EQ(journal, player ? Journal{} : Journal{"dissolve 2.000000"});
    }
}

TEST_F(AnimationTest, APlayerConfigurationSetsTheSafeAreaSwimAndCareer) {
    fills.Fill(GameStatePort::Get().MAPID, [] { return kSwimMap; });
    bool mayRunAsked = false;
    // Stands in for the world's answer about shoes and merely notes that configuring a player
    // asked for it.
    fills.Fill(WorldHooks::Get().ChangePlayerAnimShoesState, [&mayRunAsked](::Player&, bool) { mayRunAsked = true; });
    Controller(true);
    data->SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), 3);
    data->SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_PVP_FLAGS), 8);
    animation->ConfigComponent(*unit->GetComponent<LocatableController>());
    EXPECT_TRUE(animation->GetActionState(AS::SafeArea));
    // The map allows swimming, but the safe area flag set above wins.
    EXPECT_FALSE(animation->GetActionState(AS::Swim)) << "no swimming in a safe area";
    EXPECT_EQ(animation->m_career, 3u);
    EXPECT_TRUE(mayRunAsked);
    data->SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_PVP_FLAGS), 0);
    // The bits follow the data when the component is configured, not when the flag is written, so
    // the call is repeated.
    animation->ConfigComponent(*unit->GetComponent<LocatableController>());
    EXPECT_TRUE(animation->GetActionState(AS::Swim));
}

TEST_F(AnimationTest, ReInitBindsTheSkeletonOfAnAssembledModelAndAddsTheGlobalClips) {
    // This list is static and shared by all units, which is why the test empties it at the end;
    // clips left in it would reach later tests.
    Anim::m_animationClipList = {{"Stand_men", plaf::AnimationClip("x", 1.0f)}, {"Hit", plaf::AnimationClip("y", 0.5f)}};
    // With this component on the unit the body is looked up under SkeletonName.
    unit->AddComponent<FashionComponet>();
    plaf::Animation* skeleton = Clips(PartObject(FashionComponet::SkeletonName, {"Stand"}));
    PartObject("weapon", {"Attack"});
    EXPECT_TRUE(animation->ReInit());
    EXPECT_EQ(animation->m_animationParts[Anim::ANIM_BODY].Get(), skeleton);
    // The skeleton and the weapon.
    EXPECT_EQ(animation->m_animations.size(), 2u);
    EXPECT_TRUE(skeleton->HasClip("Stand_men"));
    EXPECT_TRUE(skeleton->HasClip("Hit"));
    EXPECT_FALSE(animation->ReInit()) << "the same body again";
    Anim::m_animationClipList.clear();
}

TEST_F(AnimationTest, ReInitOfAMonsterTakesTheFirstPlayerOfItsModel) {
    TestController* controller = Controller(false);
    // The model has a player itself, with no clips, and its child gets a second one below. Both
    // are collected, and the body must be the model's own.
    plaf::GameObject* model = PartObject("MeshGo", {});
    plaf::GameObject::Create("mesh", model)->AddComponent<plaf::Animation>();
    controller->m_MeshObject = plaf::Ref<plaf::GameObject>(model);
    // The result is false although a body is bound, so it must not be read as "nothing found".
    EXPECT_FALSE(animation->ReInit());
    EXPECT_EQ(animation->m_animationParts[Anim::ANIM_BODY].Get(), Clips(model));
    EXPECT_EQ(animation->m_animations.size(), 2u);
}

} // namespace
} // namespace animtest
