/*
 * Loads the hero's parts onto a model holder in the window and plays spell previews on it. OnReset
 * queues the parts and starts the load; LoadComplete runs when they are there, looks for the clip
 * player that has the idle clip and keeps it in m_animation. That field joins the two halves:
 * while it is set, later redraws skip the load, and without it PlayerSpellAnim does nothing. The
 * model and each loaded effect pass through ShowInWindow, so both land on the window's layer and
 * in its render order.
 */
#include "presentation/window_models/yurk_DrawPlayer.h"

#include <string>

#include "app/PlafHelper.h"
#include "combat/records/SpellPrototypeView.h"
#include "data/ObjectProperties.h"
#include "data/rows/SpellRows.h"
#include "frontend/settings/GameSetting.h"
#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/window_models/SpellPreviewText.h"
#include "resources/SetRenderQueue.h"
#include "ui/widgets/ModelViewSupport.h"
#include "world/Hero.h"

namespace CodeShare {

namespace {

// Cells are stored signed; the cast keeps the bits, so a cell of -1 would read as 4294967295.
uint32_t HeroCellOf(ObjectDef::PLAYER_PROPERTIES cell) {
    return static_cast<uint32_t>(Hero::Instance().GetS32Value(static_cast<uint32_t>(cell)));
}

} // namespace

void yurk_DrawPlayer::OnReset() {
    Form::OnReset();
    plaf::GameObject* player = m_player.Get();
    if (!player) return;
    FashionComponet* fashion = player->GetComponent<FashionComponet>();
    if (!fashion) fashion = player->AddComponent<FashionComponet>();
    m_FashionComponent = fashion;
    // A model whose clip player was found is kept. If no clip player had the idle clip, the field
    // is still empty and the next redraw loads again.
    if (m_animation) return;
    plaf::Ref<yurk_DrawPlayer> self(this);
    // The load can outlast the window, so the callback holds a reference that is checked, not a
    // bare this.
    fashion->m_CallbackAll = [self] {
        if (yurk_DrawPlayer* form = self.Get()) form->LoadComplete();
    };
    using Part = FashionComponet::FashionPart;
    using PP = ObjectDef::PLAYER_PROPERTIES;
    fashion->SetFashionCls(static_cast<uint32_t>(Hero::Instance().Career()));
    fashion->SetWaitLoadPart(Part::E_FP_Body, HeroCellOf(PP::PLAYER_FIELD_DISP_FASHION_ID), 0, nullptr);
    fashion->SetWaitLoadPart(Part::E_FP_BodyColor, HeroCellOf(PP::PLAYER_FIELD_DISP_FASHION_COLOR), 0, nullptr);
    const uint32_t weapon = HeroCellOf(PP::PLAYER_FIELD_DISP_WEAPON);
    fashion->SetWaitLoadPart(Part::E_FP_Weapon, weapon, 0, nullptr);
    fashion->SetWaitLoadPart(Part::E_FP_WeaponEffect, HeroCellOf(PP::PLAYER_FIELD_DISP_WEAPON_EFFECT_LEVEL),
                             static_cast<int32_t>(weapon), nullptr);
    fashion->StartAllLoad();
    // Parts that are already there load nothing and report nothing: the model is complete.
    if (!fashion->IsLoading()) LoadComplete();
}

SetRenderQueue* yurk_DrawPlayer::RenderQueue() const { return GetGameObject()->GetComponentInChildren<SetRenderQueue>(true); }

void yurk_DrawPlayer::ShowInWindow(plaf::GameObject& object) {
    ModelViews::PutOnGuiLayer(object);
    // The refresh comes after the object is on its layer and has to be repeated for each object
    // added later. Without a queue only the layer is set.
    if (SetRenderQueue* queue = RenderQueue()) {
        queue->RefreahLayer();
        queue->RefreshRenderQueue();
    }
}

void yurk_DrawPlayer::LoadComplete() {
    plaf::GameObject* player = m_player.Get();
    if (!player) return;
    ShowInWindow(*player);
    // The search includes inactive children and stops at the first clip player that knows the idle
    // clip, so one without that clip is passed over.
    for (plaf::Animation* clips : player->GetComponentsInChildren<plaf::Animation>(true)) {
        if (!clips->HasClip(kIdleClip)) continue;
        clips->Play(kIdleClip);
        m_animation = clips;
        clips->animateWhenNotVisible = true;
        break;
    }
}

void yurk_DrawPlayer::PlayOn(const std::string& effectName, plaf::GameObject* target) {
    EffectManager* pool = EffectManager::Instance();
    if (!pool || !target) return;
    plaf::Ref<yurk_DrawPlayer> self(this);
    pool->PlayEffect(effectName, target, true, {0, 0, 0}, {}, {1, 1, 1}, false, [self](plaf::GameObject& effect) {
        if (yurk_DrawPlayer* form = self.Get()) form->ShowInWindow(effect);
    });
}

void yurk_DrawPlayer::PlayerSpellAnim(uint32_t spellid) {
    plaf::Animation* clips = m_animation.Get();
    if (!clips || !GetGameObject()->ActiveInHierarchy()) return;
    const SpellPrototypeView* proto = SpellPrototypeLookup::Find(spellid);
    // proto is used again below without a check of its own, which relies on a null proto giving no
    // cast here.
    const Spell_Cast* cast = SpellPreviewText::PlayCastClip(*clips, proto, kIdleClip);
    if (!cast) return;
    plaf::GameObject* player = m_player.Get();
    if (const auto effect = SpellPreviewText::ReadCastEffect(cast->sfxGo)) {
        // A node name the model lacks falls back to the holder, so the effect still shows.
        plaf::GameObject* node = PlafHelper::Find(player, effect->node);
        PlayOn(effect->name, node ? node : player);
    }
    // The hide-effects setting holds back the missile effect only; the cast effect above plays
    // either way.
    if (!GameSetting::Instance().m_bHideSFX() && SpellPreviewText::PlaysMissileEffect(*cast, proto->SpellCastTypeBits()))
        PlayOn(cast->sfxMissile, player);
}

} // namespace CodeShare
