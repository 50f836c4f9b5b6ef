// Helpers of the unit tests: recorders in the world hook slots, an animation component, and
// a generated database with the prototype, text and global-value rows the units read.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "combat/records/BuffDataInfo.h"
#include "combat/records/SpellCooldownInfo.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "world/WorldModule.h"
#include "world/AnimationComponentView.h"
#include "world/Unit.h"
#include "world/WorldHooks.h"

namespace unittest {

// Fills every slot the unit calls with a recorder; empties them again on destruction.
struct HookRecorder {
    struct Shown {
        std::string step;  // "controller", "chain" or "component"
        uint32_t key;
        std::shared_ptr<BuffDataInfo> buff;
    };
    struct Cooldown {
        uint32_t type, key;
        SpellCooldownInfo info;
    };

    std::vector<Shown> shown;
    std::vector<int64_t> removedEffects;
    std::vector<bool> poisonedLooks;
    std::vector<Cooldown> cooldowns;
    std::vector<float> turns;
    std::vector<DropAnimRequest> drops;
    int leaveAutoPlay = 0;
    int reviveDialogs = 0;
    int dropZoneAsks = 0;
    // The drop-zone answer: none for "not in a drop zone".
    std::optional<int32_t> dropZone;
    uint16_t mapNavFlags = 0;
    // Handles the effect steps hand out through Unit::SetSfxHandle; 0 hands out none.
    int64_t nextHandle = 0;

    HookRecorder() {
        WorldHooks& h = WorldHooks::Get();
        h.SetSpellBuffEffect = Step("controller");
        h.SetChainAroundDamageBuffEffect = Step("chain");
        h.ShowSpellBuffEffect = Step("component");
        h.RemoveEffect = [this](int64_t handle) { removedEffects.push_back(handle); };
        h.SetMethysisState = [this](Unit&, bool on) { poisonedLooks.push_back(on); };
        h.AddCoolDown = [this](Unit&, uint32_t type, uint32_t key, const SpellCooldownInfo& info) {
            cooldowns.push_back({type, key, info});
        };
        h.TurnController = [this](Unit&, float degrees) { turns.push_back(degrees); };
        h.PlayerDropAnim = [this](Unit&, const DropAnimRequest& r) { drops.push_back(r); };
        h.OpenReviveDialog = [this] { ++reviveDialogs; };
        h.LeaveAutoPlayState2 = [this] { ++leaveAutoPlay; };
        h.IsUnitInDropZone = [this](const Unit&, int32_t& zone) {
            ++dropZoneAsks;
            zone = dropZone.value_or(-1);
            return dropZone.has_value();
        };
        h.GetNavPhysicsFlags = [this] { return mapNavFlags; };
    }
    ~HookRecorder() { WorldModule::Uninstall(); }
    HookRecorder(const HookRecorder&) = delete;
    HookRecorder& operator=(const HookRecorder&) = delete;

    // The keys shown so far through one step.
    std::vector<uint32_t> KeysShownBy(const std::string& step) const {
        std::vector<uint32_t> keys;
        for (const Shown& s : shown)
            if (s.step == step) keys.push_back(s.key);
        return keys;
    }

private:
    WorldHooks::BuffEffectStep Step(std::string step) {
        return [this, step](Unit& unit, uint32_t key, const std::shared_ptr<BuffDataInfo>& buff) {
            shown.push_back({step, key, buff});
            if (nextHandle > 0) unit.SetSfxHandle(key, nextHandle++);
        };
    }
};

// An animation component that records the states entered.
class FakeAnimation : public AnimationComponentView {
public:
    STATE_ID state = STATE_ID::ACTION_STATE_IDLE;
    std::vector<STATE_ID> entered;
    bool runStatesCount = true;  // whether the run state counts as a run state

    STATE_ID GetCurState() const override { return state; }
    void EnterState(STATE_ID s) override {
        entered.push_back(s);
        state = s;
    }
    bool IsRunState(STATE_ID s) const override { return runStatesCount && s == STATE_ID::ACTION_STATE_RUN; }
};

// A generated worlddb.bin (system and creature layouts) loaded into a fresh table database.
struct WorldData {
    RegistryScope registry;
    DataManager data;
    DBMgr db;

    // `moreLayouts` adds the layouts of further tables.
    void Load(const std::vector<fixtures::TableValues>& tables, const std::vector<std::string>& moreLayouts = {}) {
        std::vector<std::string> layouts = {"system_tables.layout", "creatures.layout"};
        layouts.insert(layouts.end(), moreLayouts.begin(), moreLayouts.end());
        morerows::LoadGenerated(db, layouts, tables);
    }
    // A text row with the same text in every language column.
    static nlohmann::json Text(uint64_t key, const std::string& text) {
        return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
    }
};

} // namespace unittest
