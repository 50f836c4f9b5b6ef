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
    static void Clear();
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
    explicit HeroRecorder(bool withContainers = true);
    ~HeroRecorder();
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
worldwire::HeroFields FullHeroPart();

worldwire::UnitFields HeroUnitPart();

worldwire::PlayerFields HeroPlayerPart();

// The spells of the buffs of FullHeroPart and HeroUnitPart, resolved while the object lives
// (a create block drops a buff whose spell effect is unknown).
struct HeroBlockSpells : combattest::FakeSpells {
    HeroBlockSpells();
};

worldwire::BodyWriter HeroBlock(const worldwire::HeroFields& hero = FullHeroPart());

} // namespace herotest
