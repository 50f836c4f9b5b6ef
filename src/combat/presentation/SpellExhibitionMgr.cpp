/*
 * Plays out one stage of a spell cast on the client and rolls the hero's or another unit's cast
 * back when it stops. SetSpellData fills the shared record, resolves spell and caster, and ShowAll
 * then picks the steps by stage: a chant gets bar, effect, animation and sound, a channel just
 * effect and animation. Those private steps read the record and lean on ShowAll having checked the
 * spell and the caster. SpellStop leaves the record alone and works from its arguments. Both paths
 * go through RefreshUI, which marks a cast as running or ended.
 */
#include "combat/presentation/SpellExhibitionMgr.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/AppWorldHooks.h"
#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "combat/model/Castbar.h"
#include "combat/model/CastbarHooks.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "combat/presentation/EffectText.h"
#include "combat/presentation/SpellExhibitionHooks.h"
#include "combat/records/SpellDef.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SpellRows.h"
#include "frontend/settings/GameSetting.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Player.h"
#include "world/SmoothMoveComponent.h"
#include "world/SpellEffectComponent.h"
#include "world/Unit.h"
#include "world/UnitController.h"

namespace {

constexpr int32_t kIgnoreExclusiveFlag = 256;
constexpr uint32_t kSitSpellId = 50102;
constexpr uint32_t kReadSitSpellId = 51686;
constexpr uint32_t kRunSpellId = 50118;
constexpr uint32_t kOnFireSpellId = 50004;
constexpr uint32_t kFlySpellId = 4100;
constexpr uint32_t kSObjTrigger = 501;
constexpr uint32_t kUseItem = 502;

// The cast flags can lift the exclusivity that the spell row asks for: flags of 257 contain bit
// 256, so the cast counts as not exclusive, while 255 leaves the row's flag in force. A spell
// without its info row is not exclusive.
bool IsExclusive(const SpellPrototype& spell, int32_t castFlags) {
    return spell.siInfo && spell.siInfo->spellFlags.isExclusive && (castFlags & kIgnoreExclusiveFlag) == 0;
}

// Null when the level is not found, which callers take as nothing to play.
const Spell_Cast* CastRow(const SpellPrototype* spell, uint32_t level) {
    const SpellLevelPrototype* lp = SpellDef::GetSpellLevelPrototype(spell, level);
    return lp ? lp->sciInfo : nullptr;
}

// Places another caster at the stage's pose and stops its smoothing.
void Snap(UnitController& controller, const plaf::Vector3& pos, const plaf::Vector3& dir) {
    controller.SetPositionReal(pos);
    controller.SetDirectionReal(dir);
    if (Unit* unit = controller.GetLocatable<Unit>()) unit->GetSmoothMoveComponent().Abort();
}

void StartBarText(Castbar& bar, uint32_t spellId, bool isCircle) {
    bar.SetIcon(spellId, isCircle);
    if (bar.lblState.Get()) bar.lblState->SetText(DataManager::GetSpellDesc(spellId));
}

} // namespace

SpellExhibitionMgr& SpellExhibitionMgr::Instance() {
    static SpellExhibitionMgr instance;
    return instance;
}

bool SpellExhibitionMgr::IsHeroCaster() const { return AppWorldHooks::IsLocalPlayer(mCasterGuid); }

