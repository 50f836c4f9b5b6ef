// The legacy chat window: channel tabs over the chat caches, an input bar whose send button
// sends nothing, the horn panel with the horn count, the emoticon panel, and the whisper and
// online-friends panels (WhisperChatForm, OnlineFriendForm) that reach it through Instance.
// Nothing in the game opens it; only its own controls and those panels drive it.
#pragma once

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>
#include <utility>

#include "app/ObjGUID.h"
#include "net/ChatDef.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class TextScroll;
class UIFaceExpression;
class UIItemGrid;
class UIItemSlot;
class UIItemSlotTable;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
class ScrollView;
class Sprite;
class TextList;
class Toggle;
}

class ChatForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    enum class InsertItemTarget { E_MAIN = 0, E_WHISPER = 1 };
    enum class ChatInputType { E_TEXT = 0, E_VOICE = 1 };
    enum class FORMARG { Normal = 0, SetWhisper = 1 };

    static constexpr uint32_t HORN_ITEM_ID = 2004009;

    // --- template parts ---
    plaf::Ref<plaf::GameObject> m_Input_Go;
    plaf::Ref<plaf::InputField> m_input_chat;
    plaf::Ref<plaf::Toggle> m_tg_scroll;
    plaf::Ref<plaf::GameObject> m_channelSelect, m_mainHtml, m_whisperHtml, m_showPlayerOper;
    plaf::Ref<plaf::Label> m_lbltargetName;
    plaf::Ref<plaf::GameObject> m_onlineFriend, m_whisperChat, m_insertPanel;
    plaf::Ref<plaf::TextList> m_tl_chatcontent;
    plaf::Ref<CodeShare::UIItemSlotTable> m_GridChatContent;
    plaf::Ref<plaf::ScrollView> m_ChatScrollView;
    plaf::Ref<CodeShare::UIItemGrid> m_itemGrid;
    plaf::Ref<plaf::Sprite> m_spr_chat_mode;
    plaf::Ref<plaf::GameObject> m_btn_chat_voice;
    plaf::Ref<plaf::Sprite> m_btn_whisper;
    plaf::Ref<CodeShare::TextScroll> Ts;
    plaf::Ref<plaf::GameObject> m_hornPanel;
    plaf::Ref<plaf::Label> m_lbl_hornCount;
    plaf::Ref<plaf::InputField> m_hornInput;
    plaf::Ref<plaf::GameObject> m_FacePanel;
    plaf::Ref<CodeShare::UIItemGrid> m_GridFaceExpression;
    plaf::Ref<CodeShare::UIFaceExpression> m_FaceExpression;

    // --- state ---
    std::string mInsertItemString, mRealMainSendString, mRealWhisperSendString;
    bool bLockScroll = false;
    ObjGUID mWhisperGUID;
    ObjGUID mLinkGUID;  // set by nothing after construction
    std::string whisperTargetName;
    InsertItemTarget m_curInputTarget = InsertItemTarget::E_MAIN;
    static ChatDef::ChannelType mSendMsgType;
    ChatDef::ChannelType mShowMsgType = ChatDef::ChannelType::tSpeak;
    plaf::Ref<plaf::Toggle> m_intiToggle, m_whisperToggle;
    ChatInputType curInputType = ChatInputType::E_TEXT;
    float m_lastSendTime = 0;
    FORMARG mArg = FORMARG::Normal;

    ~ChatForm() override;
    // The registered window, or null.
    static ChatForm* Instance();
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_CHAT; }

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // --- tabs (each marks the window dirty) ---
    void OnClickGeneral();
    void OnClickWorld();
    void OnClickWhisper();
    void OnClickTeam();
    void OnClickGuild();
    void OnClickSystem();

    void SetWhisper(ObjGUID playerGUID, const std::string& playerName);
    std::pair<ObjGUID, std::string> GetWhisper() const { return {mWhisperGUID, whisperTargetName}; }
    void ShowInsertPanel(InsertItemTarget target);
    void CloseInsertPanel();
    void OnClickInsert() { ShowInsertPanel(InsertItemTarget::E_MAIN); }
    void OnClickWhispertoTarget();
    void OnClickQuickWhisper();
    void OnClickOnlineFriend();
    void ShowWhisperPanel();
    void OnClickHorn();
    // The horn items in the bag as "{0} / 1", in red when there are none.
    void RefreshHornPanel(bool cleanContext);
    void OnClickSendHorn();
    void PushMessage(const std::string& text);
    void PushHornMessages(const std::string& fromName, ObjGUID fromGuid, const std::string& message, ObjGUID toGuid,
                          uint32_t viplevel);
    void UpdateChatContent(ChatDef::ChannelType messageType, const std::string& fromName, ObjGUID fromGuid,
                           const std::string& message, ObjGUID toGuid, uint32_t viplevel);
    void OnSelectFaceExpression(CodeShare::UIItemSlot* slot);
    // Nothing is sent: an empty input does nothing, the system channel prompts, the whisper
    // channel empties the input.
    void OnClickSendMsg();
    void OnPressTalk();
    void SetLockScroll();
    bool GetIsRefreshText() const { return !bLockScroll; }
    void ClearInputBar();

protected:
    void Awake() override;

private:
    void ShowChatLog();
    void ShowTab(ChatDef::ChannelType shown, std::optional<ChatDef::ChannelType> send, std::optional<bool> whisperPage,
                 bool inputBar);
    CodeShare::UIItemDataList m_faceList;
    CodeShare::UIItemDataList m_logLines;  // a copy of the shown channel's cache list
};
