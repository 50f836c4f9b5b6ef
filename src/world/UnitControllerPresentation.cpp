// The unit controller's weapon bounds, knife light, afterimage and monster sounds.
#include "world/UnitController.h"

#include <algorithm>
#include <span>

#include "app/AppGame.h"
#include "app/GameTools.h"
#include "app/TextFields.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ResourceRows.h"
#include "data/ports/GameStatePort.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "world/Player.h"
#include "world/Unit.h"
#include "world/UnitControllerHooks.h"

namespace {

// Sound rows are keyed by unit entry * 10000 + map id. Entry 52 on map 3 reads key 520003, and key
// 520000 is its row for maps without one of their own.
constexpr uint64_t kUnitControllerPresentationSoundKeyScale = 10000;
// A weapon whose longest side is 3 gives its knife light a scale of 2 on all axes.
constexpr float kKnifeLightScaleDivisor = 1.5f;
constexpr size_t kAnchorPoint = 1;

// Entry `index` of a table list; 0 past its end.
template <class List> float ListValue(const List& values, size_t index) {
    return index < values.size() ? static_cast<float>(values[index]) : 0.0f;
}

// Takes three consecutive numbers starting at `first`. A list that ends early fills the rest with
// 0, so {1, 2} read from 0 gives (1, 2, 0).
plaf::Vector3 ListVector(std::span<const double> values, size_t first) {
    return {ListValue(values, first), ListValue(values, first + 1), ListValue(values, first + 2)};
}

// One knife-light effect, played after its delay while the unit keeps its controller.
void PlayKnifeLightEffect(const plaf::Ref<UnitController>& owner, const std::string& name, const plaf::Vector3& position,
                          const plaf::Quaternion& rotation) {
    // The reference is resolved only now, after the delay. A controller destroyed in the meantime
    // gives null and nothing is played.
    UnitController* controller = owner.Get();
    if (!controller) return;
    UnitControllerHooks& hooks = UnitControllerHooks::Get();
    // The weapon is measured when the effect starts, not when it was scheduled, so a weapon
    // changed during the delay sets the size. Without a measured weapon the scale is 0.
    float s = controller->weaponWidthMax() / kKnifeLightScaleDivisor;
    int64_t handle = AskHook<int64_t>(hooks.PlayEffect, -1, name, position, rotation, plaf::Vector3{s, s, s});
    plaf::GameObject* effect = AskHook<plaf::GameObject*>(hooks.GetEffectObject, nullptr, handle);
    if (!effect) return;
    // Turning the object off and on makes an already active effect go through activation again
    // before its animator is replayed.
    effect->SetActive(false);
    effect->SetActive(true);
    RunHook(hooks.ReplayAnimator, *effect);
}

} // namespace

// --- weapon ---

void UnitController::SetUnitWeapon(plaf::GameObject* weapon) {
    // Cleared before the early exits, so taking the weapon away, or setting one without a
    // renderer, does not leave the size of the previous weapon behind.
    m_weaponBoundSize = {};
    if (!weapon) return;
    if (const plaf::Renderer* renderer = weapon->GetComponentInChildren<plaf::Renderer>()) m_weaponBoundSize = renderer->boundsSize;
}

// The longest side counts whichever axis it lies on: a size of (0.2, 3, 0.5) gives 3.
float UnitController::weaponWidthMax() const {
    return std::max({m_weaponBoundSize.x, m_weaponBoundSize.y, m_weaponBoundSize.z});
}

// Schedules one effect for each name in the row's comma-separated list. Name i takes entries 3i to
// 3i+2 of posoffset and rota and entry i of delay.
void UnitController::PlayKnifeLight(uint32_t spellId) {
    // A mounted player shows no knife light. A unit that is not a Player gives null here and goes
    // on.
    if (const Player* player = GetLocatable<Player>(); player && player->GetMountModelID() != 0) return;
    const WeaponKnifelight* row = DBMgr::Instance().tblWeaponKnifelight->GetEntry(spellId);
    if (!row || Points().size() <= kAnchorPoint) return;
    const plaf::GameObject* anchor = Points()[kAnchorPoint].Get();
    if (!anchor) return;
    plaf::Vector3 anchorPosition = anchor->GetTransform().Position();
    // The delayed call holds this reference instead of a bare pointer, because the controller may
    // be gone when the call runs.
    plaf::Ref<UnitController> self(this);
    std::vector<std::string_view> names = SplitText(row->sfx, ',');
    for (size_t i = 0; i < names.size(); ++i) {
        // A skipped empty name still uses up its index: in "a,,b" the name b reads offsets 6 to 8
        // and delay entry 2.
        if (names[i].empty()) continue;
        // The offset is added as it stands in the table, not turned with the unit. Only the
        // rotation is combined with the unit's own.
        plaf::Vector3 position = anchorPosition + ListVector(row->posoffset, 3 * i);
        plaf::Quaternion rotation = plaf::Multiply(RotationReal(), plaf::Euler(ListVector(row->rota, 3 * i)));
        // Table value 250 becomes 0.25. An effect without a delay entry gets 0.
        float delay = ListValue(row->delay, i) / 1000.0f;
        GameTools::DelayToInvokeDo(
            [self, name = std::string(names[i]), position, rotation] { PlayKnifeLightEffect(self, name, position, rotation); },
            delay);
    }
}

