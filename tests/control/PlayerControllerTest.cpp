// The player controllers in a scene made by the registry from create messages: the event
// reactions, the property reactions, the queued combo spell, the placement on the ground and
// in water, the real speed, the shape shift, the teleport guard and the map music.
#include "control/PlayerControllerFixture.h"
#include "presentation/appearance/FashionComponet.h"
#include "hud/PromptBoxMgr.h"
#include "hud/HudHooks.h"
#include "world/HealthComponent.h"

namespace playertest {
namespace {

// Goes through events that concern every player, one player's target, one revived player and
// finally the hero, on the same three controllers.
TEST_F(PlayerControllerTest, SceneEventsPlayOnEveryPlayerAndDeathsResetTargetsAndCombos) {
    HeroController* hero = SpawnHero();
    CastingPlayer* a = Other(2);
    CastingPlayer* b = Other(3);
    ASSERT_TRUE(hero && a && b);
    EXPECT_EQ(hero->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("MyHeroLayer"));
    EXPECT_EQ(a->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("PlayerLayer"));
    // Both events carry the null id, so they single out no player and all three must react.
    Post(MPETypes::IsNewCharacter, ObjGUID::ObjGUID_NULL);
    Post(MPETypes::LOAD_SCENE_COMPLETE, ObjGUID::ObjGUID_NULL);
    // The list type is spelled out because the hero and the other players have different pointer
    // types, from which no common element type would be deduced.
    for (PlayerController* c : std::initializer_list<PlayerController*>{hero, a, b})
        EXPECT_EQ(EffectsOn(*c), (std::vector<std::string>{"sfx_csdh", "sfx_csdttx"}));

    const ObjGUID target = Id(9, 50);
    a->m_ChoosedTargetId = target;
    a->m_bAttack2Die = true;
    a->m_ComboSpellId = 77;
    // Only its address matters: a target that is not null is enough to hold the queue, so a plain
    // int serves.
    int creature = 0;
    a->m_AutoCombatTargetCreature = &creature;  // holds the combo in the queue across the frame
    Post(MPETypes::DEAD_OBJECT, target);
    EXPECT_FALSE(a->m_bAttack2Die);
    EXPECT_EQ(a->m_ComboSpellId, 77u);  // the queued spell stays

    // Empties the pool so that the lists below show the effects of the revival alone.
    ClearEffects();
    Post(MPETypes::UNIT_REVIVE, ObjGUID::ObjGUID_NULL, {Id(10, 2)});  // only the revived player
    EXPECT_EQ(EffectsOn(*a), std::vector<std::string>{"sfx_csdh"});
    EXPECT_TRUE(EffectsOn(*b).empty());

    b->m_bAttack2Die = true;
    b->m_ComboSpellId = 78;
    // Holds the queue here too, so the 0 below comes from the reset and not from the spell having
    // been cast in that frame.
    b->m_AutoCombatTargetCreature = &creature;
    // This player never chose the hero as its target, yet the hero's death clears its attack state
    // and, unlike the death of a chosen target, its queued spell as well.
    Post(MPETypes::DEAD_OBJECT, kHero);
    EXPECT_FALSE(b->m_bAttack2Die);
    EXPECT_EQ(b->m_ComboSpellId, 0u);
}

// Three players are present, so a reaction that ran once for each of them would announce the HP
// three times.
TEST_F(PlayerControllerTest, AUnitDeathRunsOnceWhateverThePlayersPresent) {
    SpawnHero();
    Other(2);
    Other(3);
    unitctrl::TestUnitController* wolf = Creature(40);
    ASSERT_NE(wolf, nullptr);
    // Index 3 holds the unit's HP; a value above 0 makes the drop visible.
    wolf->unit().SetS64Value(3, 500);
    std::vector<uint32_t> told;  // what the unit's HP bars hear
    int watcher = 0;
    wolf->unit().AddAttrEventHandlerOfObj(&watcher, [&](uint32_t attrId) { told.push_back(attrId); });
    Post(MPETypes::UNIT_DEAD, Id(9, 40));  // not dead yet: nothing
    EXPECT_EQ(wolf->unit().GetS64Value(3), 500);
    EXPECT_TRUE(told.empty());
    // The event alone changes nothing: the unit's own dead flag has to be set before it is posted.
    wolf->unit().SetIsDead(true);
    Post(MPETypes::UNIT_DEAD, Id(9, 40), {Id(10, 2)});
    EXPECT_EQ(wolf->unit().GetS64Value(3), 0);
    EXPECT_EQ(told, std::vector<uint32_t>{1003}) << "the HP of 0 is announced once";
    // The callback writes into a local vector, so it is taken off before the test ends.
    wolf->unit().RemoveAllAttrEventHandlerOfObj(&watcher);
}

// Tries one hold at a time: the movement lock, flight, death and an auto combat target. Each is
// lifted before the next is set, so every frame has exactly one reason to wait.
TEST_F(PlayerControllerTest, AQueuedComboWaitsUntilNothingHoldsItBack) {
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(a);
    Unit& unit = *a->GetLocatable<Unit>();
    a->m_ComboSpellId = 9;
    unit.AddCantMoveFlag(1);
    Step();
    EXPECT_TRUE(a->casts.empty());
    unit.RemoveCantMoveFlag(1);
    a->Movement()->flying = true;
    Step();
    a->Movement()->flying = false;
    unit.SetIsDead(true);
    Step();
    unit.SetIsDead(false);
    int creature = 0;
    a->m_AutoCombatTargetCreature = &creature;
    Step();
    // The list only grows, so this one check covers the frames of flight, death and auto combat
    // together.
    EXPECT_TRUE(a->casts.empty());
    EXPECT_EQ(a->m_ComboSpellId, 9u);
    a->m_AutoCombatTargetCreature = nullptr;
    Step();
    EXPECT_EQ(a->casts, (std::vector<std::string>{"press 9"}));
    EXPECT_EQ(a->m_ComboSpellId, 0u);
    // The id went back to 0 with the cast, so a further frame does not repeat it.
    Step();
    EXPECT_EQ(a->casts.size(), 1u);
}

TEST_F(PlayerControllerTest, SetPositionSnapsToTheGroundAndSwimsStrictlyBelowTheDepth) {
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(a);
    // Centred at y -1 with a height of 2, it reaches up to 0 and spans -50 to 50 in x and z. The
    // point at 200 further down therefore has nothing beneath it and keeps its own height of 7.
    plaf::Physics::AddBox({0, -1, 0}, {100, 2, 100}, plaf::LayerMask::NameToLayer("Default"));  // top at 0
    a->SetPosition({5, 1, 5}, true);
    EXPECT_FLOAT_EQ(a->PositionReal().y, 0);
    EXPECT_TRUE(a->IsChangePos);

    // Cleared by hand, as the first placement raised it. The next one shifts x and z by 0.005
    // only, and the change in y does not count.
    a->IsChangePos = false;
    a->SetPosition({5.005f, 3, 5.005f}, false);  // y moves, x and z within the threshold
    EXPECT_FALSE(a->IsChangePos);

    a->SetPosition({200, 7, 200}, true);  // no ground there
    EXPECT_FLOAT_EQ(a->PositionReal().x, 200);
    EXPECT_FLOAT_EQ(a->PositionReal().y, 7);

    // For this water the swimming line lies at y 0: standing exactly on it is not swimming, while
    // -0.5 is, and the player is then held up at 0.
    a->EnterWater(1.4f);
    a->SetPosition({200, 0, 200}, false);  // exactly at the depth
    EXPECT_FALSE(a->IsSwimming());
    a->SetPosition({200, -0.5f, 200}, false);
    EXPECT_TRUE(a->IsSwimming());
    EXPECT_FLOAT_EQ(a->PositionReal().y, 0);
    a->LeaveWater();
    EXPECT_FALSE(a->IsSwimming());
    EXPECT_FALSE(a->IsInWater());
}

// While parts are loading, the id is kept as pending and the current id stays 0, but the player
// already counts as shifted and degraded. Ending a different id, 31 instead of 30, does not undo
// that.
TEST_F(PlayerControllerTest, ShapeShiftWhileLoadingRecordsThePendingId) {
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(a);
    a->Fashion()->m_loadingFlag = 1;  // a part of the loading hooks is on its way
    a->ShapeShiftBegin(30, true);  // another player's, for the local player only
    EXPECT_EQ(a->nPendingShapeShiftId, 0);
    a->ShapeShiftBegin(30, false);
    EXPECT_EQ(a->nPendingShapeShiftId, 30);
    EXPECT_EQ(a->nShapeShiftId, 0);
    EXPECT_TRUE(a->IsDegraded());
    EXPECT_TRUE(a->IsShapeShift());
    a->ShapeShiftEnd(31);
    EXPECT_TRUE(a->IsDegraded());
}

// The limit runs from the request, not from the later start. At 1 + 1 + 0.9 = 2.9 s the state
// still holds and at 3.1 s it has fallen back, though the start itself was only 2.1 s old.
TEST_F(PlayerControllerTest, TheTeleportGuardFallsBackAfterTheFirstSetting) {
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(a);
    a->TeleportState(PC::ETeleportState::Teleport_Request);
    Step(1.0f);
    a->TeleportState(PC::ETeleportState::Teleport_Start);
    Step(1.0f);
    Step(0.9f);
    EXPECT_EQ(a->TeleportState(), PC::ETeleportState::Teleport_Start);
    Step(0.2f);  // 3.1 s after the first setting
    EXPECT_EQ(a->TeleportState(), PC::ETeleportState::Teleport_None);

    // Going through the none state begins a new count: 2 s later the start still holds, so the
    // time used up in the first round is not carried over.
    a->TeleportState(PC::ETeleportState::Teleport_Request);
    a->TeleportState(PC::ETeleportState::Teleport_None);
    a->TeleportState(PC::ETeleportState::Teleport_Start);
    Step(2.0f);
    EXPECT_EQ(a->TeleportState(), PC::ETeleportState::Teleport_Start);
    a->TeleportState(PC::ETeleportState::Teleport_None);
    Step(2.0f);
    EXPECT_EQ(a->TeleportState(), PC::ETeleportState::Teleport_None);
}

TEST_F(PlayerControllerTest, TeleportHidingOfAnInvisiblePlayerKeepsItsModelAndSetsBothFlags) {
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(a);
    a->LoadResPathId(150, 1);
    // Hidden before the flag arrives, so the teleport hiding meets a player that is already
    // invisible. The model must then keep its local height of 0 while both state flags are still
    // set.
    a->VisibleByPlayer(false);
    Unit& unit = *a->GetLocatable<Unit>();
    unit.SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_FLAGS), PC::kVanishFlag);
    // The test writes the cell and then calls the reaction itself, with the index of the cell that
    // changed.
    a->myOnAttrDataChanged(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_FLAGS));
    EXPECT_TRUE(a->m_isStartHide);
    ASSERT_TRUE(a->m_MeshObject.Get());
    EXPECT_FLOAT_EQ(a->m_MeshObject->GetTransform().LocalPosition().y, 0);
    EXPECT_TRUE(unit.IsOutOfMove());
}

