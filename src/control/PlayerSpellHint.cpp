// The spell hint: the aiming overlay on the ground while the player drags a spell's
// direction (a direction or point hint and the range circle), aimed at the chosen target
// or by the drag, coloured valid or invalid and moved with the hero.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppGame.h"
#include "app/TextFields.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellModelEnums.h"
#include "app/MathUtils.h"
#include "control/AimMath.h"
#include "control/PlayerController.h"
#include "data/ObjectProperties.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "ui/DecimalParse.h"
#include "world/Unit.h"

namespace {

constexpr plaf::Vector4 kValidColor{0, 1, 1, 0.3f};
constexpr plaf::Vector4 kErrorColor{1, 0, 0, 0.5f};
constexpr float kPointSpellTargetMargin = 2;  // metres short of the target's radius

struct HintEffect {
    std::string name;
    plaf::Vector3 scale;
};

// One "name|x|y|z" entry; none when it has not exactly four fields or a scale is no number.
std::optional<HintEffect> ParseEntry(std::string_view entry) {
    const std::vector<std::string_view> fields = SplitText(entry, '|');
    if (fields.size() != 4) return std::nullopt;
    using CodeShare::ParseDecimalFloat;
    const std::optional<float> x = ParseDecimalFloat(fields[1]), y = ParseDecimalFloat(fields[2]),
                               z = ParseDecimalFloat(fields[3]);
    if (!x || !y || !z) return std::nullopt;
    return HintEffect{std::string(fields[0]), {*x, *y, *z}};
}

} // namespace

// Old effects are removed first, because their handles are overwritten below and could not be used
// to remove them afterwards. Once the spell is found, the aim starts at the hero's position with a
// share of zero, and the later early returns leave it there.
void PlayerController::ShowSpellHintEffect(uint32_t spellId) {
    HideSpellHintEffect();
    IsShowingSpellHint = true;
    const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(spellId);
    if (!spell) return;
    const Spell_Cast* cast = spell->FirstLevelCast();
    const plaf::Vector3 hero = GetTransform().Position();
    // A spell without a first-level cast gets type 0 and range 0.
    m_SpellHintType = cast ? cast->spellHintType : 0;
    m_SpellHintRange = cast ? static_cast<float>(cast->spellHintRange) : 0;
    m_SpellHintPos = hero;
    m_SpellHintQuaternion =
        m_MeshObject.Get() ? m_MeshObject->GetTransform().Rotation() : GetGameObject()->GetTransform().Rotation();
    m_SpellHintPercent = 0;

    using HT = SpellHintType;
    const auto type = static_cast<HT>(m_SpellHintType);
    if (type == HT::SHT_Pos || type == HT::SHT_Dir) {
        const std::string sfx = cast ? cast->spellHintSfx : std::string();
        if (sfx.empty()) return;
        const std::vector<std::string_view> entries = SplitText(sfx, '&');
        const auto play = [&](const HintEffect& effect) {
            // Without a manager the handle becomes -1, the mark for "no effect" that is tested
            // before an effect is moved, coloured or removed.
            EffectManager* pool = EffectManager::Instance();
            return pool ? pool->PlayEffect(effect.name, GetGameObject(), false, hero, {}, effect.scale, false) : -1;
        };
        const std::optional<HintEffect> first = ParseEntry(entries[0]);
        if (!first) return;
        (type == HT::SHT_Pos ? m_EffectSpellPosHintHandle : m_EffectSpellDirHintHandle) = play(*first);
        if (entries.size() < 2) return;
        // The second entry is the range circle, so a text such as "arrow|1|1|1&ring|2|1|2" plays
        // two effects, each with its own scale.
        const std::optional<HintEffect> circle = ParseEntry(entries[1]);
        if (!circle) return;
        m_SpellHintRangeHandle = play(*circle);
    }
    // Forced, because the colour flag may still say valid from an earlier hint while the effects
    // just played have not been painted yet.
    SetSpellHintColorRight(true);

    if (m_ChoosedTargetId == ObjGUID::ObjGUID_NULL) {
        // With nothing chosen, only a spell that may go without a target looks for one itself. The
        // 0 asks UpdateTargetNew for its default distance, and a target it already holds is kept
        // while it can still be attacked.
        if (!spell->siInfo || !spell->siInfo->spellFlags.isTargetNullable) return;
        UpdateTargetNew(0);
        m_ChoosedTargetId = TargetGuidNew();
    }
    AppGame* game = AppGame::Instance();
    auto* target = game ? game->GetController<UnitController>(m_ChoosedTargetId) : nullptr;
    if (!target) return;
    plaf::Vector3 t = target->GetTransform().Position();
    const plaf::Vector3 flat = aim::Flat(t - hero);
    const plaf::Vector3 dir = MathUtils::Normalized(flat);
    float d = flat.Magnitude();
    const bool pos2 = HasSpellCastType(spell->spellType, SpellCastType::SPELL_CAST_TYPE_POS2);
    // For this cast type the aim stops on the hero's side of the target instead of at its centre.
    // With a target 10 away and a radius of 1, the point moves 3 back towards the hero and d
    // becomes 7.
    if (pos2) {
        const Unit* unit = target->GetLocatable<Unit>();
        const float radius =
            unit ? unit->GetF32Value(static_cast<uint32_t>(ObjectDef::OBJECT_PROPERTIES::OBJECT_FLOAT_RADIUS)) : 0;
        t = t - dir * (radius + kPointSpellTargetMargin);
        d -= radius + kPointSpellTargetMargin;
    }
    // Beyond the range the aim is held on the edge of the circle in the target's direction: at
    // range 14 a target 20 away gives a point 14 from the hero and a share of 1, while one 7 away
    // gives 0.5.
    if (d > m_SpellHintRange) {
        m_SpellHintPos = hero + dir * m_SpellHintRange;
        m_SpellHintPercent = 1;
    } else {
        m_SpellHintPos = t;
        // The pulled-back point is measured with its height difference, the plain target position
        // without it.
        const float length = pos2 ? (t - hero).Magnitude() : aim::Flat(t - hero).Magnitude();
        m_SpellHintPercent = m_SpellHintRange > 0 ? length / m_SpellHintRange : 0;  // no range: no share of it
    }
    m_SpellHintDir = dir;
    m_SpellHintQuaternion = plaf::LookRotation(dir);
}