void UnitController::PlayWeaponEffect(uint32_t spellId) {
    // Runs for every spell, before the list of afterimage spells is consulted.
    PlayKnifeLight(spellId);
    std::vector<uint32_t> skills = DataManager::GetGlobalValueU32Vals(global_value_Id::AfterimageSkills);
    const Unit* unit = GetLocatable<Unit>();
    if (!unit || std::find(skills.begin(), skills.end(), spellId) == skills.end()) return;
    UnitControllerHooks& hooks = UnitControllerHooks::Get();
    // A player's afterimage is made from the weapon object that the hook returns, a creature's
    // from its whole game object. Other kinds of unit get none.
    if (unit->IsKindOf(ObjectDef::OBJECT_TYPE::TYPE_PLAYER)) {
        plaf::GameObject* weapon = AskHook<plaf::GameObject*>(hooks.FashionWeapon, nullptr, *this, 0);
        if (weapon) AskHook<bool>(hooks.PlayGhostEffect, false, *weapon, true, GetTransform(), true);
    } else if (unit->IsKindOf(ObjectDef::OBJECT_TYPE::TYPE_CREATURE)) {
        AskHook<bool>(hooks.PlayGhostEffect, false, *GetGameObject(), false, GetTransform(), false);
    }
}

// --- sound ---

void UnitController::LoadMonsterSound(const Unit& unit) {
    auto& sounds = DBMgr::Instance().tblMonsterSound;
    // Widened to 64 bits before multiplying, since a 32-bit product would overflow for entries
    // above 429496.
    uint64_t key = uint64_t{unit.GetEntry()} * kUnitControllerPresentationSoundKeyScale;
    uint32_t mapId = AskHook<uint32_t>(GameStatePort::Get().MAPID, 0u);
    // The row for the current map wins over the general one. When neither exists the pointer stays
    // null and OnChangeAnimation plays nothing.
    MonsterSoundInfo = sounds->GetEntry(key + mapId);
    if (!MonsterSoundInfo) MonsterSoundInfo = sounds->GetEntry(key);
}

// MonsterSoundInfo must not be null here, which OnChangeAnimation checks first. No value means the
// action has no sound column; an empty string means it has one but there is no file to play.
std::optional<std::string> UnitController::MonsterSoundFile(GActions gAction) const {
    uint32_t soundId = 0;
    switch (gAction) {
    case GActions::Stand: soundId = MonsterSoundInfo->standSound; break;
    case GActions::Walk: soundId = MonsterSoundInfo->runSound; break;
    case GActions::Attack: soundId = MonsterSoundInfo->attackSound; break;
    case GActions::Injured: soundId = MonsterSoundInfo->hitSound; break;
    default: return std::nullopt;
    }
    if (soundId == 0) return std::string();
    const ResourceSound* sound = DBMgr::Instance().tblResourceSound->GetEntry(soundId);
    return sound ? sound->strFile : std::string();
}

void UnitController::OnChangeAnimation(GActions gAction) {
    if (!MonsterSoundInfo) return;
    auto cached = mSoundDic.find(gAction);
    // The tables are read once per action, and an empty file name is cached too, so a silent
    // action is not looked up again. Actions without a sound column are not cached.
    if (cached == mSoundDic.end()) {
        std::optional<std::string> file = MonsterSoundFile(gAction);
        if (!file) return;
        cached = mSoundDic.emplace(gAction, std::move(*file)).first;
    }
    if (cached->second.empty()) return;
    if (AppGame* game = AppGame::Instance()) game->PlayAudio(cached->second, PlayAudioType::Monster, false);
}
