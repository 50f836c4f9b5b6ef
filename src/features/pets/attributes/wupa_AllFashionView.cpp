/*
 * Previews outfits on the hero's own model by queueing parts on its FashionComponet with
 * SetWaitLoadPart and then starting them together with StartAllLoad. OnOpen clears the previewed
 * ids, calms the hero and takes over the camera; OnClose gives back what OnOpen took and drops the
 * load callbacks. Whether the preview rides is read back from the model's mount part, and the
 * button and camera follow that. Button messages arrive by name in ReceiveUiMessage, while red
 * points follow the shared m_CanActivateDatas map. The colour cells at the end draw their state
 * from their record's flags.
 */
#include "features/pets/attributes/wupa_AllFashionView.h"

#include "app/MPEventArgs.h"
#include "data/ObjectProperties.h"
#include "features/pets/attributes/WardrobeHooks.h"
#include "frontend/settings/GameSetting.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/appearance/FashionComponet.h"
#include "scene/camera/CameraController.h"
#include "ui/FormParamter.h"
#include "world/Hero.h"
#include "world/UnitIcon2DManager.h"

namespace {

using Part = FashionComponet::FashionPart;

constexpr float kWardrobeViewDistance = 6;

void ShowWardrobeObject(plaf::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

uint32_t WardrobeHeroCell(ObjectProperties::PLAYER_PROPERTIES cell) {
    return static_cast<uint32_t>(Hero::Instance().GetS32Value(static_cast<uint32_t>(cell)));
}

// A mount part id of 0 means no mount, and a missing assembly counts as not riding, so callers may
// pass null.
bool HeroModelRides(const FashionComponet* fashion) { return fashion && fashion->GetLoadId(Part::E_FP_Mount) != 0; }

} // namespace

void wupa_AllFashionView::Awake() {
    TableForm::Awake();
    // Page order: clothes, weapon, effect, (none), bubble, head.
    redPoints.clear();
    // A missing toggle yields an empty reference instead of being skipped, so the later pages keep
    // their index.
    const auto pointOf = [](const plaf::Ref<plaf::Toggle>& toggle) -> plaf::Ref<plaf::GameObject> {
        plaf::Toggle* t = toggle.Get();
        return t ? plaf::Ref<plaf::GameObject>(t->GetGameObject()->FindChild("redPoint")) : plaf::Ref<plaf::GameObject>();
    };
    for (const plaf::Ref<plaf::Toggle>* page : {&m_clothes, &m_weapon, &m_sfx}) redPoints.push_back(pointOf(*page));
    // This placeholder holds index 3. Without it bubble and head would land on 3 and 4 instead of
    // 4 and 5, and SetRedPoints would look them up under the wrong page key.
    redPoints.emplace_back();
    for (const plaf::Ref<plaf::Toggle>* page : {&m_bubble, &m_head}) redPoints.push_back(pointOf(*page));
}

void wupa_AllFashionView::OnFirstFrame() {
    TableForm::OnFirstFrame();
    if (AppGame* app = AppGame::Instance()) app->InitAdaptInfo(iphonexAdaptList);
}

void wupa_AllFashionView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (p) ParseItem(p->mArg1);
}

// An argument that is not a uint32_t leaves jumpItemId as it was.
void wupa_AllFashionView::ParseItem(const std::any& arg) {
    if (const auto* id = CodeShare::ArgAs<uint32_t>(arg)) jumpItemId = *id;
}

void wupa_AllFashionView::OnOpen() {
    TableForm::OnOpen();
    if (UnitIcon2DManager* plates = UnitIcon2DManager::Instance()) plates->ShowForm(false);
    WardrobeHooks& hooks = WardrobeHooks::Get();
    if (WardrobeHooks::HasController()) {
        RunHook(hooks.SetTouchRotateOnly);
        RunHook(hooks.EnterIdle);
        RunHook(hooks.StopAllAction);
    }
    // A weapon id of 0 means nothing is being tried on, which makes DrawModel fall back to the
    // weapon the hero displays.
    m_tempWeaponId = m_tempModeId = m_tempMountId = 0;
    m_tempModelColor = 0;
    m_isRideMount = HeroModelRides(WardrobeHooks::Fashion());
    if (CameraController* camera = CameraController::Instance) {
        camera->SetCameraToNearViewPos(kWardrobeViewDistance);
        camera->SetCullingWhenViewFashion();
    }
    FreshMountBtn(0);
    RunHook(hooks.PauseBubbles);
    // The callback holds a bare pointer to this window and is registered under it, so OnClose has
    // to remove it with the same key.
    if (AppGame* app = AppGame::Instance(); app && app->mIsIphoneX) app->AddAdaptIphoneXFunc(this, [this] { AdaptIphoneX(); });
    SetRedPoints();
}