TEST_F(PlayerControllerTest, MapMusicIsThrottledAndAPlayOnceMapIsNotRestarted) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    plaf::Audio& audio = plaf::Audio::Instance();
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, kMusicMap, 1);
    hero->UpdateMusicChange(true);
    EXPECT_EQ(audio.CurrentMusic(), "music_town");
    // Taken as a baseline; the checks below compare against it and do not rely on how many plays
    // came before.
    const size_t first = audio.Plays().size();
    EXPECT_GE(first, 1u);
    // The music is stopped before each further check, so an unchanged count means that a restart
    // was held back and not that the clip was still running.
    audio.StopMusic();
    hero->UpdateMusicChange(false);  // within 2 s of the last check
    EXPECT_EQ(audio.Plays().size(), first);
    hero->UpdateMusicChange(true);
    EXPECT_EQ(audio.Plays().size(), first + 1);
    // Even a forced check, which gets past the two-second throttle, leaves a play-once map silent
    // after its music has stopped.
    GameState::Instance().m_isMusicPlayOnce = true;
    audio.StopMusic();
    hero->UpdateMusicChange(true);
    EXPECT_EQ(audio.Plays().size(), first + 1);
}

TEST_F(PlayerControllerTest, AMusicIdWithoutAClipPlaysNothingAtAnyCheck) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    plaf::Audio& audio = plaf::Audio::Instance();
    hero->m_nCurCombatMusicId = 4000000000u;  // no clip row
    for (bool playing : {false, true}) {
        audio.StopMusic();
        if (playing) audio.PlayMusic("Music/town");
        // Counted after the test's own play, so that one is not mistaken for a play by the hero.
        const size_t before = audio.Plays().size();
        for (int check = 0; check < 5; ++check) hero->UpdateMusicChange(true);
        EXPECT_EQ(audio.Plays().size(), before) << "playing " << playing;
        EXPECT_EQ(audio.CurrentMusic(), playing ? "Music/town" : "") << "what plays goes on";
    }
}

