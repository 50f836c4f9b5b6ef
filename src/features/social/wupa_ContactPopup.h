// The menu of actions on another player "qir_ContactPopup" (kind 606), opened with (the
// player's ObjGUID, the player's SocialCharacterInfo or nothing). Of its actions this holds the
// one that shows the player's information: for a player the client holds in its world, the
// player's equipment is asked for (632) and "qir_OtherPlayerAttributeForm" opens with the
// player and the equipment; for any other the floating prompt UI text 1134. The menu stays open.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "app/ObjGUID.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"

class Item;
class NetBuffer;
class Player;

class wupa_ContactPopup : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    using EquipMap = std::map<uint32_t, std::shared_ptr<Item>>;

    ObjGUID mTargetGuid;
    std::optional<SocialCharacterInfo> m_socialInfo;
    EquipMap Dic_PlayerEquip;  // the target's equipment from the last information query

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_PLAYER_DETAIL; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnCheckInfo();
    // Sends 632 for the player; the callback gets the equipment of a reply that reads whole.
    void SendPlayerEquipList(const Player& player, std::function<void(EquipMap)> callback);
    // The 632 reply: the unused u16, then slot and item record pairs to the end of the body.
    // A record cut short throws; entries without an item prototype are left out.
    static EquipMap ReadEquipReply(NetBuffer& reply);
};
