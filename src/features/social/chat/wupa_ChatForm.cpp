// The chat window's channels, composing and sending.
#include "features/social/chat/wupa_ChatForm.h"

#include <memory>
#include <regex>

#include "app/AppStart.h"
#include "data/DataManager.h"
#include "features/guild/records/Gang.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/social/ChatHooks.h"
#include "features/social/ChatMessageThings.h"
#include "features/social/LinkableItems.h"
#include "features/social/Social.h"
#include "features/social/chat/ChatFormShared.h"
#include "frontend/CenterServer.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Utf8Encode.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/text/ColorTools.h"
#include "ui/widgets/UIPositionTweener.h"
#include "world/Hero.h"

using ChatDef::ChannelType;

namespace {

constexpr uint32_t kWupaSystemChannelText = 1053;
constexpr uint32_t kNoGuildText = 1056;
constexpr uint32_t kNoTeamText = 1055;
constexpr uint32_t kServerTeamText = 6050;
constexpr uint32_t kPositionAgainText = 400001154;
constexpr uint32_t kVoiceNoGuildText = 400001096;
constexpr uint32_t kVoiceNoTeamText = 400000645;
constexpr uint32_t kVoiceChannelText = 400004473;
constexpr uint32_t kVoiceSpeakText = 400004401;
constexpr uint32_t kVoiceCancelText = 400004402;
// Compared with Utf8Length, not with the byte count of the string.
constexpr size_t kLongestLine = 290;
constexpr double kPositionInterval = 5.0;

// Message ids go through two different manager calls. The server-team tab and the text-sending
// refusals use this one; the position buttons and the voice refusals use WupaPromptById.
void PromptUi(uint32_t text) { PromptBoxMgr::PopPromtBubblingBoxByText4UI(text, false); }
void WupaPromptById(uint32_t text) { PromptBoxMgr::PopPromtpBubblingBoxById(text, false); }

using chatshared::HeroHasGuild;

} // namespace

// Static, so the sending channel outlives a window, while the shown channel mShowMsgType belongs
// to each window and starts at tSpeak.
ChannelType wupa_ChatForm::mSendMsgType = ChannelType::tSpeak;
ChannelType wupa_ChatForm::mLastSendMsgType = ChannelType::tSpeak;

// --- channel tabs ---

void wupa_ChatForm::ChooseChannel(ChannelType channel, bool showInput) {
    // A tab choice moves the shown and the sending channel together. The system tab passes
    // showInput as false, in line with OnClickSendMsg, which refuses text for tServer.
    mShowMsgType = channel;
    mSendMsgType = channel;
    plaf::SetActive(m_objInputBar, showInput);
    Dirty(false);
}

// Brings up the input bar but leaves both channels alone, so a line typed now still goes to the
// channel chosen before.
void wupa_ChatForm::OnClickFriend() {
    plaf::SetActive(m_objInputBar, true);
    Dirty(false);
}

void wupa_ChatForm::OnClickHorn() {
    if (plaf::Toggle* horn = m_tglSmallHorn.Get()) horn->SetValue(true);
    plaf::SetActive(m_objInputBar, true);
    Dirty(false);
}

void wupa_ChatForm::OnClickServerTeam() { PromptUi(kServerTeamText); }

// For most types only the shown channel changes. The guild type goes on through ShoWGangChatLog,
// which also moves the tab toggles, the sending channel and the input bar.
void wupa_ChatForm::SetChatType(uint32_t type) {
    mShowMsgType = static_cast<ChannelType>(type);
    if (mShowMsgType == ChannelType::tGuild) ShoWGangChatLog();
}

namespace {
// Switches off the first tab toggle that is on.
void SwitchOffFirstOn(const std::vector<plaf::Ref<plaf::Toggle>>& toggles) {
    for (const auto& ref : toggles)
        if (plaf::Toggle* toggle = ref.Get(); toggle && toggle->Value()) {
            toggle->SetValue(false);
            return;
        }
}
} // namespace

void wupa_ChatForm::ShoWGangChatLog() {
    SwitchOffFirstOn(toggles);
    if (plaf::Toggle* guild = m_gangToggle.Get()) guild->SetValue(true);
    // Called directly, so the channel changes even when the template has no guild toggle.
    OnClickGuild();
}

