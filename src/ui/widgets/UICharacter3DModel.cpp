/*
 * Builds a holder object with its assembly and animation components on enable, feeds the assembly
 * the class and equipment, and finishes the view when the assembly calls back.
 * SetCharacterModelData stores its data and runs ResetModel, which ends in a load request;
 * m_CallbackAll leads to OnLoadComplete, which sets the pose and lets ResetModelObj handle layer,
 * render queue and scale. The view has to be enabled first, because without an assembly ResetModel
 * does nothing, and enabling does not request a model by itself. The stored data also serves
 * ReloadEffectEquip events, which rebuild the bound hero's parts.
 */
#include "ui/widgets/UICharacter3DModel.h"

#include <algorithm>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "resources/SetRenderQueue.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/PresentationPort.h"
#include "ui/widgets/ModelViewSupport.h"
#include "ui/widgets/PanelWithMouse.h"

namespace {
// The holder's scale until ResetModelObj computes one, and the number given to DisplaySize along
// with the widget.
constexpr float kHolderScale = 310;

// Every component below `root`, inactive ones included, that is an effect holder.
void ScaleEffects(plaf::GameObject& root, float scale) {
    for (size_t i = 0; i < root.ComponentCount(); ++i) {
        plaf::Component* c = root.ComponentAt(i);
        auto* proxy = dynamic_cast<UiEffectProxy*>(c);
        if (!proxy || !c->IsAlive()) continue;
        if (proxy->IsLoadFinish()) {
            // The object is off while the scale changes, so its components go through a disable
            // and an enable around the change.
            root.SetActive(false);
            proxy->SetScale(scale);
            root.SetActive(true);
        } else {
            // An effect that is still loading only has the scale recorded with it; its object is
            // not toggled.
            proxy->SetWaitScale(scale);
        }
    }
    for (size_t i = 0; i < root.ChildCount(); ++i) ScaleEffects(*root.Child(i), scale);
}
} // namespace

void UICharacter3DModel::OnEnabled() {
    // Enabling repeats but the render-queue keeper is looked up once; the holder and the
    // components below are made anew on each enable.
    if (!mAwake) {
        mAwake = true;
        m_SetRenderQueue = ModelViews::FindOrAddRenderQueue(*GetGameObject(), m_backTarget.Get());
    }
    // The new holder has not been turned yet, so the next load report must turn it.
    m_FirstTime = true;
    if (MPEventManager* bus = MPEventManager::Instance()) {
        // Registered under `this`, the same key OnDisabled uses to remove it. The weak reference
        // makes a call that outlives the view do nothing.
        bus->AddEventHandlerOfObj(this, [self = plaf::Ref<UICharacter3DModel>(this)](const MPEventArgs& args) {
            if (UICharacter3DModel* view = self.Get()) view->OnEventHandler(args);
        });
    }
    plaf::GameObject* holder = plaf::GameObject::Create("GameObject", GetGameObject());
    holder->SetLayer(GetGameObject()->Layer());
    holder->GetTransform().SetLocalScale({kHolderScale, kHolderScale, kHolderScale});
    m_fashionObj = holder;
    auto& port = PresentationPort::Get();
    m_FashionComponet = AskHook(port.AddFashionComponet, static_cast<UiFashionComponet*>(nullptr), *holder);
    if (UiFashionComponet* fashion = m_FashionComponet.Get()) {
        fashion->ConfigureComponent(nullptr);
        fashion->m_ShowInUI = true;
        fashion->m_CallbackAll = [self = plaf::Ref<UICharacter3DModel>(this)] {
            if (UICharacter3DModel* view = self.Get()) view->OnLoadComplete();
        };
    }
    m_AnimationComponent = AskHook(port.AddAnimationComponent, static_cast<UiAnimationComponent*>(nullptr), *holder);
    ModelViews::EnsureRotator(*GetGameObject(), m_PanelWithMouse);
}

void UICharacter3DModel::OnDisabled() {
    if (m_FashionComponet) ClearModel();
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
}

void UICharacter3DModel::OnDestroyed() {
    if (UiFashionComponet* fashion = m_FashionComponet.Get()) plaf::GameObject::Destroy(fashion);
}

// The assembly drops its parts first, while the holder they were built in still exists. Nulling
// the references makes ResetModel and a late OnLoadComplete return early until the next enable
// makes new objects.
void UICharacter3DModel::ClearModel() {
    if (UiFashionComponet* fashion = m_FashionComponet.Get()) fashion->DestoryAll();
    if (plaf::GameObject* holder = m_fashionObj.Get()) plaf::GameObject::Destroy(holder);
    if (PanelWithMouse* rotator = m_PanelWithMouse.Get()) plaf::GameObject::Destroy(rotator);
    if (UiAnimationComponent* animation = m_AnimationComponent.Get()) plaf::GameObject::Destroy(animation);
    m_fashionObj = nullptr;
    m_FashionComponet = nullptr;
    m_PanelWithMouse = nullptr;
    m_AnimationComponent = nullptr;
}

