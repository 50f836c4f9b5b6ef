// The chat window: a sliding panel of the main window with the channel tabs, the log of the
// shown channel, the input bar with its emoticon, item and position links, the voice button,
// the small-horn toggle and the switch to the mail page. Composing and sending are in
// wupa_ChatForm.cpp; the log, the red dots and the pages in wupa_ChatFormView.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "buffer/NetBuffer.h"
#include "net/ChatDef.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "features/social/chat/ChatItemCells.h"
#include "platform/ui/Button.h"

class wupa_MailView;
namespace CodeShare {
class UIFaceExpression;
class UIItemGrid;
class UIItemSlot;
class UIItemSlotTable;
class UIPositionTweener;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
class ScrollView;
class Slider;
class TextList;
class Toggle;
class UIAtlasData;
}

class wupa_ChatForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    enum class InsertItemTarget { E_MAIN = 0, E_WHISPER = 1 };
    enum class ChatInputType { E_TEXT = 0, E_VOICE = 1 };
    enum class FORMARG { Normal = 0, SetWhisper = 1 };
    enum class MoreFun { face = 0, bag = 1 };

    static constexpr uint32_t HORN_ITEM_ID = 2004009;
    static constexpr float SPEAK_LIMIT_TIME = 10.0f;

    // --- template parts ---
    plaf::Ref<plaf::GameObject> m_objInputBar;
    plaf::Ref<plaf::InputField> m_inputChat;
    plaf::Ref<plaf::GameObject> rightObj, mainRight, mainBom, m_showPlayerOper;
    plaf::Ref<plaf::Label> m_lbltargetName;
    plaf::Ref<plaf::TextList> m_tl_chatcontent;
    plaf::Ref<CodeShare::UIItemSlotTable> m_GridChatContent;
    plaf::Ref<plaf::ScrollView> m_ChatScrollView;
    plaf::Ref<plaf::GameObject> m_btn_chat_voice, m_FacePanel;
    plaf::Ref<CodeShare::UIItemGrid> m_GridFaceExpression;
    plaf::Ref<CodeShare::UIFaceExpression> m_FaceExpression;
    plaf::Ref<plaf::Label> faceLbl, bagLbl;
    plaf::Ref<plaf::GameObject> m_BagPanel;
    plaf::Ref<CodeShare::UIItemGrid> m_GridProps;
    plaf::Ref<plaf::Toggle> m_tglSmallHorn;
    plaf::Ref<plaf::GameObject> m_msgTipWhenLock;
    plaf::Ref<plaf::Label> lockTip, m_ChannelNameInInput;
    plaf::Ref<plaf::GameObject> m_FunctionPanel, m_GridSendLocationGrid, m_ObjChat, m_ObjMail;
    plaf::Ref<wupa_MailView> m_mailView;
    plaf::Ref<plaf::Label> m_SendMsgCDText;  // not written
    plaf::Ref<CodeShare::UIPositionTweener> positionTweener;
    plaf::Ref<plaf::Toggle> m_intiToggle, m_whisperToggle, m_gangToggle;
    std::vector<plaf::Ref<plaf::Toggle>> toggles;
    plaf::Ref<plaf::Label> m_CannotTalk, m_labelVoiceText;
    plaf::Ref<plaf::GameObject> m_gSpeakVolumeTable;
    plaf::Ref<plaf::Slider> m_sliderVolume;
    plaf::Ref<plaf::Button> m_btnChat, m_btnMail;

    // --- state ---
    bool isOpent = true;
    std::map<ChatDef::ChannelType, double> m_dicChannelCDTime;  // next allowed send, seconds since start-up
    std::vector<NetBuffer> m_chatArgList;
    int32_t m_chatArgSN = 0;
    bool bLockScroll = true;
    ObjGUID mWhisperGUID;
    ObjGUID mLinkGUID;
    std::string whisperTargetName;
    InsertItemTarget m_curInputTarget = InsertItemTarget::E_MAIN;
    static ChatDef::ChannelType mSendMsgType;
    static ChatDef::ChannelType mLastSendMsgType;
    ChatDef::ChannelType mShowMsgType = ChatDef::ChannelType::tSpeak;
    ChatDef::ChannelType mLastShowMsgType = ChatDef::ChannelType::tSpeak;
    bool bIsAutoUseSmallHorn = false;
    float m_lastSendTime = 0;
    bool m_bTalkPress = false;
    double m_fTalkExpireTimer = -1;
    bool m_bDragOut = false;
    std::string m_nameColor, chatColor;
    std::map<uint32_t, plaf::Ref<plaf::Button>> m_BtnDic;
    FORMARG mArg = FORMARG::Normal;
    bool _isItem = false;
    bool needShowChatLog = false;
    float m_lastUpdateChat = 0;
    MoreFun mMoreFun = MoreFun::face, mPresentMore = MoreFun::face;
    double m_talkGangTime = -1e9, m_talkCurTime = -1e9, m_talkWorldTime = -1e9;

    ~wupa_ChatForm() override;

    // The registered window; a bare object (on no scene object) when none was created.
    static wupa_ChatForm& Instance();
    // Whether a window registered itself by its creation step (the bare object never counts).
    static bool Exists();

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_CHAT; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // --- channel tabs ---
    void OnClickGeneral() { ChooseChannel(ChatDef::ChannelType::tSpeak, true); }
    void OnClickWorld() { ChooseChannel(ChatDef::ChannelType::tWorld, true); }
    void OnClickWhisper() { ChooseChannel(ChatDef::ChannelType::tWhisper, true); }
    void OnClickTeam() { ChooseChannel(ChatDef::ChannelType::tTeam, true); }
    void OnClickGuild() { ChooseChannel(ChatDef::ChannelType::tGuild, true); }
    void OnClickSchoolChannel() { ChooseChannel(ChatDef::ChannelType::tCamp, true); }
    void OnClickSystem() { ChooseChannel(ChatDef::ChannelType::tServer, false); }
    void OnClickFriend();
    void OnClickHorn();
    void OnClickServerTeam();
    void SetChatType(uint32_t type);
    void ShoWGangChatLog();
    void ShoWorldChatLog(bool isItem);
    void SetHornChannelType(bool isActive);

    // --- composing ---
    void OnSelectFaceExpression(CodeShare::UIItemSlot* slot);
    void OnSelectItem(CodeShare::UIItemSlot* selectItem, CodeShare::UIItemSlot* unselectItem);
    void OnClickOpenLocationGrid();
    // The position link; empty outside maps of type 1 (prompted 1054).
    std::string GetPositionString();
    void OnClickSendLocationGangChannel();
    void OnClickSendLocationCurrentChannel();
    void OnClickSendLocationWorldChannel();
    void OnOpenFace();
    void CloseFace();
    void OnClickFace() { CtrlMoreFun(MoreFun::face); }
    void OnClickPropsPanel() { CtrlMoreFun(MoreFun::bag); }
    void CtrlMoreFun(MoreFun fun);
    void LoadProps();
    void ResetFacePanel();
    void ClearInputBar();
    void OnClickSwitchInputMode() {}

    // --- sending ---
    void OnClickSendMsg();
    void SendChatMessage(std::string chatMsg);

    // --- voice ---
    void OnPressTalk();
    void OnOutTalk();
    void OnOverTalk();
    void OnReleaseTalk();

    // --- display, red dots and pages ---
    void ShowChatLog();
    void NeedShowChatLog(bool value) { needShowChatLog = value; }
    bool GetIsRefreshText() const { return !bLockScroll; }
    void OnToggleLock();
    void ShowNewMsgTipWhenLock(ChatDef::ChannelType) {}
    void ResetHornData() {}
    void isShowReddot() { RefreshRedDot(); }
    void RefreshRED(ChatDef::ChannelType channel);
    static bool IsNeedShowRedDot(ChatDef::ChannelType channel);
    static bool RDE_Mail();
    static bool RED_Channel_Guild() { return IsNeedShowRedDot(ChatDef::ChannelType::tGuild); }
    static bool RED_Channel_Friend() { return false; }
    static bool RED_Channel_Bro() { return false; }
    void OnClickSwitchChatPanel();
    void OnClickSwithMailPanel();
    void OnClickOpenFriend();
    void OnClickFunctionPanel();
    void OnClickCloseFunctionPanel();
    void OnClickViewPlayer() { HidePlayerOper(); }
    void OnClickMakeFriend() { HidePlayerOper(); }
    void OnClickShieldFriend() { HidePlayerOper(); }
    void OnClickMakeTeam() { HidePlayerOper(); }
    void OnClickClose();
    void UpdateChatContent(int messageType, const std::string& strFromName, ObjGUID fromGuid, const std::string& strMessage,
                           ObjGUID toGuid, int viplevel);

    // The records the log shows (copied from the shown channel's cache list on each redraw).
    const CodeShare::UIItemDataList& LogLines() const { return m_logLines; }

protected:
    void Awake() override;
    void OnFrame() override;

private:
    void ChooseChannel(ChatDef::ChannelType channel, bool showInput);
    void HidePlayerOper();
    // A position button's 5-second throttle: false (prompted) within 5 s of its last press;
    // otherwise the press is recorded.
    static bool TakePositionPress(double& lastPress);
    void AppendToInput(const std::string& text);

    CodeShare::UIItemDataList m_faceList, m_propList, m_logLines;
    ChatDef::ChannelType m_logChannel = ChatDef::ChannelType::tInvalid;  // the channel whose list the log shows
    plaf::Ref<CodeShare::UIItemSlot> m_rotatingItem;
};