void SpellExhibitionMgr::SetSpellData(ObjGUID objGuid, plaf::Vector3 pos, plaf::Vector3 dir, uint64_t spellInstGuid,
                                      uint32_t spellID, uint32_t spellLevel, ObjGUID targetGuid, plaf::Vector3 tgtEffPos,
                                      plaf::Vector3 tgtEffDir, uint32_t spellSN, int32_t spellCastFlags, uint32_t animTime,
                                      SpellStageType stageType, float attSpeed) {
    (void)spellSN;
    mCasterGuid = objGuid;
    mPos = pos;
    mDir = dir;
    mSpellInstGuid = spellInstGuid;
    mSpellID = spellID;
    mSpellLevel = spellLevel;
    mTargetGuid = targetGuid;
    mTgtEffPos = tgtEffPos;
    mTgtEffDir = tgtEffDir;
    mSpellCastFlags = spellCastFlags;
    mAnimTime = animTime;
    mStageType = stageType;
    mAttackSpeed = attSpeed;
    // Cleared here as well as in PlayAnim, because a stage that plays no animation would otherwise
    // leave the previous message's id readable through AnimStr.
    mAnimStr.clear();
    mSpellPrototype = SpellMgr::Instance().GetSpellPrototype(spellID);
    mCasterController = plaf::Ref<UnitController>(AppGame::ControllerOf<UnitController>(objGuid));
    // The controller hears of the stage change even when the spell is unknown; ShowAll is what
    // stops in that case.
    if (mCasterController) mCasterController->OnCastingSpellStageChanged(spellID, static_cast<int32_t>(stageType));
    ShowAll();
}

void SpellExhibitionMgr::ShowAll() {
    if (!mSpellPrototype || !mCasterController) return;
    if (IsExclusive(*mSpellPrototype, mSpellCastFlags)) {
        // The hero is never moved to the pose in the message; the foreground cast is synchronised
        // instead. Other casters take the pose given by the server.
        if (IsHeroCaster()) {
            RunHook(SpellExhibitionHooks::Get().SyncFgSpellCasting, mSpellInstGuid, mStageType);
        } else {
            Snap(*mCasterController.Get(), mPos, mDir);
        }
    }
    switch (mStageType) {
    case SpellStageType::Channel:
        PlayEffect(false);
        PlayAnim(false);
        break;
    case SpellStageType::Chant:
        ShowUI();
        PlayEffect(true);
        PlayAnim(true);
        PlayAudio();
        // Only the hero's own chant starts the hero's charge: another caster's would latch it.
        if (SpellMgr::IsSpellShowType(mSpellPrototype, SpellShowType::ChargeSpell) && IsHeroCaster()) {
            RunHook(SpellExhibitionHooks::Get().StartSpellCharge, *mSpellPrototype);
        }
        break;
    // Other stages have nothing of their own to show, but an exclusive cast has already been
    // synchronised or snapped above.
    default:
        break;
    }
}

void SpellExhibitionMgr::ShowUI() {
    if (!mCasterController) return;
    if (IsHeroCaster()) {
        // The special bar style is read from the cast row of the spell's first level, whatever
        // level is being cast; mSpellLevel matters only further down, for the trigger and item
        // effects.
        const SpellLevelInfo* first =
            mSpellPrototype->sliList.empty() ? nullptr : mSpellPrototype->sliList.front()->sliInfo;
        const Spell_Cast* special = first ? DBMgr::Instance().tblSpellCast->GetEntry(first->spellCastID) : nullptr;
        if (special && !special->UiSpecial.empty()) {
            if (special->UiSpecial == "ProgressBar") {
                if (Castbar* bar = Castbar::Instance()) {
                    bar->GetGameObject()->SetActive(true);
                    StartBarText(*bar, mSpellID, false);
                    bar->BeginShowProgressBar(mAnimTime, 0, true, mSpellID);
                }
            } else if (special->UiSpecial == "Circle") {
                // The form argument has to be ready before PushForm, and the bar used from here on
                // is the one PushForm returns, not Castbar::Instance(). Without a main layer, or
                // if the form is no Castbar, no circle is shown.
                auto arg = std::make_shared<CodeShare::FormParamter>();
                arg->mArg0 = true;
                CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
                if (auto* bar = layer ? dynamic_cast<Castbar*>(layer->PushForm("CastBar", arg)) : nullptr) {
                    StartBarText(*bar, mSpellID, true);
                    // Half a second shorter than the stage, never below zero.
                    const int64_t length = std::max<int64_t>(static_cast<int64_t>(mAnimTime) - 500, 0);
                    // The length was worked out in signed 64 bits, so a stage of 300 ms gives -200
                    // and is raised to 0, where unsigned arithmetic would wrap to a huge time. A
                    // stage of 2000 ms gives 1500.
                    bar->BeginShowCircleProgressBar(static_cast<uint32_t>(length), true, mSpellID);
                    bar->Dirty(false);
                }
            }
            // Any non-empty style ends here, so a style other than the two above shows no bar but
            // still refreshes the toggles.
            RefreshUI(mCasterController.Get(), mSpellID, mSpellInstGuid, true);
            return;
        }
        const SpellLevelPrototype* level = SpellDef::GetSpellLevelPrototype(mSpellPrototype, mSpellLevel);
        if (!level || level->sleiList.empty() || !level->sleiList.front()->sleiInfo) return;
        // Without a special style, only the first effect of the cast level decides whether a bar
        // appears. Its icon, text and spell id come from the effect's spellID rather than from
        // mSpellID.
        const SpellLevelEffectInfo& effect = *level->sleiList.front()->sleiInfo;
        if (effect.spellEffectType == kSObjTrigger || effect.spellEffectType == kUseItem) {
            if (Castbar* bar = Castbar::Instance()) {
                bar->GetGameObject()->SetActive(true);
                bar->SetIcon(effect.spellID, false);
                bar->TargetOpenType(Castbar::OpenType::Make_Item_Type);
                if (bar->lblState.Get()) bar->lblState->SetText(DataManager::GetSpellDesc(effect.spellID));
                bar->BeginShowProgressBar(mAnimTime, 0, true, effect.spellID);
            }
        }
    }
    RefreshUI(mCasterController.Get(), mSpellID, mSpellInstGuid, true);
}