void wupa_ChatForm::ShoWorldChatLog(bool isItem) {
    SwitchOffFirstOn(toggles);
    if (plaf::Toggle* first = m_intiToggle.Get()) first->SetValue(true);
    OnClickWorld();
    _isItem = isItem;
}

void wupa_ChatForm::SetHornChannelType(bool isActive) {
    // With the horn off, sending falls back to the channel on display; with it on, the sending
    // channel is left as it is.
    if (!isActive) mSendMsgType = mShowMsgType;
    Dirty(false);
}

void wupa_ChatForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    // Without a parameter the mode and whisper target of an earlier opening stay in force.
    if (!p) return;
    // The pointer form of any_cast gives null on another type instead of throwing. The mode may
    // therefore come as a plain int32_t or as a FORMARG, and at most one of the two lines applies.
    if (const int32_t* arg = std::any_cast<int32_t>(&p->mArg0)) mArg = static_cast<FORMARG>(*arg);
    if (const FORMARG* arg = std::any_cast<FORMARG>(&p->mArg0)) mArg = *arg;
    if (const ObjGUID* guid = std::any_cast<ObjGUID>(&p->mArg1)) mWhisperGUID = *guid;
}

// --- composing ---

void wupa_ChatForm::AppendToInput(const std::string& text) {
    if (plaf::InputField* input = m_inputChat.Get()) input->SetValue(input->Value() + text);
}

void wupa_ChatForm::OnSelectFaceExpression(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    const auto face = slot->GetItemData<FaceExpressionItemData>();
    if (!face) return;
    // The text put into the input and m_chatArgList belong together: SendChatMessage passes both
    // to ArrangeChatMessage4S and afterwards empties the list and sets the serial back to 0.
    AppendToInput(DataManager::GetFaceExpressionString(face->spriteName, m_chatArgList, m_chatArgSN));
}

void wupa_ChatForm::OnSelectItem(CodeShare::UIItemSlot* selectItem, CodeShare::UIItemSlot* unselectItem) {
    // Runs before the null check, so a change that only unselects a cell still reaches the icon
    // handling.
    chatshared::TurnItemIcons(selectItem, unselectItem);
    if (!selectItem) return;
    if (const auto item = selectItem->GetItemData<Item>())
        AppendToInput(DataManager::GetItemString(item.get(), m_chatArgList, m_chatArgSN));
}

void wupa_ChatForm::OnClickOpenLocationGrid() {
    if (plaf::GameObject* grid = m_GridSendLocationGrid.Get()) grid->SetActive(!grid->ActiveSelf());
}

std::string wupa_ChatForm::GetPositionString() { return DataManager::GetPositionString(m_chatArgList, m_chatArgSN); }

bool wupa_ChatForm::TakePositionPress(double& lastPress) {
    const double now = plaf::Clock::AppTime();
    // After a press taken at 100.0, one at 103.0 is refused and one at 105.0 is taken. A refused
    // press does not move lastPress, so repeated tapping does not lengthen the wait. The timers
    // start at -1e9, which lets the first press through.
    if (now - lastPress < kPositionInterval) {
        WupaPromptById(kPositionAgainText);
        return false;
    }
    lastPress = now;
    return true;
}

void wupa_ChatForm::OnClickSendLocationGangChannel() {
    if (!TakePositionPress(m_talkGangTime)) return;
    const std::string link = GetPositionString();
    // Sent straight to the guild channel, past the input bar and whatever channel is chosen for
    // sending. An empty link sends nothing.
    if (!link.empty()) Hero::SendChatMessageShortcut(link, ChannelType::tGuild, ObjGUID());
}

void wupa_ChatForm::OnClickSendLocationCurrentChannel() {
    if (!TakePositionPress(m_talkCurTime)) return;
    // Unlike the guild and world buttons this sends nothing itself: the link joins the text being
    // composed and goes out with it.
    AppendToInput(GetPositionString());
}

void wupa_ChatForm::OnClickSendLocationWorldChannel() {
    if (!TakePositionPress(m_talkWorldTime)) return;
    const std::string link = GetPositionString();
    if (!link.empty()) Hero::SendChatMessageShortcut(link, ChannelType::tServer, ObjGUID());
}

void wupa_ChatForm::OnOpenFace() {
    if (plaf::GameObject* side = rightObj.Get()) side->SetActive(!side->ActiveSelf());
    // Runs on opening and on closing alike, and brings back the page last chosen, emoticons or
    // bag.
    CtrlMoreFun(mMoreFun);
}

