/*
 * Follows one chosen unit and draws it in the creature or the player block. SetInteractiveGO is
 * the centre: it drops the old attribute subscription, selects the block, stores the target,
 * rebuilds the buff rows, subscribes again, fades the block in and marks the form dirty. OnReset
 * draws the whole block, while myOnAttrDataChanged refreshes just the bars. WatchRange runs every
 * frame and lets go of a target that is gone or too far away. The methods share
 * m_locatableController and mSelect, which must be set before the buff, subscription and fade
 * steps read them.
 */
#include "hud/target/SecondHeadForm.h"

#include <memory>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "combat/buffs/BuffSlot.h"
#include "combat/records/BuffDataInfo.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/PlayerController.h"
#include "data/DataIcons.h"
#include "data/DataNames.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/SpellRows.h"
#include "features/activities/views/WolfSoulBattleView.h"
#include "features/guild/records/Gang.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "hud/target/SecondHeadData.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Tween.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/Player.h"
#include "world/Unit.h"

namespace {
using OT = ObjectDef::OBJECT_TYPE;
constexpr uint16_t kNamelessMapType = 5;  // no unit is shown there, nor its name
constexpr uint32_t kLevelText = 5916;
// The 64-bit properties as the property store reports them: index + 1000.
constexpr uint32_t kHpChanged = 1003, kHpMaxChanged = 1004, kMpChanged = 1005, kMpMaxChanged = 1006;

bool InNamelessMap() { return GameState::Instance().TID() == kNamelessMapType; }

// Compares first, so an object already in the wanted state is not switched again.
void SetActive(plaf::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

std::string LevelText(int32_t level) {
    return DataNames::GetText4UI(kLevelText, {FormatArg(static_cast<int64_t>(level))});
}
} // namespace

plaf::Ref<SecondHeadForm> SecondHeadForm::mInstance;

void SecondHeadForm::Awake() {
    CodeShare::Form::Awake();
    m_bReceiveHeroAttrChange = false;
    isAutoOpen = true;
    mInstance = plaf::Ref<SecondHeadForm>(this);
    if (SecondHeadData* boss = mBoss.Get()) boss->m_bIsBoss = WolfSoulBossInfo::instance() == nullptr;
}

void SecondHeadForm::OnDestroyed() {
    CodeShare::Form::OnDestroyed();
    DeattachMessage();
    // Cleared only by its owner: if a newer frame has already registered itself, destroying the
    // old one must not remove it.
    if (mInstance.Get() == this) mInstance = {};
}

void SecondHeadForm::HideBlock(SecondHeadData* block) {
    if (block) SetActive(block->GetGameObject(), false);
}

void SecondHeadForm::ShowBlock(SecondHeadData* block) {
    if (block) SetActive(block->GetGameObject(), true);
}

void SecondHeadForm::SetInteractiveGO(LocatableController* target, bool force) {
    // While the battle view has boss info, every call is ignored, even a null target or a forced
    // one.
    if (const WolfSoulBattleView* battle = WolfSoulBattleView::Instance(); battle && battle->bossInfo) return;
    // WatchRange needs `force` to get past this test when it refreshes the target already shown.
    if (!force && target == m_locatableController.Get()) return;
    // Must come before the target changes, or the old unit's changes would keep reaching a frame
    // that shows another one.
    DeattachMessage();
    if (!target) {
        m_locatableController = {};
        // mSelect is left as it was, because ShowPanel needs it to know which block to fade out.
        ShowPanel(false, true);
        return;
    }
    if (InNamelessMap()) {
        HideBlock(mOther.Get());
        HideBlock(mBoss.Get());
        m_locatableController = {};
        return;
    }
    if (auto* creatureController = dynamic_cast<CreatureController*>(target)) {
        const Creature* creature = target->GetLocatable<Creature>();
        const CharPrototype* proto = creature ? creature->GetProto() : nullptr;
        if (proto) {
            // The element type is the unit's own; the prototype row is shared by every creature
            // of its kind and stays as loaded.
            const int32_t elementType =
                creature->GetS32Value(static_cast<uint32_t>(ObjectProperties::UNIT_PROPERTIES::UNIT_FIELD_ELEMENT_TYPE));
            HideBlock(mOther.Get());
            // Selected before ShowPanel below, which fades whatever mSelect names.
            mSelect = mBoss;
            ShowBlock(mBoss.Get());
            if (SecondHeadData* boss = mBoss.Get()) boss->SetInfo(elementType, proto->iconId);
            m_locatableController = plaf::Ref<LocatableController>(target);
        } else {
            HideBlock(mBoss.Get());
            // Without a prototype there is no target, so GetBuffData and AttachMessage below
            // return at once.
            m_locatableController = {};
        }
        GetBuffData();
        // Kept apart from the general target because OnReset asks it whether the creature is a
        // boss.
        m_Creature = plaf::Ref<CreatureController>(creatureController);
    } else if (ObjectDef::IS_TYPE(target->Guid, OT::TYPE_PLAYER)) {
        HideBlock(mBoss.Get());
        mSelect = mOther;
        ShowBlock(mOther.Get());
        m_locatableController = plaf::Ref<LocatableController>(target);
        if (const Player* player = target->GetLocatable<Player>(); player && mOther.Get())
            mOther.Get()->SetInfo(player->Career(), static_cast<uint32_t>(player->GetTransferCount()));
        GetBuffData();
    } else {
        HideBlock(mBoss.Get());
        m_locatableController = {};
    }
    // The subscription reads the stored target, so it comes after the branches above.
    AttachMessage();
    ShowPanel(true, true);
    Dirty(true);
}

void SecondHeadForm::ShowPanel(bool show, bool force) {
    // m_bShowPanel describes the frame, but the alpha belongs to one block. After a switch of
    // blocks an unforced call could return here and leave the new block at its old alpha, which is
    // why SetInteractiveGO forces it.
    if (!force && show == m_bShowPanel) return;
    m_bShowPanel = show;
    if (SecondHeadData* block = mSelect.Get()) plaf::TweenAlpha::Begin(block->GetGameObject(), m_showTime, show ? 1.0f : 0.0f);
}

void SecondHeadForm::OnReset() {
    CodeShare::Form::OnReset();
    LocatableController* target = m_locatableController.Get();
    SecondHeadData* block = mSelect.Get();
    if (!target || !block) return;
    const Unit* unit = target->GetLocatable<Unit>();
    if (!unit || !ObjectDef::IS_KIND_OF(target->Guid, OT::TYPE_UNIT)) return;
    if (plaf::Label* name = block->Name.Get()) name->SetText(InNamelessMap() ? std::string() : unit->Name());
    plaf::Label* level = block->PlayerLevel.Get();
    if (ObjectDef::IS_TYPE(target->Guid, OT::TYPE_CREATURE)) {
        if (level) level->SetText(LevelText(unit->Level()));
        const CreatureController* creature = m_Creature.Get();
        // Among creatures, the frame shows just bosses that are not NPCs and do not show their own
        // head info; for the others the whole form object is switched off.
        const bool shown = creature && !creature->IsNPC() && !creature->IsShowHeadInfoUI() && creature->IsBoss();
        SetActive(GetGameObject(), shown);
        if (level) SetActive(level->GetGameObject(), shown);
    } else if (const auto* player = dynamic_cast<const Player*>(unit)) {
        // Undoes the switch-off that an earlier creature may have left behind.
        SetActive(GetGameObject(), true);
        if (plaf::Sprite* mark = block->Class.Get()) {
            // The upper 16 bits of the career value choose the mark: 131073, which is 2 x 65536 +
            // 1, gives 2.
            mark->spriteName = DataIcons::GetLevelRealmBaseSpriteByTime(static_cast<uint32_t>(player->Career()) >> 16);
            mark->MarkAsChanged();
        }
        if (level) level->SetText(LevelText(unit->Level()));
    }
    // The fill ends red: the HP setter colours it on every draw.
    block->SetHP(unit->HP(), unit->MaxHP(), false);
    block->SetMp(unit->MP(), unit->MaxMP());
}

void SecondHeadForm::GetBuffData() {
    LocatableController* target = m_locatableController.Get();
    if (!target) return;
    CodeShare::UIItemGrid* grid = nullptr;
    // The controller's class picks the grid; a target of another class leaves both grids and the
    // rows untouched.
    if (dynamic_cast<CreatureController*>(target)) grid = bossDebuffGrid.Get();
    else if (dynamic_cast<PlayerController*>(target)) grid = playerDebuffGrid.Get();
    else return;
    if (const Unit* unit = target->GetLocatable<Unit>()) {
        vecData.clear();
        for (const auto& [key, buff] : unit->GetAllSpellBuffs()) {
            (void)key;
            // Buffs with incomplete spell data or display style 0 get no row: of three buffs, one
            // with style 0, two rows remain.
            if (!buff || !buff->pLEProto || !buff->pLEProto->info || buff->pLEProto->info->spellEffectStyle == 0) continue;
            auto row = std::make_shared<PlayerDebuffData>();
            row->buffdata = buff;
            vecData.push_back(row);
        }
        if (grid) {
            grid->DataProvider(&vecData);
            SetActive(grid->GetGameObject(), true);
        }
    }
    if (!grid) return;
    // Checked on the grid itself, so a grid with nothing bound is hidden as well as one whose list
    // came out empty.
    const CodeShare::UIItemDataList* bound = grid->DataProvider();
    if (!bound || bound->empty()) SetActive(grid->GetGameObject(), false);
    grid->Reposition();
}

void SecondHeadForm::AttachMessage() {
    LocatableController* target = m_locatableController.Get();
    if (!target || !ObjectDef::IS_KIND_OF(target->Guid, OT::TYPE_UNIT)) return;
    // The callback holds a Ref and tests it instead of using a bare `this`, so a notice that
    // arrives after the frame is gone does nothing.
    mSubscription.Subscribe(this, *target, [ref = plaf::Ref<SecondHeadForm>(this)](uint32_t attrId) {
        if (SecondHeadForm* frame = ref.Get()) frame->myOnAttrDataChanged(attrId);
    });
}

void SecondHeadForm::DeattachMessage() { mSubscription.Drop(this); }

void SecondHeadForm::myOnAttrDataChanged(uint32_t attrId) {
    if (attrId != kHpChanged && attrId != kHpMaxChanged && attrId != kMpChanged && attrId != kMpMaxChanged) return;
    LocatableController* target = m_locatableController.Get();
    const Unit* unit = target ? target->GetLocatable<Unit>() : nullptr;
    // A unit whose maximum is still 0 would also read as 0 HP and be faded out as dead below, so
    // it is skipped.
    if (!unit || unit->MaxHP() <= 0) return;
    if (SecondHeadData* block = mSelect.Get()) {
        block->SetHP(unit->HP(), unit->MaxHP(), false);
        block->SetMp(unit->MP(), unit->MaxMP());
    }
    // Death only fades the block: the target stays chosen and subscribed.
    if (unit->HP() == 0) ShowPanel(false, true);
}

void SecondHeadForm::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::Form::OnMPEventHandler(args);
    // The event's own data is not read; the rows are rebuilt from whichever target is shown.
    if (args.Type == MPETypes::RefreshPlayerBuffData) GetBuffData();
}

