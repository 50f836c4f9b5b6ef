// The menu of actions on one player, "qir_ContactPopup" (kind 606), opened with (the player's
// ObjGUID, the player's SocialCharacterInfo or nothing): chat, his equipment, the friend, foe
// and black lists, the team, the guild invitation, trade, his shop and the duel field. It
// shows his career icon, name, level, id and guild, and 19 action slots whose visibility
// follows the relation between the hero and him, laid out by a grid whose height the
// background follows. The content waits for the friend list, asked at each redraw.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "platform/ObjectRef.h"
#include "platform/Math.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"

class Item;
class MessageBox;
class NetBuffer;
class Player;
namespace plaf {
class Grid;
class Label;
class Sprite;
}

class wupa_ContactPopup : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    using EquipMap = std::map<uint32_t, std::shared_ptr<Item>>;
    static constexpr size_t kSlotCount = 19;
    static constexpr float kNearbyDistance = 5.0f;

    // The slots by index (their labels are UI texts 1150 + index).
    enum Slot : size_t {
        kChat = 0, kGetInfo, kAddFriend, kInviteTeam, kBattle, kInviteGuild, kFollow, kDeleteFriend, kRevenge,
        kDeleteFoe, kAddIgnore, kRemoveIgnore, kKick, kChangeLeader, kTrade, kLeaveTeam, kJoinTeam, kShop, kDuel
    };

    plaf::Ref<plaf::Sprite> mAvatar, m_sectIcon;
    plaf::Ref<plaf::Label> mName, mLevel, mgang, mID;
    plaf::Ref<plaf::Grid> mGrid;
    plaf::Ref<plaf::Sprite> mBG;
    std::vector<plaf::Ref<plaf::GameObject>> Btns;  // the template gives all 19
    uint32_t roleTradeLimitLv = 0;
    uint32_t maxTradeDistance = 0;
    ObjGUID mTargetGuid;
    std::optional<SocialCharacterInfo> m_socialInfo;
    EquipMap Dic_PlayerEquip;  // the target's equipment from the last information query

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_PLAYER_DETAIL; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The friend record of the target replaces the passed one; the content is filled from the
    // record, or the no-record texts shown.
    void SetData();

    void SendMsg();
    void OnCheckInfo();
    void AddFriend();
    void InviteTeam();
    void Solo();
    void SoloConfirm(MessageBox* box);
    void OnclickInviteFamily();
    void OnClickFollowTeamMember();
    void DelFriend();
    void DelFoe();
    void Ignore();
    void DelIgnore();
    void OnClickKickFromTeam();
    void OnClickChangeTeamLeader();
    void OnClickTradeQuest();
    void OnClickLeaveFromTeam();
    void OnclickJionTeam();
    void OnClickPlayerShop();
    void OnClickPlayerDuel();
    void OnClick();  // the background: close
    void ApplyTeam() {}
    void OnClickInviteGang() {}
    void ShowPersonalInfo();

    // Sends 632 for the player; `callback` gets the equipment of a reply that reads whole,
    // `onCut` the records before the cut of one that does not.
    void SendPlayerEquipList(const Player& player, std::function<void(EquipMap)> callback,
                             std::function<void(EquipMap)> onCut = nullptr);
    // The 632 reply into `items`: the unused u16, then slot and item record pairs to the end of
    // the body; entries without an item prototype are left out. A record cut short is logged
    // and gives false, the records before it kept.
    static bool ReadEquipReply(NetBuffer& reply, EquipMap& items);
    // The hero controller's real position lies within 5.0 of `position`.
    static bool ISPlayerInNearby(const plaf::Vector3& position);

protected:
    void Awake() override;
    // Asks for the ignore list and the friend list; the content follows the friend list.
    void OnReset() override;

private:
    void FillContent(const SocialCharacterInfo& record);
    void ShowSlots(const SocialCharacterInfo& record);
    void FitBackground();
    // The duel checks shared by the duel field and the battle: nearby, the target duelling,
    // the hero duelling; false after the bubble.
    bool DuelChecksPass(const Player& target);
    void CloseMenu();
};