void wupa_ChatForm::CloseFace() { plaf::SetActive(rightObj, false); }

void wupa_ChatForm::CtrlMoreFun(MoreFun fun) {
    mMoreFun = fun;
    mPresentMore = fun;
    if (fun == MoreFun::bag) {
        // The item list is collected again each time the bag page is chosen, so it follows changes
        // in the hero's storage.
        LoadProps();
        plaf::SetActive(m_FacePanel, false);
        plaf::SetActive(m_BagPanel, true);
    } else if (fun == MoreFun::face) {
        plaf::SetActive(m_FacePanel, true);
        plaf::SetActive(m_BagPanel, false);
    } else {
        // A value that is neither page is recorded but leaves panels and label colours untouched.
        return;
    }
    if (plaf::Label* label = faceLbl.Get()) label->color = ColorTools::GetButonColor(fun == MoreFun::face);
    if (plaf::Label* label = bagLbl.Get()) label->color = ColorTools::GetButonColor(fun == MoreFun::bag);
}

void wupa_ChatForm::LoadProps() {
    m_propList.clear();
    if (const ItemStorage* storage = Hero::Instance().GetItemStorage()) social::CollectLinkableItems(*storage, m_propList);
    // Handed over even without a storage; the list is then empty and no earlier items remain in
    // it.
    if (CodeShare::UIItemGrid* grid = m_GridProps.Get()) grid->DataProvider(&m_propList);
}

void wupa_ChatForm::ResetFacePanel() {
    plaf::GameObject* side = rightObj.Get();
    // Zero is the resting height, written exactly by the line below, so the exact comparison
    // holds. A panel already there is left alone and the tweener is not triggered.
    if (!side || side->GetTransform().LocalPosition().y == 0) return;
    side->GetTransform().SetLocalPosition({0, 0, 0});
    if (CodeShare::UIPositionTweener* tweener = positionTweener.Get()) tweener->OnClickChange();
}

void wupa_ChatForm::ClearInputBar() {
    if (plaf::InputField* input = m_inputChat.Get(); input && !input->Value().empty()) input->SetValue("");
}

// --- sending ---

void wupa_ChatForm::OnClickSendMsg() {
    plaf::InputField* input = m_inputChat.Get();
    // An empty line is dropped silently. What follows runs in order: debug command, channel
    // checks, shortening, then SendChatMessage.
    if (!input || input->Value().empty()) return;
    std::string text = input->Value();
    if (AppStart::Instance() && AppStart::Instance()->isDebug) {
        // "#su abc 5" sends the command abc with argument 5, and "#su abc" sends it with an empty
        // argument. A third word breaks the match, and the line goes on as ordinary chat. The
        // expression is static, so it is built only once.
        static const std::regex kGmLine(R"(^#su\s+(\w+)(?:\s+(\S+))?$)");
        std::smatch match;
        if (std::regex_match(text, match, kGmLine)) {
            CenterServer::SendGMCommand(match[1].str(), match[2].matched ? match[2].str() : "");
            input->SetValue("");
            return;
        }
    }
    // The refusals return before anything is cleared, so the typed line stays for another channel
    // or a later try.
    if (mSendMsgType == ChannelType::tServer) return PromptUi(kWupaSystemChannelText);
    if (mSendMsgType == ChannelType::tGuild && !HeroHasGuild()) return PromptUi(kNoGuildText);
    if (mSendMsgType == ChannelType::tTeam && !Hero::Instance().m_Team) return PromptUi(kNoTeamText);
    // A text over the limit that does not end in ']' is cut back to its last ']', dropping the
    // tail but keeping the closing bracket. If that bracket is at byte 120, 121 bytes remain.
    // Without a ']' the text stays whole. Cutting by bytes cannot split a character, because ']'
    // is a single byte in UTF-8 and never part of a longer one.
    if (plaf::Utf8Length(text) > kLongestLine && text.back() != ']') {
        const size_t last = text.rfind(']');
        if (last != std::string::npos) text.resize(last + 1);
    }
    SendChatMessage(std::move(text));
}

