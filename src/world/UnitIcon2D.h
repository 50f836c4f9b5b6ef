// One head plate: a component on a copy of the plate template that UnitIcon2DManager
// creates, binds to a world object's controller or to an offline player shop, places every
// frame and releases. The plate decides what it shows: of its five parts (player, creature,
// other, offline shop, camp rank mark) a redraw hides all and fills the one that fits the
// object. It follows the object's property changes (subscribed by Reset) and, from its
// enabling to the next RemoveAllEvents, the events about names, guilds, teams, VIP state,
// shop names and slaughter values. Parts are hidden by scale (SetElementActive), not by
// deactivation, except where a mark is switched off. Main thread only.
//
// UnitIcon2D.cpp: binding, redraw, property changes and events; UnitIcon2DPlayer.cpp: the
// player part and camp mark; UnitIcon2DOther.cpp: creatures, pets, spirits, static objects,
// dropped items and offline shops.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "world/PlateAttrSubscription.h"

class GlobalValue;
class LocatableController;
class MPEventArgs;
class Player;
struct ClientShow_OfflinePlayerShop;
namespace plaf {
class GameObject;
class Label;
class Slider;
class Sprite;
class Table;
} // namespace plaf

class UnitIcon2D : public plaf::Component {
public:
    // --- fields (the widget references come from the plate template) ---
    plaf::Ref<LocatableController> locatableController;
    std::shared_ptr<ClientShow_OfflinePlayerShop> m_offlineShop;
    plaf::Ref<plaf::GameObject> OfflinePlayerShop;
    plaf::Ref<plaf::Label> offlineShopName;
    plaf::Ref<plaf::Label> offlineplayerName;
    plaf::Ref<plaf::Sprite> offlineTopbg;
    plaf::Ref<plaf::Slider> m_CreatureGO;  // root of the creature part; value = health fraction
    plaf::Ref<plaf::Label> m_monsterName;
    plaf::Ref<plaf::Label> m_monsterLevel;
    plaf::Ref<plaf::Label> m_monsterLblHp;
    plaf::Ref<plaf::Sprite> m_monsterElement;
    plaf::Ref<plaf::Label> m_monsterTitle;
    plaf::Ref<plaf::Sprite> m_monsterHp;
    plaf::Ref<plaf::GameObject> m_PlayerGO;
    plaf::Ref<plaf::GameObject> m_normalObj;
    plaf::Ref<plaf::GameObject> nameobj;  // kept; unused
    plaf::Ref<plaf::Label> m_lblName;
    plaf::Ref<plaf::Slider> hpExt;  // a team mate's health
    plaf::Ref<plaf::Sprite> m_Camp;
    plaf::Ref<plaf::Sprite> m_Amulet;
    plaf::Ref<plaf::GameObject> m_objTitle;
    plaf::Ref<plaf::GameObject> m_objGang;  // kept; unused
    plaf::Ref<plaf::Label> m_gangLbl;
    plaf::Ref<plaf::GameObject> m_teamLeaderFlag;
    ObjGUID m_teamMember;
    plaf::Ref<plaf::GameObject> m_playerShopTip;
    plaf::Ref<plaf::Label> m_playerName;
    plaf::Ref<plaf::Label> m_shopName;
    plaf::Ref<plaf::Sprite> shopBg;
    plaf::Ref<plaf::GameObject> m_OtherGO;
    plaf::Ref<plaf::Slider> otherHp;
    plaf::Ref<plaf::Label> m_OtherName;
    plaf::Ref<plaf::Sprite> m_TextBg;
    plaf::Ref<plaf::Label> m_OtherTitle;
    plaf::Ref<plaf::Label> m_OtherDes;
    plaf::Ref<plaf::GameObject> m_QuestTip;  // the effect loader; kept, unused
    plaf::Ref<plaf::Table> m_OtherTable;
    int64_t m_redValue = 0;
    ObjGUID m_guid;
    bool m_getHeroRedEvent = false;
    bool m_bRepositionNow = false;
    float pNameOffset = 0;  // extra height over the head, added by the placement
    const GlobalValue* CampscoreRank = nullptr;
    std::string icon_name;

    LocatableController* MyLocatableController() const { return locatableController.Get(); }
    void MyLocatableController(LocatableController* controller);

    // Full refresh: with a bound controller, reads CampscoreRank (global value 66), drops
    // the subscriptions and subscribes AttrChange to the object's property changes; then
    // ResetInternal.
    void Reset();
    // The redraw by kind of object.
    void ResetInternal();
    // Unsubscribes from the event bus and the object's property changes and blanks the
    // name, guild, creature and other-part labels.
    void RemoveAllEvents();
    // A changed cell of the object (64-bit cells as 1000 + index).
    void AttrChange(uint32_t attrId);
    void OnCreatueAttrChanged(uint32_t attrId);
    void OnTeammateAttrChanged(uint32_t attrId);
    void OnMPEventHandler(const MPEventArgs& args);

    // --- the player part (UnitIcon2DPlayer.cpp) ---
    void ResetPlayerInfo();
    void ResetPlayerHPInfo();
    void IsPvpRedNamePhaseValue(const Player& player);
    void ShowTitleAndGangName();
    void SetCampIcon();
    void SetCamp(uint32_t campRankNum);

    // --- the other kinds (UnitIcon2DOther.cpp) ---
    void ResetCreatureInfo();
    void ShowHpValue();
    void ResetPetInfo();
    void ResetSpiritInfo();
    void ResetStaticObjInfo();
    void ResetOfflineShopInfo();

    // Shows (scale 1, activating it when inactive) or hides (scale 0, still active) a part.
    void SetElementActive(plaf::GameObject* go, bool isActive);
    // Clears m_bRepositionNow once the player part is active at a scale other than 0.
    void RePos();

protected:
    void OnEnabled() override;
    void OnDisabled() override { RemoveAllEvents(); }
    void OnDestroyed() override { RemoveAllEvents(); }
    void OnFrame() override {
        if (m_bRepositionNow) RePos();
    }

private:
    // The object's data-object type (bits 32 to 47 of its Guid); 0 without one.
    uint16_t ObjectTypeOf() const;
    // Whether the bound object is the local player.
    bool IsLocalPlayer() const;
    // m_TextBg's width to the other name's width + 24.
    void FitTextBg();

    PlateAttrSubscription mAttrSubscription;
};
