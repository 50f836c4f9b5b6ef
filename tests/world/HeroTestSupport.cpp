/*
 * Resets the hero singletons between tests, replaces the hero's hooks with recording ones, and
 * builds the wire data of a complete hero block. A HeroRecorder fills the global HeroHooks on
 * construction and empties it on destruction, so it must be alive while the hero runs. The field
 * builders return plain structs that a test may alter before HeroBlock writes them out. The buff
 * spell ids in those structs must match the ones HeroBlockSpells registers.
 */
#include "world/HeroTestSupport.h"

namespace herotest {

// The world module is taken down while the hero still exists; the hero and the settings are reset
// after it, so that no state reaches the next test.
void FreshHero::Clear() {
    WorldModule::Uninstall();
    Hero::ResetInstanceForTests();
    GameSetting::ResetInstance();
}

// The lambdas capture this, so the recorder must stay at its address while the hooks are in use.
// The registry is global, so a second live recorder would overwrite the first.
HeroRecorder::HeroRecorder(bool withContainers) {
    HeroHooks& h = HeroHooks::Get();
    if (withContainers) {
        h.MakeItemStorage = [this](Hero& owner) { return Owned(itemStorage(), owner); };
        h.MakeQuestStorage = [this](Hero& owner) { return Owned(questStorage(), owner); };
        h.MakePetStorage = [this](Hero& owner) { return Owned(petStorage(), owner); };
        h.MakeVipManager = [this] { return Opaque<VipManager>(vipManager()); };
        h.MakeTeamInfo = [this] { return Opaque<stTeamInfo>(teamInfo()); };
        h.MakeTeamAutoMatchInfo = [this] { return Opaque<stTeamAutoMatchInfo>(autoMatch()); };
        h.MakeSocial = [this](Hero& owner) { return Owned(social(), owner); };
        h.MakeStoreMgr = [this](Hero& owner) { return Owned(storeMgr(), owner); };
    }
    // The recorder's fields are read when the hook is called, so a test can change the equipment,
    // the unit or the first-enter answer after construction.
    h.GetEquipItems = [this](ItemStorage&) { return equipment; };
    h.LoadAllUnlockFunctions = [this](const std::set<uint32_t>& ids) { unlocked.push_back(ids); };
    h.ParseWelfareData = [this](const HeroWelfareBlock& block) { welfare.push_back(block); };
    h.SetControllerHero = [this](HeroController& c, Hero& hero) { boundControllers.emplace_back(&c, &hero); };
    h.IsFirstEnterPlayer = [this](const HeroController&) { return firstEnter; };
    h.ControllerUnit = [this](const HeroController&) { return controllerUnit; };
    h.FristEnterSitstateClean = Note<HeroController&>("FristEnterSitstateClean");
    h.ClearSpellCastStopeds = Note<HeroController&>("ClearSpellCastStopeds");
    h.ClearMovementStatus = Note<HeroController&>("ClearMovementStatus");
    h.ClearTeamInfo = Note<stTeamInfo&>("ClearTeamInfo");
    h.ResetTeamAutoMatchInfo = Note<stTeamAutoMatchInfo&>("ResetTeamAutoMatchInfo");
    h.ClearVipManager = Note<VipManager&>("ClearVipManager");
    h.RefreshAllList = Note<Social&>("RefreshAllList");
    h.RefreshFriendApplyList = Note<Social&>("RefreshFriendApplyList");
    h.ClearUnreadChatGuids = Note<XGameSession&>("ClearUnreadChatGuids");
    h.ClearAllPrompts = Note<>("ClearAllPrompts");
    h.HideLoadingForm = Note<>("HideLoadingForm");
}

// Clears the whole registry, including hooks a test has set there itself.
HeroRecorder::~HeroRecorder() { HeroHooks::Get().Clear(); }

worldwire::HeroFields FullHeroPart() {
    worldwire::HeroFields f;
    f.bagCapacity = 60;
    f.bankCapacity = 120;
    f.extensionBags = {{12, {}}, {24, {}}};
    f.watchedQuests = {{3001, 1}, {3002, -1}};
    // The same id as the second watched quest.
    f.questAdd = 3002;
    f.signInMonth = 7;
    f.signInDays = 11;
    f.signIns = {{1, 100}, {2, 200}};
    f.unused1 = 9;
    f.onlineTime = 3600;
    f.onlineRewards = {{5, 1}, {6, 0}, {7, 2}};
    f.unused2 = 4;
    f.levelRewards = {{30, 1}};
    f.unlockedFunctions = {101, 102, 103};
    combatwire::BuffFields shield;
    shield.spellId = 9001;
    shield.effectIndex = 1;
    shield.duration = 30000;
    shield.remaining = 12000;
    // Copied from the shield, so the two buffs differ only in spell id.
    combatwire::BuffFields haste = shield;
    haste.spellId = 9002;
    f.buffs = {{21, shield}, {22, haste}};
    combatwire::CooldownFields cooldown;
    cooldown.cooldown = 1500;
    f.cooldowns[0] = {{31, cooldown}};
    // The middle list stays empty, so a reader must cope with an empty list between two filled
    // ones.
    f.cooldowns[2] = {{33, cooldown}};
    return f;
}

worldwire::UnitFields HeroUnitPart() {
    worldwire::UnitFields u;
    combatwire::BuffFields aura;
    aura.spellId = 8001;
    u.buffs = {{11, aura}};
    combatwire::CooldownFields cooldown;
    cooldown.cooldown = 800;
    // The unit's ids 11 to 14 do not overlap the hero part's 21, 22, 31 and 33, so an entry shows
    // which part it came from.
    u.cooldowns = {{{{12, cooldown}}, {{13, cooldown}}, {{14, cooldown}}}};
    return u;
}

worldwire::PlayerFields HeroPlayerPart() {
    worldwire::PlayerFields p;
    p.name = "Walker";
    p.guildId = 41;
    p.guildName = "Lions";
    p.shopName = "Walker's stall";
    p.campRank = 3;
    return p;
}

// Registers an effect for each buff spell used above: the shield, the haste and the unit's aura.
HeroBlockSpells::HeroBlockSpells() {
    Effect(9001, 1, 1);
    Effect(9002, 1, 1);
    Effect(8001, 1, 0);
}

worldwire::BodyWriter HeroBlock(const worldwire::HeroFields& hero) {
    worldwire::BodyWriter w;
    // The order of the chained calls is the order in the stream, with the hero part last.
    w.PropertyBody(13, {}, {{3, 500}, {4, 900}})
        .LocatablePart({})
        .UnitPart(HeroUnitPart())
        .PlayerPart(HeroPlayerPart())
        .HeroPart(hero);
    return w;
}

} // namespace herotest