// Null data is stored too, but ResetModel then returns at once and the model already shown stays.
void UICharacter3DModel::SetCharacterModelData(std::shared_ptr<UICharacterData> data, uint32_t transferNum) {
    mUICharacterData = std::move(data);
    ipcTransferNum = transferNum;
    ResetModel();
}

void UICharacter3DModel::ResetModel() {
    UiFashionComponet* fashion = m_FashionComponet.Get();
    const UICharacterData* data = mUICharacterData.get();
    if (!fashion || !data) return;
    fashion->SetFashionCls(data->cls);
    // Empty entries are sent as well, so a part taken off since the last request is overwritten:
    // with entry 3 empty the assembly gets item id 0 and a null item for part 3.
    for (int32_t t = 0; t < static_cast<int32_t>(UICharacterData::kEquipCount); ++t) {
        const auto type = static_cast<ItemEquipAttachType>(t);
        fashion->SetModlePart(t, data->GetEquipPartItemID(type), data->cls, ipcTransferNum);
        fashion->SetPartForgeLv(t, data->GetEquipByAttachType(type), false);
    }
    fashion->LoadModleParts(m_AnimationComponent.Get());
}

// Runs for each report of the assembly, so apart from the first turn its steps must bear
// repeating. A report that arrives after ClearModel finds no holder and is dropped.
void UICharacter3DModel::OnLoadComplete() {
    plaf::GameObject* holder = m_fashionObj.Get();
    if (!holder) return;
    if (m_FirstTime) {
        holder->GetTransform().SetLocalRotation(plaf::Euler(0, 180, 0));  // looking along -forward
        m_FirstTime = false;
    }
    if (PanelWithMouse* rotator = ModelViews::EnsureRotator(*GetGameObject(), m_PanelWithMouse)) rotator->target = holder;
    // When the hook supplied no animation component, one on the view's own object is used.
    if (!m_AnimationComponent) m_AnimationComponent = GetGameObject()->GetComponent<UiAnimationComponent>();
    if (UiAnimationComponent* animation = m_AnimationComponent.Get()) {
        animation->ReInit();
        animation->EnterState(UiAnimationComponent::ACTION_STATE_IDLE, "", false, 1);
    }
    ResetModelObj();
    if (m_bPlayEnterAnim) OnPlayPlayerAnim(true);
    if (m_mouseAnglesCallback) m_mouseAnglesCallback();
    if (m_animationCallback) m_animationCallback();
    // Set on the view, not on the holder, so it adds to the half turn above and leaves the
    // holder's own rotation, the drag target's, alone.
    GetTransform().SetLocalEulerAngles(modelRotation);
}

// Scales the holder so that the model's height fills the display size.
void UICharacter3DModel::ResetModelObj() {
    plaf::GameObject* holder = m_fashionObj.Get();
    if (!holder) return;
    ModelViews::RefreshRenderQueue(m_SetRenderQueue.Get());
    const float size = ModelViews::DisplaySize(m_Widget.Get(), kHolderScale);
    ModelViews::PutOnGuiLayer(*holder);
    if (const auto* capsule = holder->GetComponent<plaf::CapsuleCollider>()) {
        // A capsule is never shorter than its two caps, hence 2 * radius; the floor of 0.01 keeps
        // the division finite. Height 2 and radius 0.5 at size 310 give a scale of 155.
        const float height = std::max(0.01f, std::max(capsule->height, 2 * capsule->radius));
        holder->GetTransform().SetLocalScale(plaf::Vector3{1, 1, 1} * (size / height));
        return;
    }
    // Without a capsule the template's height stands in: size 310 and height 1 give 310.
    holder->GetTransform().SetLocalScale(plaf::Vector3{1, 1, 1} * (size / m_DisplayModelHeight));
    // Read after the new local scale is set, so effects get the final world scale, parents
    // included.
    ScaleEffects(*holder, holder->GetTransform().LossyScale().x);
}

void UICharacter3DModel::IsHero(bool value) {
    if (value == m_bIsHero) return;
    m_bIsHero = value;
    if (UiFashionComponet* fashion = m_FashionComponet.Get())
        fashion->SetPlayerController(value ? AskHook(HeroPort::Get().Controller, static_cast<LocatableController*>(nullptr))
                                           : nullptr);
    ResetFashion();
}

// Rebuilds only when the event names the player whose controller is bound. A guid of 0 counts as
// no player, so it cannot match an event whose UID is 0.
void UICharacter3DModel::OnEventHandler(const MPEventArgs& args) {
    if (args.Type != MPETypes::ReloadEffectEquip) return;
    UiFashionComponet* fashion = m_FashionComponet.Get();
    LocatableController* controller = fashion ? fashion->playerController() : nullptr;
    if (!controller) return;
    const ObjGUID guid = AskHook(HeroPort::Get().PlayerGuidOf, ObjGUID(), *controller);
    if (guid.value != 0 && guid == ObjGUID(args.UID)) ResetModel();
}
