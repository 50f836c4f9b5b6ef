/*
 * Turns an offline shop record into a dressed, clickable stall. LoadFromShopData copies the
 * owner's data, makes sure the root exists, hands the equipment to the FashionComponet slot by
 * slot and starts the load. When the parts are in, the callback enters the idle state and shows
 * the stall. Later showing and hiding only switches layers, and a click message opens the buy
 * window with the values copied from the record.
 */
#include "presentation/shows/OfflinePlayerShopShow.h"

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "presentation/animation/AnimationComponent.h"
#include "presentation/appearance/FashionComponet.h"
#include "resources/SceneWalk.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/widgets/UICharacterData.h"
#include "world/OfflinePlayerShopData.h"

namespace {

using IMP = FashionComponet::ItemModelPart;

constexpr const char* kShownLayer = "PlayerLayer";
constexpr const char* kHiddenLayer = "UnActiveGUILayer";
// Both ends are included, so the loop sets fifteen slots; slot 0 is set separately before it.
constexpr int32_t kFirstDressedSlot = 1;
constexpr int32_t kLastDressedSlot = 15;

} // namespace

void OfflinePlayerShopShow::LoadFromShopData(const OfflinePlayerShopData& data) {
    UID = data.m_playerUID;
    shop->shopName = data.m_shopName;
    shop->Pos = data.m_pos;
    shop->OfflinePlayerName = data.m_playername;
    // Derived from the UID just stored; OnClick later passes this id to the buy window.
    objGUID = ObjGUID::GetGuidFromLowGuid4Player(UID);
    plaf::Transform& t = GetTransform();
    t.SetLocalPosition(data.m_pos);
    t.SetLocalEulerAngles(data.m_dir);
    EnsureRoot();
    FashionComponet* fashion = m_fashion.Get();
    // The identity and place are already updated at this point, but without the assembler nothing
    // is loaded.
    if (!fashion) return;
    const uint32_t career = data.m_career;
    fashion->SetFashionCls(career);
    // Slot 0 opens the pass (it resets the assembler's count of parts in place); the
    // record's equipment has nothing there.
    fashion->SetModlePart(IMP::None, uint64_t{0}, static_cast<int32_t>(career), 0);
    // A record may come without equipment. Each slot is then still written, with item id 0 and no
    // forge data, instead of being skipped on a reused stall.
    const UICharacterData* equipment = data.m_characterEquipment.get();
    for (int32_t slot = kFirstDressedSlot; slot <= kLastDressedSlot; ++slot) {
        const auto type = static_cast<ItemEquipAttachType>(slot);
        fashion->SetModlePart(slot, equipment ? equipment->GetEquipPartItemID(type) : 0, career, 0);
        fashion->SetPartForgeLv(slot, equipment ? equipment->GetEquipByAttachType(type) : nullptr, false);
    }
    plaf::Ref<OfflinePlayerShopShow> self(this);
    // Set before the load starts, so that a load finishing inside LoadModleParts would still find
    // it. The reference keeps a late call from reaching a destroyed stall.
    fashion->m_CallbackAll = [self] {
        if (OfflinePlayerShopShow* stall = self.Get()) stall->OnAllPartsLoaded();
    };
    fashion->LoadModleParts(m_animtionComp.Get());
}

void OfflinePlayerShopShow::EnsureRoot() {
    // The root, assembler and animation are made together, so the root's presence stands for all
    // three.
    if (m_root) return;
    plaf::GameObject* root = plaf::GameObject::Create("root", GetGameObject());
    plaf::Transform& t = root->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    m_root = root;
    FashionComponet* fashion = root->AddComponent<FashionComponet>();
    fashion->ConfigureComponent(nullptr);
    m_fashion = fashion;
    // Without a controller the animation binds to nothing but the model on its own object.
    m_animtionComp = root->AddComponent<presentation::AnimationComponent>();
}

void OfflinePlayerShopShow::OnAllPartsLoaded() {
    if (presentation::AnimationComponent* animation = m_animtionComp.Get()) {
        animation->ReInit();
        animation->SetActionState(presentation::AnimationComponent::ActionState::SafeArea, true);
        animation->EnterState(STATE_ID::ACTION_STATE_IDLE, "", false, 1.0f);
    }
    // Forced, because a reused stall may already count as visible. Without it the early return
    // would leave the newly loaded parts on whatever layer they arrived with.
    SetIsVisible(true, true);
}

void OfflinePlayerShopShow::SetIsVisible(bool isVisible, bool force) {
    // A new stall starts as not visible, so an unforced hide before the first show does nothing.
    if (isVisible == m_isVisible && !force) return;
    m_isVisible = isVisible;
    // Covers the objects present at the time of the call; parts that load later need another call.
    scenewalk::SetLayerRecursively(*GetGameObject(), plaf::LayerMask::NameToLayer(isVisible ? kShownLayer : kHiddenLayer));
    if (!isVisible) return;
    if (presentation::AnimationComponent* animation = m_animtionComp.Get()) animation->ReEnterCurState();
}

void OfflinePlayerShopShow::UnLoad() {
    // m_isVisible is not changed here.
    if (FashionComponet* fashion = m_fashion.Get()) fashion->DestoryAll();
}

void OfflinePlayerShopShow::OnClick() {
    CodeShare::PushMainForm(kBuyView, std::make_shared<CodeShare::FormParamter>(objGUID, shop->shopName));
}

void OfflinePlayerShopShow::OnMessage(std::string_view name, const std::any&) {
    if (name == "OnClick") OnClick();
}