// With no earlier level to compare with, 12 is stored as the last level and no effect is started.
TEST_F(PlayerControllerTest, TheFirstLevelOfAnotherPlayerIsOnlyRecorded) {
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(a);
    Unit& unit = *a->GetLocatable<Unit>();
    unit.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), 12);
    a->myOnAttrDataChanged(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL));
    EXPECT_EQ(a->m_lastLevel, 12);
    EXPECT_TRUE(effecttest::LiveEffects().empty());
}

TEST_F(PlayerControllerTest, AHigherHeroLevelCelebratesOnceAndEveryLevelUpdateRunsTheChecks) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    const uint32_t levelCell = static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL);
    Hero& data = Hero::Instance();
    // The queue is reached through the class and not through this fixture, so it is emptied before
    // anything is counted.
    PromptBoxMgr::TextBubblingQueue().clear();
    // The level-up guide row of level 21: every level update walks the rows, it fires once.
    std::vector<uint32_t> looked, fired;
    // Answers from the list of fired rows, so once the guide has fired the hook reports it as
    // present and it is not added again.
    HudHooks::Get().HasTutorialTrigger = [&](uint32_t id) {
        looked.push_back(id);
        return std::find(fired.begin(), fired.end(), id) != fired.end();
    };
    HudHooks::Get().AddTutorialTrigger = [&](uint32_t id) { fired.push_back(id); };
    // Stores the level first and then calls the reaction, which reads it from the hero's data.
    const auto levelUp = [&](int32_t level) {
        data.SetS32Value(levelCell, level);
        hero->myOnAttrDataChanged(levelCell);
    };
    levelUp(20);  // first known level
    EXPECT_TRUE(PromptBoxMgr::TextBubblingQueue().empty());
    levelUp(21);
    levelUp(21);  // the same level again
    EXPECT_EQ(PromptBoxMgr::TextBubblingQueue(), std::vector<int32_t>{PromptBoxMgr::E_LevelUp});
    EXPECT_EQ(EffectsOn(*hero), std::vector<std::string>{"sfx_levelup"});
    const std::vector<plaf::AudioPlay> sounds = plaf::Audio::Instance().Plays();
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), [](const auto& p) { return p.name == "voice_audio389"; }), 1);
    // Three updates with one row in the table give three look-ups, the repeated 21 included, while
    // the bubble, the effect and the sound came once.
    EXPECT_EQ(looked.size(), 3u) << "every level update of the hero";
    EXPECT_EQ(fired, std::vector<uint32_t>{kLevelGuideRow});
    // The hooks refer to locals of this test and are shared, so they are cleared before those
    // locals go.
    HudHooks::Get().HasTutorialTrigger = nullptr;
    HudHooks::Get().AddTutorialTrigger = nullptr;
}

} // namespace
} // namespace playertest