void PlayerController::HideSpellHintEffect() {
    // The handle is set to -1 even when there is no manager, so a stale number cannot reach a
    // later effect call.
    for (int64_t* effect : {&m_EffectSpellDirHintHandle, &m_EffectSpellPosHintHandle, &m_SpellHintRangeHandle}) {
        if (EffectManager* pool = EffectManager::Instance(); pool && *effect != -1) pool->RemoveEffect(*effect);
        *effect = -1;
    }
    IsShowingSpellHint = false;
}

// Takes the aim from the drag. Direction and share must be stored before the position is worked
// out from them: with range 8 and a share of 0.5 the point lies 4 along the direction.
void PlayerController::SetSpellHint(const plaf::Vector3& dir, float percent) {
    m_SpellHintDir = dir;
    m_SpellHintPercent = percent;
    m_SpellHintQuaternion = plaf::LookRotation(dir);
    UpdateSpellHintOnPlayerMove();
}

// Keeps the same direction and share while the hero walks, so the point travels with him. Only the
// stored position changes here; UpdateSpellRangeEffect moves the effect itself.
void PlayerController::UpdateSpellHintOnPlayerMove() {
    m_SpellHintPos = GetTransform().Position() + m_SpellHintDir * (m_SpellHintRange * m_SpellHintPercent);
}

// Carries the stored aim over to the playing effects. The direction hint and the range circle stay
// on the hero, and only the point hint goes to the aimed position.
void PlayerController::UpdateSpellRangeEffect() {
    EffectManager* effects = EffectManager::Instance();
    if (!effects) return;
    const plaf::Vector3 hero = GetTransform().Position();
    if (m_EffectSpellDirHintHandle != -1) {
        effects->SetRotation(m_EffectSpellDirHintHandle, m_SpellHintQuaternion);
        effects->SetPosition(m_EffectSpellDirHintHandle, hero);
    }
    if (m_EffectSpellPosHintHandle != -1) effects->SetPosition(m_EffectSpellPosHintHandle, m_SpellHintPos);
    if (m_SpellHintRangeHandle != -1) effects->SetPosition(m_SpellHintRangeHandle, hero);
}

namespace {
void PaintHints(std::initializer_list<int64_t> effects, const plaf::Vector4& color) {
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return;
    for (int64_t effect : effects)
        if (effect != -1) pool->SetEffectColor(effect, color);
}
} // namespace

void PlayerController::SetSpellHintColorRight(bool force) {
    // The effects are repainted only when the state changes, unless the caller forces it for
    // effects that are new.
    if (!force && isSpellHintColorRight) return;
    isSpellHintColorRight = true;
    PaintHints({m_EffectSpellDirHintHandle, m_EffectSpellPosHintHandle, m_SpellHintRangeHandle}, kValidColor);
}

void PlayerController::SetSpellHintColorError() {
    if (!isSpellHintColorRight) return;
    isSpellHintColorRight = false;
    PaintHints({m_EffectSpellDirHintHandle, m_EffectSpellPosHintHandle, m_SpellHintRangeHandle}, kErrorColor);
}

// Drops the selection and both target ids; no rotation is touched on this path.
void PlayerController::SetPlayerDirBySpellHint() { ResetTargetNew(); }