void SpellExhibitionMgr::PlayEffect(bool isChant) {
    if (!mCasterController || !mCasterController->IsVisibleByPlayer()) return;
    SpellEffectComponent* effects = mCasterController->GetSpellEffectComponent();
    if (SpellMgr::IsSpellShowType(mSpellPrototype, SpellShowType::ChargeSpell) && effects) {
        // Drops the effect already registered under a charge spell's id before a new stage adds
        // its own.
        effects->RemoveSpellEffectId(mSpellID);
    }
    // The cast state and the weapon effect are set before the HideSFX check, so hiding a caster's
    // effects suppresses just the stage effect below.
    if (Unit* unit = mCasterController->GetLocatable<Unit>()) unit->SetIsCastSpell(true, mSpellID, mAttackSpeed);
    mCasterController->PlayWeaponEffect(mSpellID);
    const Spell_Cast* cast = CastRow(mSpellPrototype, mSpellLevel);
    if (!cast || GameSetting::Instance().HideSFX(mCasterGuid) || !effects) return;
    const std::string& text = isChant ? cast->sfxReady : cast->sfxGo;
    if (text.empty()) return;
    // A casterType of 0 ties the effect to the spell id and the target. Other values play it at a
    // place: at the pose from the message when there is no target, otherwise at the target's
    // current position, facing the way the caster faces. A target without a controller plays
    // nothing.
    if (cast->casterType == 0) {
        effects->AddSpellEffect(mSpellID, cast->goTime, text, 1, 0, mTargetGuid);
    } else if (mTargetGuid == ObjGUID::ObjGUID_NULL) {
        effects->PlayNoTargetSpellEffect(text, mTgtEffPos, mTgtEffDir);
    } else if (UnitController* target = AppGame::ControllerOf<UnitController>(mTargetGuid)) {
        effects->PlayNoTargetSpellEffect(text, target->PositionReal(), mCasterController->DirectionReal());
    }
}

