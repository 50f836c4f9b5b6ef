// Helpers of the local player's tests: a fresh hero per test, recorders in the hero's slots
// (HeroHooks) with a journal of the calls in order, opaque stand-ins for the objects of
// later subsystems, and the hero's full create block as the test writer writes it.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/records/FakeSpells.h"
#include "frontend/settings/GameSetting.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldModule.h"

namespace herotest {

// An object of a later subsystem's class, only passed around and compared by address.
template <class T> std::shared_ptr<T> Opaque(void* address) {
    return std::shared_ptr<T>(static_cast<T*>(address), [](T*) {});
}
template <class T> T* OpaquePtr(void* address) { return static_cast<T*>(address); }

// A fresh device setting and hero before and after the test; every world slot empty.
struct FreshHero {
    FreshHero() { Clear(); }
    ~FreshHero() { Clear(); }
    static void Clear() {
        WorldModule::Uninstall();
        Hero::ResetInstanceForTests();
        GameSetting::ResetInstance();
    }
};

// Fills the hero's slots with recorders (factories give opaque objects); empties them
// again on destruction.
struct HeroRecorder {
    std::vector<std::string> journal;
    int stand[16] = {};  // addresses of the opaque objects
    bool firstEnter = false;
    const Unit* controllerUnit = nullptr;
    std::vector<WorldItem*> equipment;
    std::vector<std::set<uint32_t>> unlocked;
    std::vector<HeroWelfareBlock> welfare;
    std::vector<std::pair<const HeroController*, const Hero*>> boundControllers;
    std::vector<const Hero*> owners;  // of each container or manager made with an owner

    ItemStorage* itemStorage() { return OpaquePtr<ItemStorage>(&stand[0]); }
    QuestStorage* questStorage() { return OpaquePtr<QuestStorage>(&stand[1]); }
    PetStorage* petStorage() { return OpaquePtr<PetStorage>(&stand[2]); }
    VipManager* vipManager() { return OpaquePtr<VipManager>(&stand[3]); }
    stTeamInfo* teamInfo() { return OpaquePtr<stTeamInfo>(&stand[4]); }
    stTeamAutoMatchInfo* autoMatch() { return OpaquePtr<stTeamAutoMatchInfo>(&stand[5]); }
    Social* social() { return OpaquePtr<Social>(&stand[6]); }
    zov_StoreMgr* storeMgr() { return OpaquePtr<zov_StoreMgr>(&stand[7]); }
    HeroController* controller() { return OpaquePtr<HeroController>(&stand[8]); }
    XGameSession* fakeSession() { return OpaquePtr<XGameSession>(&stand[9]); }

    // `withContainers`: the factories make the containers and managers.
    explicit HeroRecorder(bool withContainers = true) {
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
    ~HeroRecorder() { HeroHooks::Get().Clear(); }
    HeroRecorder(const HeroRecorder&) = delete;
    HeroRecorder& operator=(const HeroRecorder&) = delete;

    // The calls with this name so far.
    size_t Calls(const std::string& name) const {
        size_t n = 0;
        for (const std::string& entry : journal) n += entry == name;
        return n;
    }

private:
    // An object made for `owner`, who is noted.
    template <class T> std::shared_ptr<T> Owned(T* object, Hero& owner) {
        owners.push_back(&owner);
        return Opaque<T>(object);
    }
    template <class... Args> std::function<void(Args...)> Note(std::string name) {
        return [this, name](Args...) { journal.push_back(name); };
    }
};

// The full hero block of the tests: the local player's property body and parts, with one
// buff and one cooldown per group in the unit part, and in the hero part empty containers
// (two extension bags), two watched quests, welfare entries, three unlocked functions, two
// buffs and two cooldowns.
inline worldwire::HeroFields FullHeroPart() {
    worldwire::HeroFields f;
    f.bagCapacity = 60;
    f.bankCapacity = 120;
    f.extensionBags = {{12, {}}, {24, {}}};
    f.watchedQuests = {{3001, 1}, {3002, -1}};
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
    combatwire::BuffFields haste = shield;
    haste.spellId = 9002;
    f.buffs = {{21, shield}, {22, haste}};
    combatwire::CooldownFields cooldown;
    cooldown.cooldown = 1500;
    f.cooldowns[0] = {{31, cooldown}};
    f.cooldowns[2] = {{33, cooldown}};
    return f;
}

inline worldwire::UnitFields HeroUnitPart() {
    worldwire::UnitFields u;
    combatwire::BuffFields aura;
    aura.spellId = 8001;
    u.buffs = {{11, aura}};
    combatwire::CooldownFields cooldown;
    cooldown.cooldown = 800;
    u.cooldowns = {{{{12, cooldown}}, {{13, cooldown}}, {{14, cooldown}}}};
    return u;
}

inline worldwire::PlayerFields HeroPlayerPart() {
    worldwire::PlayerFields p;
    p.name = "Walker";
    p.guildId = 41;
    p.guildName = "Lions";
    p.shopName = "Walker's stall";
    p.campRank = 3;
    return p;
}

// The spells of the buffs of FullHeroPart and HeroUnitPart, resolved while the object lives
// (a create block drops a buff whose spell effect is unknown).
struct HeroBlockSpells : combattest::FakeSpells {
    HeroBlockSpells() {
        Effect(9001, 1, 1);
        Effect(9002, 1, 1);
        Effect(8001, 1, 0);
    }
};

inline worldwire::BodyWriter HeroBlock(const worldwire::HeroFields& hero = FullHeroPart()) {
    worldwire::BodyWriter w;
    w.PropertyBody(13, {}, {{3, 500}, {4, 900}})
        .LocatablePart({})
        .UnitPart(HeroUnitPart())
        .PlayerPart(HeroPlayerPart())
        .HeroPart(hero);
    return w;
}

} // namespace herotest
