// One player of the friends-and-chat view's contact lists: online state, level, treasure,
// intimacy, the unread marks, a panel of operations (friend, black list, team, mail, the
// deletion of the private chat) and the entry to the player context menu.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class MessageBox;
class SocialCharacterInfo;
class yurk_Friend;
class yurk_FriendTableData;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class wupa_ContactSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_name, m_level;
    plaf::Ref<plaf::GameObject> m_hasNew;  // the unread-whisper mark
    plaf::Ref<plaf::Sprite> m_class;       // the head icon of career and gender
    plaf::Ref<plaf::Sprite> m_sectIcon;
    plaf::Ref<plaf::Label> Title, m_Online, m_offLine;
    plaf::Ref<plaf::Label> m_treasure, m_intimacyLevel, m_intimacy;
    plaf::Ref<plaf::Sprite> onLine, unLine;
    plaf::Ref<yurk_Friend> m_friengMainPage;
    plaf::Ref<plaf::GameObject> m_deleteChatListBtn;
    plaf::Ref<plaf::GameObject> operate;  // the operations panel
    std::shared_ptr<yurk_FriendTableData> data;
    plaf::Ref<plaf::Label> onlineLab;
    plaf::Ref<plaf::GameObject> addIgone, zudui, deleteFriend, deleteIgone, addFriend, sendEmail;
    plaf::Ref<plaf::GameObject> redDot;  // the unread-lines mark
    std::shared_ptr<SocialCharacterInfo> cData;
    bool isShow = false;  // what the next tap on the operations button makes the panel

    void OnReset() override;
    // The unread-lines mark: shown when the friends view counts unseen lines of the player.
    void ResetRedDot();
    // The friend buttons for a friend; else remove-from-black-list or add-friend.
    void SwitchBut();
    void OpenPopup();
    void OnClickSelect();
    void OnClickRemoveFriend();
    void OnClickAddIgnore();
    void OnClickRemoveIgnore();
    void OnClickPinvite();
    void OnClickAddFriend();
    void OnClickSendEmail();
    // Asks (1131) before the private chat with the player is deleted (360).
    void OnClickDeleteChatList();
    void DeleteChatListResponse(MessageBox* box);
    void OnClickOperate();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