void wupa_AllFashionView::OnClose() {
    TableForm::OnClose();
    if (CameraController* camera = CameraController::Instance) {
        // The view to return to depends on the saved camera setting, not on where the camera stood
        // when the window opened.
        if (GameSetting::Instance().m_bIs3DCamera_save) camera->ResetCameraTo3DInitPos(true);
        else camera->ResetCameraToInitPos(true);
        camera->ResetCullingAfterViewFashion();
    }
    if (UnitIcon2DManager* plates = UnitIcon2DManager::Instance()) plates->ShowForm(true);
    WardrobeHooks& hooks = WardrobeHooks::Get();
    if (WardrobeHooks::HasController()) {
        RunHook(hooks.ResetTouchPos);
        RunHook(hooks.ResetAppearce);
    }
    RunHook(hooks.ResumeBubbles);
    if (AppGame* app = AppGame::Instance(); app && app->mIsIphoneX) app->RemoveAdaptIphoneXFunc(this);
    // The callbacks sit on the hero's assembly, not on this window, so left in place they would
    // still fire for loads that finish after closing.
    if (FashionComponet* fashion = WardrobeHooks::Fashion()) {
        fashion->m_loadcomplete = nullptr;
        fashion->m_loadfail = nullptr;
    }
}

// Queues body, colour, mount and weapon first and starts one load for all of them. The mount is
// queued only while the preview rides, so redrawing a hero on foot does not put it on a mount.
void wupa_AllFashionView::DrawModel() {
    if (!WardrobeHooks::HasController()) return;
    WardrobeHooks& hooks = WardrobeHooks::Get();
    RunHook(hooks.EnterIdle);
    FashionComponet* fashion = WardrobeHooks::Fashion();
    if (fashion) {
        fashion->SetWaitLoadPart(Part::E_FP_Body, m_tempModeId, 0, nullptr);
        fashion->SetWaitLoadPart(Part::E_FP_BodyColor, static_cast<uint32_t>(m_tempModelColor), 0, nullptr);
        if (m_isRideMount) fashion->SetWaitLoadPart(Part::E_FP_Mount, m_tempMountId, 0, nullptr);
        // With m_tempWeaponId 0 the hero's displayed weapon is queued; after DrawWeapon(500) it is
        // 500, so changing the body keeps the weapon being tried on.
        const uint32_t weapon = m_tempWeaponId != 0 ? m_tempWeaponId : WardrobeHeroCell(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_DISP_WEAPON);
        fashion->SetWaitLoadPart(Part::E_FP_Weapon, weapon, 0, nullptr);
    }
    RunHook(hooks.ResetWeaponEffect, false);
    if (!fashion) return;
    fashion->StartAllLoad();
    // The load may finish later, so the callback keeps a reference and tests it before calling
    // into the window.
    fashion->m_loadcomplete = [self = plaf::Ref<wupa_AllFashionView>(this)] {
        if (self) self->NotSetlblmodel();
    };
    fashion->m_loadfail = [self = plaf::Ref<wupa_AllFashionView>(this)] {
        if (self) self->Setlblmodel();
    };
}

// Needs the hero's animation as well as the controller. The id is stored before the assembly is
// checked, so a later DrawModel uses it even if nothing could be loaded now.
void wupa_AllFashionView::DrawWeapon(uint32_t weaponId) {
    if (!WardrobeHooks::HasController() || !AskHook<bool>(WardrobeHooks::Get().HeroHasAnimation, false)) return;
    m_tempWeaponId = weaponId;
    FashionComponet* fashion = WardrobeHooks::Fashion();
    if (!fashion) return;
    fashion->SetWaitLoadPart(Part::E_FP_Weapon, weaponId, 0, nullptr);
    // The effect level comes from the hero's own cell, but it is queued together with the
    // previewed weapon's id, not that of the weapon worn.
    fashion->SetWaitLoadPart(Part::E_FP_WeaponEffect, WardrobeHeroCell(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_DISP_WEAPON_EFFECT_LEVEL),
                             static_cast<int32_t>(weaponId), nullptr);
    fashion->StartAllLoad();
}

// The effect id is not remembered, and DrawModel does not queue this part.
void wupa_AllFashionView::DrawSfx(uint32_t effectId) {
    if (!WardrobeHooks::HasController() || !AskHook<bool>(WardrobeHooks::Get().HeroHasAnimation, false)) return;
    FashionComponet* fashion = WardrobeHooks::Fashion();
    if (!fashion) return;
    fashion->SetWaitLoadPart(Part::E_FP_Sfx, effectId, 0, nullptr);
    fashion->StartAllLoad();
}

