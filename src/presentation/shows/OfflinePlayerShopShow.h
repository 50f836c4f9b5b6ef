// The stall of a player who left a shop open while offline: a full player model dressed
// from the owner's recorded equipment, standing at the recorded place. The player shop
// manager makes, places, shows, hides and pools the stalls; a tap on a stall (the touch
// code's "OnClick") opens the shop's buy window. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Messages.h"
#include "platform/ObjectRef.h"
#include "world/ClientShow_OfflinePlayerShop.h"

class FashionComponet;
class OfflinePlayerShopData;
namespace plaf {
class GameObject;
}
namespace presentation {
class AnimationComponent;
}

class OfflinePlayerShopShow : public plaf::Component, public plaf::MessageReceiver {
public:
    static constexpr const char* kBuyView = "PlayerShopBuyView";

    // Places the stall and dresses its model from the record; the stall is shown once every
    // part has loaded. A reused stall keeps its root and components.
    void LoadFromShopData(const OfflinePlayerShopData& data);
    // The same request again changes nothing unless forced. Shown: the stall moves to
    // "PlayerLayer" and replays its animation state; hidden: to "UnActiveGUILayer".
    void SetIsVisible(bool isVisible, bool force);
    // Unloads the model; the root and its components stay for the next record.
    void UnLoad();
    // Opens the shop's buy window with the owner's id and the shop name.
    void OnClick();
    void OnMessage(std::string_view name, const std::any& arg) override;

    const std::string& shopName() const { return shop->shopName; }
    const std::string& OfflinePlayerName() const { return shop->OfflinePlayerName; }
    const plaf::Vector3& Pos() const { return shop->Pos; }

    plaf::Ref<plaf::GameObject> m_root;
    plaf::Ref<FashionComponet> m_fashion;
    plaf::Ref<presentation::AnimationComponent> m_animtionComp;
    bool m_isVisible = false;
    uint32_t UID = 0;
    ObjGUID objGUID;
    // The shop's name, its owner's name and where it stands, shared with the head plate.
    std::shared_ptr<ClientShow_OfflinePlayerShop> shop = std::make_shared<ClientShow_OfflinePlayerShop>();

private:
    // Makes the root with its assembler and animation the first time.
    void EnsureRoot();
    void OnAllPartsLoaded();
};