void wupa_ChatForm::SendChatMessage(std::string chatMsg) {
    // The hook is given the sending channel and the cooldown times. On a refusal the input and its
    // link arguments stay as they are.
    if (!AskHook<bool>(ChatHooks::Get().CanSendMessageAndPromptError, true, mSendMsgType, m_dicChannelCDTime)) return;
    // The buffer is owned here and lent to SendChatMsg as a raw pointer; it is freed when this
    // method returns.
    const std::unique_ptr<NetBuffer> args = ChatMessageThings::ArrangeChatMessage4S(chatMsg, m_chatArgList);
    if (chatMsg.empty()) return;
    GameSession* session = GameSession::Instance();
    if (mSendMsgType != ChannelType::tWhisper) {
        if (session) session->SendChatMsg(mSendMsgType, ObjGUID(), chatMsg, args.get());
    } else {
        // A whisper goes to its target only: without one nothing is sent and the line stays.
        if (mWhisperGUID.IsNull()) return;
        if (session) session->SendChatMsg(mSendMsgType, mWhisperGUID, chatMsg, args.get());
    }
    // The early returns above skip this part, so a whisper without a target starts no new send
    // time and keeps its text and arguments.
    RunHook(ChatHooks::Get().RefreshSendMessageTime);
    if (plaf::InputField* input = m_inputChat.Get()) input->SetValue("");
    m_chatArgList.clear();
    m_chatArgSN = 0;
}

// --- voice ---

void wupa_ChatForm::OnPressTalk() {
    // A press during a running one is ignored, so it cannot push back the time limit.
    if (m_bTalkPress) return;
    // Guild and team are checked for membership first, so they get their own prompts. Any channel
    // other than team, guild or tServer then gets the general one: tWorld, for example, ends at
    // kVoiceChannelText.
    if (mSendMsgType == ChannelType::tGuild && !HeroHasGuild()) return WupaPromptById(kVoiceNoGuildText);
    if (mSendMsgType == ChannelType::tTeam && !Hero::Instance().m_Team) return WupaPromptById(kVoiceNoTeamText);
    if (mSendMsgType != ChannelType::tTeam && mSendMsgType != ChannelType::tGuild && mSendMsgType != ChannelType::tServer)
        return WupaPromptById(kVoiceChannelText);
    m_bTalkPress = true;
    m_bDragOut = false;
    // An absolute time on the AppTime clock: a press at 50 s gives 60 s. OnReleaseTalk sets it
    // back to -1, its value while no press is running.
    m_fTalkExpireTimer = plaf::Clock::AppTime() + SPEAK_LIMIT_TIME;
    if (plaf::GameObject* volume = m_gSpeakVolumeTable.Get()) {
        volume->SetActive(true);
        CodeShare::FormManager* manager = CodeShare::FormManager::Instance();
        if (plaf::Camera* camera = manager ? manager->GetUiCamera() : nullptr) {
            const plaf::DeviceInfo& device = plaf::DeviceInfo::Current();
            // Centred anew on each press from the current screen size: 1920 by 1080 gives the
            // screen point (960, 540), turned into world space by the UI camera. Without a manager
            // or camera the panel still shows, at its previous place.
            volume->GetTransform().SetPosition(
                camera->ScreenToWorldPoint({device.screenWidth / 2.0f, device.screenHeight / 2.0f, 0}));
        }
    }
    plaf::SetText(m_labelVoiceText, DataManager::GetTextById(kVoiceSpeakText));
}

void wupa_ChatForm::OnOutTalk() {
    // A press refused by OnPressTalk never set m_bTalkPress, so dragging or releasing afterwards
    // changes nothing.
    if (!m_bTalkPress) return;
    m_bDragOut = true;
    plaf::SetText(m_labelVoiceText, DataManager::GetTextById(kVoiceCancelText));
}

void wupa_ChatForm::OnOverTalk() {
    // Acts only on a return after OnOutTalk; moving over the button during a press that never left
    // it keeps the text as it is.
    if (!m_bTalkPress || !m_bDragOut) return;
    m_bDragOut = false;
    plaf::SetText(m_labelVoiceText, DataManager::GetTextById(kVoiceSpeakText));
}

void wupa_ChatForm::OnReleaseTalk() {
    if (!m_bTalkPress) return;
    // Press, drag and time limit are reset together, whether the finger was on the button or
    // outside it, so the next press starts from a clean state.
    m_bTalkPress = false;
    m_bDragOut = false;
    m_fTalkExpireTimer = -1;
    plaf::SetActive(m_gSpeakVolumeTable, false);
}
