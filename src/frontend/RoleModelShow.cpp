/*
 * Builds and shows a character's model in steps that span a load. ReLoad hides the mesh, hands the
 * appearance items to the assembly and starts the load; the assembly's callback then runs
 * OnLoadComplete, which shows the mesh, starts the idle state and adds the suit effect. The suit
 * and selection effects are held by handles, each with its own "none" value, and removed through
 * the presentation port.
 */
#include "frontend/RoleModelShow.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataIcons.h"
#include "data/DataRules.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ItemSideRows.h"
#include "frontend/FrontendHooks.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "ui/ports/PresentationPort.h"

namespace {

PresentationPort& Port() { return PresentationPort::Get(); }

void RemoveEffect(int64_t handle) { RunHook(Port().RemoveEffect, handle); }

} // namespace

RoleSelectorForm::RoleModelShow::RoleModelShow(plaf::GameObject& place) {
    // Reuses the child and its components when they exist, so a second show at the same place does
    // not stack up another holder. The transform is reset because a reused child may have been
    // moved.
    plaf::GameObject* holder = place.FindChild("Fashion");
    if (!holder) holder = plaf::GameObject::Create("Fashion", &place);
    m_trans = plaf::Ref<plaf::GameObject>(holder);
    plaf::Transform& t = holder->GetTransform();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(plaf::Quaternion{});
    UiAnimationComponent* animation = holder->GetComponent<UiAnimationComponent>();
    // Without the hook this stays null, and the later methods test for that before using the
    // animation or the assembly.
    if (!animation) animation = AskHook(Port().AddAnimationComponent, static_cast<UiAnimationComponent*>(nullptr), *holder);
    m_animation = plaf::Ref<UiAnimationComponent>(animation);
    UiFashionComponet* fashion = holder->GetComponent<UiFashionComponet>();
    if (!fashion) fashion = AskHook(Port().AddFashionComponet, static_cast<UiFashionComponet*>(nullptr), *holder);
    m_fashion = plaf::Ref<UiFashionComponet>(fashion);
    if (fashion) {
        fashion->ConfigureComponent(nullptr);
        // The lambda holds `this`, so the weak pointer is tested before any member is touched.
        fashion->m_CallbackAll = [this, alive = std::weak_ptr<bool>(mAlive)] {
            if (alive.lock()) OnLoadComplete();
        };
    }
}

RoleSelectorForm::RoleModelShow::~RoleModelShow() {
    // The assembly sits on the holder object and can outlive this show, so its callback is taken
    // away here.
    if (UiFashionComponet* fashion = m_fashion.Get()) fashion->m_CallbackAll = nullptr;
    UnloadSuitSFX();
}

void RoleSelectorForm::RoleModelShow::ShowMesh(bool show) {
    UiFashionComponet* fashion = m_fashion.Get();
    plaf::GameObject* mesh = fashion ? fashion->MeshParent() : nullptr;
    // Hides by scaling to zero, which leaves the object and its components active.
    if (mesh) mesh->GetTransform().SetLocalScale(show ? plaf::Vector3{1, 1, 1} : plaf::Vector3{0, 0, 0});
}

void RoleSelectorForm::RoleModelShow::ReLoad(const GC_CharacterItem* character) {
    if (!character || character->IsEmptyPlace()) {
        Clear();
        return;
    }
    const InstPlayerPreviewInfo& record = character->BaseData();
    // Hidden until OnLoadComplete sets the scale back to 1, so a half-assembled model is not seen.
    ShowMesh(false);
    // A malformed appearance text leaves the places it could not read empty.
    data = std::make_unique<UICharacterData>(record.ipcCareer, record.ipcEffectItems);
    if (UiFashionComponet* fashion = m_fashion.Get()) {
        fashion->SetFashionCls(data->cls);
        // Goes through every equipment place, including those with no item, so that the parts of
        // the previous character are replaced as well.
        for (int32_t t = 0; t < static_cast<int32_t>(UICharacterData::kEquipCount); ++t) {
            const auto type = static_cast<ItemEquipAttachType>(t);
            fashion->SetModlePart(t, data->GetEquipPartItemID(type), data->cls, record.ipcTransferNum);
            fashion->SetPartForgeLv(t, data->GetEquipByAttachType(type), false);
        }
        fashion->LoadModleParts(m_animation.Get());
    }
    // True only when weapon, second weapon and wing are all missing. It is kept in a member
    // because OnLoadComplete has to set it again after ReInit.
    m_characterState = !data->GetEquipByAttachType(ItemEquipAttachType::Weapon) &&
                       !data->GetEquipByAttachType(ItemEquipAttachType::WeaponR) &&
                       !data->GetEquipByAttachType(ItemEquipAttachType::Wing);
    if (UiAnimationComponent* animation = m_animation.Get()) {
        const HeroCreateInfo* row = DBMgr::Instance().tblHeroCreateInfo->GetEntry(data->cls);
        // A career without a row in the creation table gets gender 0.
        animation->SetCareerAndGender(data->cls, row ? row->Gender : 0);
        animation->SetSafeArea(m_characterState);
    }
}

