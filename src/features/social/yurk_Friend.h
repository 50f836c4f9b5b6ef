// The friends-and-chat view ("wupa_Friend", the first child view of "QIR_FriendsTableForm"):
// the hero's friends, black list and strangers in three foldable sections with their online
// counts and red dots, a friend search, and the private chat with the selected player (the
// conversation lines, emoticon, item and position links, sending as a whisper, hold to talk).
// It keeps the unread state of every conversation (read counts in the key-value store) and
// drives the red dots of the applications button and of the main screen's friend button.
// Sending and links are in yurk_FriendChat.cpp, the conversation in yurk_FriendLines.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/DateTime.h"
#include "app/ObjGUID.h"
#include "buffer/NetBuffer.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class ChatListInfo;
class SocialCharacterInfo;
class wupa_FriendsTableForm;
class yurk_FriendMgrView;
class yurk_FriendTableData;
namespace CodeShare {
class UIFaceExpression;
class UIItemGrid;
class UIItemSlot;
class UIItemTable;
class UITableItemGrid;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
class ScrollView;
class Slider;
class Table;
class Toggle;
}

class yurk_Friend : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr float SPEAK_LIMIT_TIME = 10.0f;
    static constexpr size_t kMaxLineObjects = 50;
    static constexpr size_t kLongestMessage = 190;

    static yurk_Friend* instance;

    // --- template parts ---
    plaf::Ref<wupa_FriendsTableForm> parent, m_root;
    plaf::Ref<plaf::GameObject> root, rightObj, showTips;
    plaf::Ref<plaf::Label> m_hint;
    plaf::Ref<plaf::Toggle> m_friendTog, m_lastTog;
    plaf::Ref<plaf::InputField> m_input, m_searchInput;
    plaf::Ref<plaf::GameObject> m_deleteSearchValueBtn;
    plaf::Ref<CodeShare::UIItemTable> m_friendTable;
    plaf::Ref<CodeShare::UIItemGrid> m_contactGrid, m_searchGrid;
    plaf::Ref<plaf::GameObject> m_content, m_chatTemplate;
    plaf::Ref<plaf::Table> m_table;
    plaf::Ref<plaf::ScrollView> m_rightScrollView, m_leftScorllView;
    plaf::Ref<plaf::GameObject> m_friendMgr;
    plaf::Ref<yurk_FriendMgrView> m_FriendMgrView;
    plaf::Ref<plaf::GameObject> m_facialPanel, m_emojiPanel, m_itemPanel;
    plaf::Ref<CodeShare::UIItemGrid> m_faceGrid, m_itemGrid;
    plaf::Ref<CodeShare::UIFaceExpression> m_FaceExpression;
    plaf::Ref<plaf::Label> m_labelVoiceText;
    plaf::Ref<plaf::GameObject> m_gSpeakVolumeTable;
    plaf::Ref<plaf::Slider> m_sliderVolume;
    plaf::Ref<plaf::GameObject> mApplicationRedDot;

    // --- state ---
    std::map<ObjGUID, uint64_t> tempLookChat;  // received lines per partner
    std::map<ObjGUID, uint64_t> havaNeedChat;  // unread partners, with their count
    std::unordered_map<ObjGUID, std::shared_ptr<SocialCharacterInfo>> othersPlayer;  // strangers
    bool m_bTalkPress = false;
    bool m_bDragOut = false;
    double m_fTalkExpireTimer = -1;
    std::vector<NetBuffer> m_chatArgList;
    int32_t m_chatArgSN = 0;
    std::shared_ptr<SocialCharacterInfo> mSelectData;
    ObjGUID mSelectGUID;
    int32_t m_newIndex = 0;
    DateTime m_lastMessageTime;
    int32_t textLength = 0;
    std::string tempText;
    uint32_t m_curContactClass = 0;  // not used by the view
    bool bResetChatList = false;     // not used by the view

    ~yurk_Friend() override;

    // The view; when there is none, opens "QIR_FriendsTableForm" first, which makes it and
    // closes again at once. Null without a main window stack.
    static yurk_Friend* Instance();
    // The view (made as Instance makes it) recounts its red dots.
    static void RecountRedDots();

    // Recounts the unread conversations and the applications and sets the red dots.
    void UpdateAddRedDot();
    void OnClickAddFriend();  // "AddFriendsForm"
    void OnClickApplicationFriend();  // "ApplicationFriendsForm"
    // The friend with that id, else the ignored player with it, else null.
    std::shared_ptr<SocialCharacterInfo> GetSocialData(ObjGUID guid) const;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // --- the contact list ---
    void OnResetSocial();
    // Rebuilds othersPlayer from the chat lines (with the selected player when he has none).
    void RefreshChatList(bool includeSelect);
    void AutoSelect();
    void OnClickTable(CodeShare::UITableItemGrid* selected, CodeShare::UITableItemGrid* previous);
    // A contact of a section: selected, shown and marked read.
    void OnClickFriend(const std::shared_ptr<yurk_FriendTableData>& record);
    // A search result: selected and shown, not marked read.
    void OnClickSearchResult(CodeShare::UIItemSlot* cell);
    void OnClickContact(CodeShare::UIItemSlot* cell);
    void OnClickSearch();
    void OnClickDeleteSearchValue();
    void OnSearchValueChanged(const std::string& text);
    void SetShowType(bool isFriend);
    void OnClickShowFriendsMgr();
    void OnClickMgr();
    // The unread-line count stored for a partner (0 when absent; a stored value that is no
    // integer reads as 0 with a warning).
    static int32_t StoredReadCount(ObjGUID guid);
    static void StoreReadCount(ObjGUID guid, int32_t count);

    // --- the conversation ---
    // Shows the player's lines (again when forced); no player hides the conversation.
    void OnClickFriend(ObjGUID player, bool force);
    void AppendMessage(ObjGUID guidFrom, ObjGUID guidTo, const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos,
                       bool needShowTime);
    // No time rows are shown.
    bool CheckIsNeedShowTime(const DateTime&) const { return false; }

    // --- sending and links ---
    void OnClickSend();
    void OnClickFace();
    void OnClickEmoji();
    void OnClickItem();
    void OnSelectFace(CodeShare::UIItemSlot* cell);
    void OnSelectItem(CodeShare::UIItemSlot* cell, CodeShare::UIItemSlot* previous);
    void OnClickPosition();
    void OnClickCloseFace();
    void OnChangeInputField();
    void RefreshItemGrid();

    // --- hold to talk ---
    void OnPressTalk();
    void OnReleaseTalk();
    void OnOverTalk() { m_bDragOut = false; }
    void OnOutTalk() { m_bDragOut = true; }

protected:
    void Awake() override;
    void OnFrame() override;

private:
    void Wire();
    // The line views' shared height total starts over.
    void ResetLineHeights();
    void AppendToInput(const std::string& text);
    void StartRepositionTask();
    plaf::Task RepositionAfterFrame();
    plaf::Task ResetScrollAfterTwoFrames();
    void EndTalk();
    CodeShare::UIItemDataList mSectionRecords, mSearchRecords, mFaceRecords, mItemRecords;
    bool mSubscribed = false;
};