void SpellExhibitionMgr::PlayAnim(bool isChant) {
    mAnimStr.clear();
    const Spell_Cast* cast = CastRow(mSpellPrototype, mSpellLevel);
    if (!cast) return;
    const std::string& text = isChant ? cast->animIdChant : cast->animIdGo;
    if (text.empty()) return;
    std::vector<std::string> ids;
    // The text lists alternatives split by '|', and whatever follows a '-' in one is cut off:
    // "12-3|15" yields "12" and "15".
    for (const std::string& alt : EffectText::Split(text, '|')) ids.push_back(alt.substr(0, alt.find('-')));
    if (ids.empty()) return;
    mAnimStr = ids.front();
    const bool isCombo = mSpellPrototype->siInfo && mSpellPrototype->siInfo->spellFlags.isCombo;
    // A combo spell keeps the first id, while others draw one at random. The drawn index is used
    // unchecked, so it must stay below ids.size().
    if (!isCombo) {
        const int index = plaf::Random::Range(0, static_cast<int>(ids.size()));
        if (ids.size() >= 2) mAnimStr = ids[static_cast<size_t>(index)];
    }
    // "0" stands for no animation, like an empty id; clearing the string makes AnimStr report that
    // none was played.
    if (mAnimStr.empty() || mAnimStr == "0") {
        mAnimStr.clear();
        return;
    }
    const bool isBuff = SpellMgr::IsSpellShowType(mSpellPrototype, SpellShowType::BuffSpell);
    RunHook(SpellExhibitionHooks::Get().PlaySpellAnim, *mCasterController.Get(), mAnimStr, isBuff, mAttackSpeed);
}

// Reads the caster's position without a null check, so it may run only after ShowAll has verified
// the controller.
void SpellExhibitionMgr::PlayAudio() {
    const Spell_Cast* cast = CastRow(mSpellPrototype, mSpellLevel);
    if (!cast || cast->soundGo.empty() || cast->soundGo == "0") return;
    AppGame* app = AppGame::Instance();
    if (!app) return;
    const PlayAudioType type = IsHeroCaster() ? PlayAudioType::Player : PlayAudioType::Monster;
    app->PlayAudio(cast->soundGo, false, mCasterController->PositionReal(), type);
}

void SpellExhibitionMgr::SpellStop(ObjGUID objGuid, plaf::Vector3 pos, plaf::Vector3 dir, uint64_t spellInstGuid,
                                   uint32_t spellID, uint32_t spellLevel, ObjGUID targetGuid, plaf::Vector3 tgtEffPos,
                                   plaf::Vector3 tgtEffDir, uint32_t spellSN, int32_t spellCastFlags, bool isCanceled,
                                   SpellInterruptBy interruptType) {
    (void)spellLevel;
    (void)targetGuid;
    (void)tgtEffPos;
    (void)tgtEffDir;
    const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(spellID);
    UnitController* controller = AppGame::ControllerOf<UnitController>(objGuid);
    if (!spell || !controller) return;
    controller->OnCastingSpellStageStop(spellID);
    const bool isHero = AppWorldHooks::IsLocalPlayer(objGuid);
    // The run spell is left out, so a stop message does not reset the unit's run state id here or
    // send the toggle event for it.
    if (spellID != kRunSpellId) RefreshUI(controller, spellID, spellInstGuid, false);
    AppGame* app = AppGame::Instance();
    if (spellID == kOnFireSpellId && isHero && app && app->IsAutoControl()) {
        RunHook(CastbarHooks::Get().SetAutoPlayWait, AppTime::RealServerTime() + 4);
    }
    auto& hooks = SpellExhibitionHooks::Get();
    if (IsExclusive(*spell, spellCastFlags)) {
        if (isHero) {
            // Instance id 0 together with the Stop stage tells the receiver that the hero has no
            // foreground cast any more.
            RunHook(hooks.SyncFgSpellCasting, uint64_t{0}, SpellStageType::Stop);
        } else {
            Snap(*controller, pos, dir);
        }
    }
    if (!isHero) {
        const Unit* unit = controller->GetLocatable<Unit>();
        // A dead unit keeps its spell state. Everything after this block is for the hero alone.
        if (!unit || !unit->IsDead()) RunHook(hooks.SetSpellStateNone, *controller);
        return;
    }
    RunHook(hooks.OnSpellCastStoped, spellSN, spellInstGuid, isCanceled, interruptType);
    if (spellID != kFlySpellId) {
        const std::vector<uint32_t> stages = spell->SpellStageTimes();
        const uint32_t chant = stages.empty() ? 0 : stages.front();
        const std::optional<int32_t> state = AskHook<std::optional<int32_t>>(hooks.GetSpellState, std::nullopt, *controller);
        if (state) {
            const bool inChant = *state == static_cast<int32_t>(ESpellState::SpellChant);
            // With a chant time, the state is reset only while still chanting: a first stage of
            // 1500 in state SpellChant resets, but a later state stays. With no chant time or no
            // stages it is the reverse, and any state except SpellChant is reset.
            if (chant != 0 ? inChant : !inChant) RunHook(hooks.SetSpellStateNone, *controller);
        }
    }
    if (IsSprintSpell(spellID)) {
        if (SpellEffectComponent* effects = controller->GetSpellEffectComponent()) effects->RmoveSprintEffect(spellID);
    }
    Castbar* bar = Castbar::Instance();
    // Comparing the spell id keeps the stop of one spell from closing the bar of another. The
    // shared bar is tried first, and the form on the UI stack only if that one did not match.
    if (bar && bar->bIsDoing() && bar->CurSpellId() == spellID) {
        bar->EndShowProgreesBar(false, false, interruptType);
        return;
    }
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    if (layer && layer->IsFormActive(CodeShare::FormType::FORM_TYPE_CASTBAR)) {
        auto* window = dynamic_cast<Castbar*>(layer->GetFormFromStack(CodeShare::FormType::FORM_TYPE_CASTBAR));
        if (window && window->CurSpellId() == spellID && window->bIsDoing()) {
            window->EndShowProgreesBar(false, false, interruptType);
        }
    }
}