void RoleSelectorForm::RoleModelShow::OnLoadComplete() {
    UiFashionComponet* fashion = m_fashion.Get();
    if (!fashion) return;
    fashion->SetShadowShow(false);
    if (plaf::GameObject* mesh = fashion->MeshParent()) {
        mesh->GetTransform().SetLocalScale({1, 1, 1});
        // Layer and rotation are set here and not in the constructor, because they apply to the
        // mesh parent the assembly has after loading.
        mesh->SetLayer(plaf::LayerMask::NameToLayer("GUILayer"));
        mesh->GetTransform().SetLocalRotation(plaf::Quaternion{});
    }
    if (UiAnimationComponent* animation = m_animation.Get()) {
        animation->ReInit();
        animation->SetSafeArea(m_characterState);
        animation->EnterState(UiAnimationComponent::ACTION_STATE_IDLE, "", false, 1);
    }
    LoadSuitSFX();
}

void RoleSelectorForm::RoleModelShow::LoadSuitSFX() {
    // The old effect goes first, so a character without a suit, or with no path for its effect,
    // ends up with none.
    UnloadSuitSFX();
    if (!data) return;
    auto best = AskHook(FrontendHooks::Get().GetBestForgeSuit, std::optional<FrontendHooks::ForgeSuit>(), data->m_equipList);
    if (!best || !best->suit) return;
    const size_t index = DataRules::SuitEffectIndex(best->suit->StrengLevel, best->level);
    // A suit may have fewer effects than the computed index asks for: with 2 effects, index 2
    // already shows nothing.
    if (index >= best->suit->effects.size()) return;
    const std::string path = DataIcons::GetResourceDBPath(best->suit->effects[index]).value_or("");
    plaf::GameObject* model = m_trans.Get();
    if (path.empty() || !model) return;
    m_suitSfxHandle = AskHook(Port().PlayEffect, int64_t{-1}, path, model, true, plaf::Vector3{}, plaf::Quaternion{},
                              plaf::Vector3{1, 1, 1}, false);
}

void RoleSelectorForm::RoleModelShow::UnloadSuitSFX() {
    if (m_suitSfxHandle != -1) RemoveEffect(m_suitSfxHandle);
    m_suitSfxHandle = -1;
}

void RoleSelectorForm::RoleModelShow::OnSelect() {
    // A second effect would overwrite the handle of the first, which could then no longer be
    // removed.
    if (IsSelected) return;
    IsSelected = true;
    plaf::GameObject* model = m_trans.Get();
    if (!model) return;
    const float s = kSelectSfxScale;
    m_sfxHandler = AskHook(Port().PlayEffect, int64_t{-1}, std::string(kSelectSfx), nullptr, false,
                           model->GetTransform().Position(), model->GetTransform().Rotation(), plaf::Vector3{s, s, s},
                           false);
}

void RoleSelectorForm::RoleModelShow::RemoveSelectSfx() {
    if (m_sfxHandler != kNoSfx) RemoveEffect(m_sfxHandler);
    // Forgetting the handle makes a repeated removal harmless, as when UnSelected is followed by
    // Clear.
    m_sfxHandler = kNoSfx;
}

void RoleSelectorForm::RoleModelShow::UnSelected() {
    IsSelected = false;
    RemoveSelectSfx();
}

// The holder and its components stay in place, ready for a later ReLoad.
void RoleSelectorForm::RoleModelShow::Clear() {
    ShowMesh(false);
    RemoveSelectSfx();
}