// Decides by what the model carries, not by m_isRideMount. Queueing mount id 0 takes the mount
// off; otherwise m_tempMountId is put on.
void wupa_AllFashionView::OnClickRideMount() {
    FashionComponet* fashion = WardrobeHooks::Fashion();
    if (HeroModelRides(fashion)) {
        fashion->SetWaitLoadPart(Part::E_FP_Mount, 0, 0, nullptr);
        fashion->StartAllLoad();
        m_isRideMount = false;
        FreshMountBtn(0);
        return;
    }
    if (fashion) {
        fashion->SetWaitLoadPart(Part::E_FP_Mount, m_tempMountId, 0, nullptr);
        fashion->StartAllLoad();
    }
    FreshMountBtn(m_tempMountId);
}

// The id only picks the sprite: 0 shows m_sprRideMount, any other id shows m_sprRideMountDown. The
// riding flag passed to the camera is read from the model instead. Without m_sprRideMount the call
// ends early and the camera is not told either.
void wupa_AllFashionView::FreshMountBtn(uint32_t mountId) {
    if (!m_sprRideMount) return;
    plaf::SetActive(m_sprRideMount, mountId == 0);
    plaf::SetActive(m_sprRideMountDown, mountId != 0);
    m_isRideMount = HeroModelRides(WardrobeHooks::Fashion());
    if (CameraController* camera = CameraController::Instance) camera->OnRideMountChange(m_isRideMount);
}

// A page's point lights when the map has its key, even if the list under it is empty. The empty
// reference at index 3 is skipped by the null check in ShowWardrobeObject.
void wupa_AllFashionView::SetRedPoints() {
    for (size_t page = 0; page < redPoints.size(); ++page)
        ShowWardrobeObject(redPoints[page].Get(), m_CanActivateDatas.count(static_cast<uint32_t>(page)) != 0);
}

void wupa_AllFashionView::ShowChatPreview(bool shown) { ShowWardrobeObject(m_gbChatPreview.Get(), shown); }

void wupa_AllFashionView::AdaptIphoneX() {
    if (AppGame* app = AppGame::Instance()) app->AdaptIphoneX(iphonexAdaptList, plaf::DeviceInfo::Current().orientation);
}

void wupa_AllFashionView::OnClickClose() { SafeClose(); }

void wupa_AllFashionView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // Updates are ignored while the window is hidden; OnOpen calls SetRedPoints itself, so nothing
    // is missed.
    if (args.Type == MPETypes::RED_DOT_UPDATE && GetGameObject()->ActiveInHierarchy()) SetRedPoints();
}

// Names must match a table entry exactly. An unknown name returns false, which reports the message
// as not handled.
bool wupa_AllFashionView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Handler = void (wupa_AllFashionView::*)();
    static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"OnClickRideMount", &wupa_AllFashionView::OnClickRideMount},   {"OnClickClose", &wupa_AllFashionView::OnClickClose},
        {"OnClickShowFashion", &wupa_AllFashionView::OnClickShowFashion}, {"OnClickShowWeapon", &wupa_AllFashionView::OnClickShowWeapon},
        {"OnClickShowSfx", &wupa_AllFashionView::OnClickShowSfx},       {"OnClickShowBubble", &wupa_AllFashionView::OnClickShowBubble},
        {"OnClickShowHead", &wupa_AllFashionView::OnClickShowHead},
    };
    for (const auto& [name, handler] : kHandlers)
        if (name == message) {
            (this->*handler)();
            return true;
        }
    return false;
}

// Without a colour record the cell keeps its previous look.
void wupa_FashionColorItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<wupa_FashionColorItemData>();
    if (!m_Item) return;
    if (plaf::Sprite* tex = m_sprTex.Get()) tex->color = m_Item->m_Color;
    ShowWardrobeObject(m_goLock.Get(), m_Item->m_bLocked);
    ShowWardrobeObject(m_goEquip.Get(), m_Item->m_bEquip);
}

// The look mark means a colour is being tried on, so selecting the colour already worn does not
// show it.
void wupa_FashionColorItemSlot::OnSelected() {
    UIItemSlot::OnSelected();
    ShowWardrobeObject(m_goLook.Get(), m_Item && !m_Item->m_bEquip);
}

void wupa_FashionColorItemSlot::UnSelected() {
    UIItemSlot::UnSelected();
    ShowWardrobeObject(m_goLook.Get(), false);
}