void SpellExhibitionMgr::RefreshUI(UnitController* controller, uint32_t id, uint64_t instId, bool isDoing) {
    if (!controller) return;
    Unit* unit = controller->GetLocatable<Unit>();
    if (!unit) return;
    // An ended cast stores instance id 0, so the unit's sit or run field reads as not active.
    const uint64_t inst = isDoing ? instId : 0;
    const bool isHero = AppWorldHooks::IsLocalPlayer(controller->Guid);
    bool weapon = false;
    if (id == kSitSpellId || id == kReadSitSpellId) {
        unit->SetSitSpellInstGuid(inst);
        weapon = true;
    } else if (id == kRunSpellId) {
        if (isHero) unit->SetRunStateSpellInstGuid(inst);
    } else {
        // Spells outside the sit and run ids can hide the weapon too, if the global value list
        // names them. The weapon is hidden while the cast runs and shown again when it ends, for
        // players only.
        const std::vector<uint32_t> hidden = DataManager::GetGlobalValueU32Vals(global_value_Id::GuildTransmissionExpSkillId);
        weapon = std::find(hidden.begin(), hidden.end(), id) != hidden.end();
    }
    if (weapon && dynamic_cast<Player*>(unit)) RunHook(SpellExhibitionHooks::Get().ShowWeapon, *controller, !isDoing);
    // The event goes out for any spell of the hero, not just the toggles, and carries the running
    // flag first and the spell id second; listeners must read them in that order.
    if (isHero) {
        if (MPEventManager* bus = MPEventManager::Instance()) {
            bus->AddNewEvent(MPEventArgs(MPETypes::RESET_MAIN_TOGGLE, 0, {std::any(isDoing), std::any(id)}));
        }
    }
}

// One sprint missile in any stage is enough. A spell without a missile row is not a sprint.
bool SpellExhibitionMgr::IsSprintSpell(uint32_t spellId) {
    const SpellMissileInfo* row = DBMgr::Instance().tblSpellMissileInfo->GetEntry(spellId);
    if (!row) return false;
    for (const SpellMissileInfo::StageMissile& stage : row->spellMissiles) {
        for (const SpellMissileInfo::Missile& missile : stage.instMissiles) {
            const auto type = static_cast<SpellMissileType>(missile.instType);
            if (type == SpellMissileType::Sprint || type == SpellMissileType::SprintMulti) return true;
        }
    }
    return false;
}