void SecondHeadForm::OnClickHead() {
    LocatableController* target = m_locatableController.Get();
    if (!target || !ObjectDef::IS_TYPE(target->Guid, OT::TYPE_PLAYER)) return;
    const Player* player = target->GetLocatable<Player>();
    if (!player) return;
    SocialCharacterInfo info;
    info.m_guid = target->Guid;
    // For a player without a gang the id and name keep the record's defaults.
    if (player->m_gang) {
        info.m_gangId = player->m_gang->m_selfGangId();
        info.m_gangName = player->m_gang->m_selfGangName();
    }
    info.m_level = static_cast<uint32_t>(player->Level());
    info.m_Career = static_cast<uint32_t>(player->Career());
    info.m_Gender = static_cast<uint32_t>(player->Gender());
    info.m_CharacterName = player->Name();
    CodeShare::PushMainForm("qir_ContactPopup", std::make_shared<CodeShare::FormParamter>(target->Guid, info));
}

bool SecondHeadForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickHead") return false;
    OnClickHead();
    return true;
}

void SecondHeadForm::OnFrame() {
    CodeShare::Form::OnFrame();
    WatchRange();
}

void SecondHeadForm::WatchRange() {
    LocatableController* target = m_locatableController.Get();
    if (!target) {
        // The target object has vanished while the panel is up. SetInteractiveGO returns early
        // here, since the new and the stored target are both null, so the ShowPanel call does the
        // hiding.
        if (m_bShowPanel) {
            isAutoOpen = true;
            SetInteractiveGO(nullptr, false);
            ShowPanel(false, true);
        }
        return;
    }
    HeroController* hero = HeroController::Local();
    // Without a local hero there is no distance to measure, and the frame stays as it is.
    if (!hero) return;
    // Local positions give a true distance only while both objects sit in the same parent space.
    const plaf::Vector3 offset =
        target->GetGameObject()->GetTransform().LocalPosition() - hero->GetGameObject()->GetTransform().LocalPosition();
    const float squared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
    // The limit of 2000 is about 44.7 units: an offset of (30, 0, 30) gives 1800 and is in range,
    // (40, 0, 30) gives 2500 and is not.
    if (squared > kRangeSquared) {
        // isAutoOpen still set means the target has not yet been seen in range, so a target chosen
        // from afar is not dropped.
        if (isAutoOpen) return;
        SetInteractiveGO(nullptr, false);
        ShowPanel(false, true);
        // Set again so that the next chosen target gets the forced refresh below on its first
        // frame in range.
        isAutoOpen = true;
    } else if (isAutoOpen) {
        SetInteractiveGO(target, true);
        isAutoOpen = false;
    }
}
