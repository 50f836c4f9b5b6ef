/*
 * Builds a small world in which players and the hero are spawned through the app from create
 * packets. SetUp registers the controller classes that the spawn helpers depend on, so no object
 * may be spawned before it has run. Tests then drive the controllers by posting events, each
 * followed by a frame, and read the results from the recorded calls and the effect pool. The table
 * rows are keyed by the fixture's constants, which ties them to the ids that the tests use.
 */
#include "control/PlayerControllerFixture.h"

#include <nlohmann/json.hpp>

namespace playertest {

// The overrides do not call the base class: they only note the call, so a queued spell ends here
// and a test can tell by the prefix which route it took.
void CastingPlayer::CastSpellToTargetOnly(uint32_t id) { casts.push_back("target " + std::to_string(id)); }
void CastingPlayer::CastSpellByPressCheckChoose(uint32_t id) { casts.push_back("press " + std::to_string(id)); }
void CastingPlayer::ResetAppearce() { looks.push_back("ResetAppearce"); }
void CastingPlayer::ReloadPrototype() { looks.push_back("ReloadPrototype"); }
void CastingPlayer::ResetWingColor() { looks.push_back("ResetWingColor"); }

// SetUp passes these names to WriteEffects, so an effect that a new test expects to see playing
// belongs in this list.
const std::vector<std::string> PlayerControllerTest::kEffects = {
    "sfx_csdh", "sfx_csdttx", "sfx_levelup", "sfx_shenji_buff", "sfx_youyong_daiji", "sfx_youyong_yundong",
    "sfx_suit_0", "sfx_suit_1", "sfx_suit_2", "sfx_qinggong_down", "sfx_tongyong_fuhuo", "fx_hurt",
    "sfx_dir", "sfx_circle", "sfx_lhys_02", "sfx_fs04_1", "sfx_fs04_2", "sfx_a"};

void PlayerControllerTest::SetUp() {
    UnitControllerTest::SetUp();
    // The class given for type 10 is the recording player, which is why Other can ask for that
    // type.
    ControllerClasses::Register(10, ControllerClassOf<CastingPlayer>("PlayerController"));
    ControllerClasses::RegisterHero(ControllerClassOf<HeroController>("HeroController"));
    AppWorldHooks::Get().HeroGuid = [] { return kHero; };
    Hero::Instance().SetGuid(kHero);
    // The new state must exist before the flag is set, or the flag would stay on the instance
    // being replaced.
    GameState::NewInstance();
    GameState::Instance().IsInWorld = true;
    pool = &effecttest::AddEffectPool(*root);
    effecttest::WriteEffects(kEffects);
    plaf::Physics::Clear();
}

void PlayerControllerTest::TearDown() {
    plaf::Physics::Clear();
    // Plays are counted by the tests, so they must not carry over from one to the next.
    plaf::Audio::Instance().Reset();
    UnitControllerTest::TearDown();
}

CastingPlayer* PlayerControllerTest::Other(uint32_t uid) {
    worldwire::BodyWriter block;
    block.PropertyBody(10).LocatablePart({}).UnitPart({}).PlayerPart({});
    NetBuffer packet = worldtest::Packet(block);
    app->SpawnGameObject(Id(10, uid), packet);
    return app->GetController<CastingPlayer>(Id(10, uid));
}

HeroController* PlayerControllerTest::SpawnHero() {
    NetBuffer packet = worldtest::Packet(herotest::HeroBlock());
    app->SpawnGameObject(kHero, packet);
    return app->GetController<HeroController>(kHero);
}

std::vector<std::string> PlayerControllerTest::EffectsOn(const PlayerController& c) const {
    std::vector<std::string> names;
    // Only effects attached directly to the controller's object count, not those on its children.
    for (const EffectProxy* effect : effecttest::LiveEffects())
        if (effect->GetGameObject()->Parent() == c.GetGameObject()) names.push_back(effect->effectName);
    return names;
}

void PlayerControllerTest::ClearEffects() {
    for (EffectProxy* effect : effecttest::LiveEffects()) pool->RemoveEffect(effect->sfxId);
}

void PlayerControllerTest::Post(MPETypes type, ObjGUID uid, std::vector<std::any> params) {
    bus.AddNewEvent(MPEventArgs(type, uid.value, std::move(params)));
    Step();
}

void PlayerControllerTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                                     nlohmann::json& texts) {
    UnitControllerTest::AddTables(layouts, tables, texts);
    layouts.push_back("creatures.layout");
    layouts.push_back("mounts.layout");
    tables.push_back({"GlobalValue", {{{"Id", 99}, {"u32Vals", {kSwimMap, 12}}}}});
    // The row is tied to level 21: the level test passes 20 without firing it.
    tables.push_back({"tutorial_trigger", {{{"id", kLevelGuideRow}, {"tutorialType", 0}, {"triggerType", 1},
                                            {"triggerValue", 21}, {"tutorialId", 0}, {"active", 1},
                                            {"viceTriggerType", nlohmann::json::array()},
                                            {"viceTriggervalue", nlohmann::json::array()}}}});
    tables.push_back({"HeroCreateInfo", {{{"Career", 1}, {"walkSpeed", 2.0}, {"runSpeed", 6.0}, {"Controlled", kControlledSound}},
                                         {{"Career", 2}, {"walkSpeed", 3.0}, {"runSpeed", 7.0}, {"Controlled", 0}}}});
    // The second clip has the same id as the music map, which is how entering that map finds its
    // music.
    tables.push_back({"ResourceSound", {{{"Id", kControlledSound}, {"strFile", "voice_controlled"}},
                                        {{"Id", kMusicMap}, {"strFile", "music_town"}}}});
    tables.push_back({"MountPrototype", {{{"Id", kMount}, {"attTypes", {1202}}, {"attValues", {4.0}}}}});
}

} // namespace playertest
