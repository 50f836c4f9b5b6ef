// The chat window's creation, log, red dots and pages.
#include <memory>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/social/MailHandler.h"
#include "features/social/chat/ChatCache.h"
#include "features/social/chat/ChatFormShared.h"
#include "features/social/chat/wupa_ChatForm.h"
#include "features/social/mail/wupa_MailView.h"
#include "platform/GameObject.h"
#include "platform/Clock.h"
#include "platform/Time.h"
#include "platform/TextureData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextList.h"
#include "platform/ui/Widget.h"
#include "resources/ResourceManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"
#include "ui/lists/UIItemSlotTable.h"
#include "ui/text/FaceExpression.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

using ChatDef::ChannelType;

namespace {

// Function ids with two uses: keys of m_BtnDic for the function buttons, and arguments to the
// hero's lock check before a page switch. The two uses have to agree, or a button and its page
// would follow different functions.
constexpr uint32_t kChatFunction = 6;
constexpr uint32_t kMailFunction = 32;
constexpr const char* kFacePrefix = "_face_expression_";
constexpr const char* kFriendsForm = "QIR_FriendsTableForm";

// The window that registered itself in Awake, as opposed to gBare, a plain object owned here that
// stands in while no window is registered.
plaf::Ref<wupa_ChatForm> gRegistered;
std::unique_ptr<wupa_ChatForm> gBare;

// The cache list the log shows for a channel; null for a value outside the table.
const ChatCache::LineList* ChannelLog(const ChatCache& cache, ChannelType channel) {
    // Enum names and cache names do not pair up by word: tSpeak reads the World list, while tWorld
    // reads the Server list and tServer the ServerMsg list. Check this table before binding a
    // channel to a list elsewhere.
    switch (channel) {
    case ChannelType::tWhisper: return &cache._localChatCacheWhipser;
    case ChannelType::tSpeak: return &cache._localChatCacheWorld;
    case ChannelType::tTeam: return &cache._localChatCacheTeam;
    case ChannelType::tGuild: return &cache._localChatCacheGang;
    case ChannelType::tCamp: return &cache._localChatCacheCampMsg;
    case ChannelType::tWorld: return &cache._localChatCacheServer;
    case ChannelType::tServer: return &cache._localChatCacheServerMsg;
    default: return nullptr;
    }
}

// Guards the indexing of newMsgNum. A negative channel would turn into a huge size_t index, and
// kChannelCount itself is already one past the last valid value.
bool InChannelTable(ChannelType channel) {
    const int32_t value = static_cast<int32_t>(channel);
    return value >= 0 && value < ChatCache::kChannelCount;
}

} // namespace

// Prefers the registered window and otherwise builds one bare object on first need, so callers can
// read and set chat options without a window. The two are separate objects: a reference kept from
// before Awake does not follow the window that registers later.
wupa_ChatForm& wupa_ChatForm::Instance() {
    if (wupa_ChatForm* window = gRegistered.Get()) return *window;
    if (!gBare) gBare = std::make_unique<wupa_ChatForm>();
    return *gBare;
}

// The bare object does not count here, so a call to Instance() never turns this true.
bool wupa_ChatForm::Exists() { return gRegistered.Get() != nullptr; }

wupa_ChatForm::~wupa_ChatForm() = default;

void wupa_ChatForm::Awake() {
    Form::Awake();
    // From here on Instance() returns this window instead of the bare object.
    gRegistered = this;
    // m_FaceExpression becomes null when there is no resource manager or when the object it
    // returns is of another type.
    m_FaceExpression = dynamic_cast<CodeShare::UIFaceExpression*>(ResourceManager::Instance() ? ResourceManager::Instance()->SetFaceExpression() : nullptr);
    // Both grid callbacks capture this, so they may run only while the window is alive.
    if (CodeShare::UIItemGrid* grid = m_GridFaceExpression.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectFaceExpression(slot); };
    if (CodeShare::UIItemGrid* grid = m_GridProps.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* old) { OnSelectItem(selected, old); };
    OnClickGeneral();
    if (plaf::Toggle* first = m_intiToggle.Get()) first->SetValue(true);
    // The list is filled first and then handed to the grid by address, so the grid is bound to a
    // complete list. m_faceList has to stay in place while the grid uses it.
    chatshared::FillFaceList(m_FaceExpression, kFacePrefix, m_faceList);
    if (CodeShare::UIItemGrid* grid = m_GridFaceExpression.Get()) grid->DataProvider(&m_faceList);
    // OnReset walks this map, so a further function button needs an entry here to be included in
    // the reset.
    m_BtnDic[kChatFunction] = m_btnChat;
    m_BtnDic[kMailFunction] = m_btnMail;
}

void wupa_ChatForm::OnOpen() {
    Form::OnOpen();
    plaf::SetActive(m_FunctionPanel, false);
    if (plaf::GameObject* side = rightObj.Get(); side && side->ActiveSelf()) side->SetActive(false);
}

void wupa_ChatForm::OnReset() {
    Form::OnReset();
    ShowChatLog();
    isShowReddot();
    std::vector<std::pair<uint32_t, plaf::GameObject*>> buttons;
    // A missing button is still passed on, with a null object, so the list holds one entry for
    // each id in the map.
    for (const auto& [id, button] : m_BtnDic)
        buttons.emplace_back(id, button ? button->GetGameObject() : nullptr);
    DataManager::ResetFunction(buttons);
    // The channel on display counts as read once the window resets, so its counter goes to zero.
    RefreshRED(mShowMsgType);
    // The tag beside the input names the channel that lines are sent to. That is a separate field
    // from the channel on display, and the two can differ.
    if (plaf::Label* tag = m_ChannelNameInInput.Get())
        tag->SetText(DataManager::GetColorTextChat(static_cast<int32_t>(mSendMsgType), false));
    ResetHornData();
}

// Copies the cached lines into m_logLines and binds the table to that copy. Lines that reach the
// cache later stay out of the log until the next call, which OnFrame makes when needShowChatLog is
// set. The colours follow mShowMsgType even when the lines still come from the channel kept in
// m_logChannel.
void wupa_ChatForm::ShowChatLog() {
    const int32_t shown = static_cast<int32_t>(mShowMsgType);
    m_nameColor = DataManager::GetColorChatName(shown);
    chatColor = DataManager::GetColorChat(shown);
    // A channel outside the table keeps the list bound last.
    ChatCache* cache = ChatCache::Instance();
    if (cache && ChannelLog(*cache, mShowMsgType)) m_logChannel = mShowMsgType;
    m_logLines.clear();
    // Without a cache the list is null and the log is left empty, because the old lines were
    // cleared just before.
    if (const ChatCache::LineList* list = cache ? ChannelLog(*cache, m_logChannel) : nullptr)
        m_logLines.assign(list->begin(), list->end());
    CodeShare::UIItemSlotTable* table = m_GridChatContent.Get();
    if (table) table->DataProvider(&m_logLines);
    plaf::ScrollView* scroll = m_ChatScrollView.Get();
    if (!scroll) return;
    // With the lock option on and enough content to scroll, the table is laid out first so that
    // the bounds match the new lines. The content is then moved by a large fixed step, and the
    // bounds check limits where it ends up, so the height of the new lines need not be worked out.
    if (bLockScroll && scroll->CanMoveVertically()) {
        if (table) table->Reposition();
        scroll->MoveRelative({0, -1000, 0});
        scroll->RestrictWithinBounds(true);
        scroll->UpdateScrollbars();
    } else {
        scroll->ResetPosition();
    }
}

void wupa_ChatForm::OnFrame() {
    Form::OnFrame();
    // m_fTalkExpireTimer is a point on the AppTime clock, not a remaining duration, and zero or
    // less means no limit. With a value of 65, a talk button still held is released on the first
    // frame whose AppTime is 65 or more.
    if (m_bTalkPress && m_fTalkExpireTimer > 0 && m_fTalkExpireTimer <= plaf::Clock::AppTime()) OnReleaseTalk();
    m_lastUpdateChat += plaf::Time::UnscaledDeltaTime();
    // Folds all rebuild requests of about one second into a single ShowChatLog. With frames of 0.4
    // s the sum runs 0.4, 0.8, 1.2, so the third frame passes the limit; the sum then restarts at
    // 0 and the extra 0.2 is dropped.
    if (m_lastUpdateChat > 1.0f) {
        m_lastUpdateChat = 0;
        if (needShowChatLog) {
            ShowChatLog();
            needShowChatLog = false;
        }
    }
    if (bLockScroll) ShowNewMsgTipWhenLock(mShowMsgType);
}

// Acts on the present value of bLockScroll and does not change it. Switching off returns the log
// to its reset position, clears bStartLock and hides the new-message tip; switching on only sets
// bStartLock, and only if a cache exists.
void wupa_ChatForm::OnToggleLock() {
    ChatCache* cache = ChatCache::Instance();
    if (!bLockScroll) {
        if (plaf::ScrollView* scroll = m_ChatScrollView.Get()) scroll->ResetPosition();
        if (cache) cache->bStartLock = false;
        plaf::SetActive(m_msgTipWhenLock, false);
    } else if (cache) {
        cache->bStartLock = true;
    }
}

void wupa_ChatForm::OnMPEventHandler(const MPEventArgs& args) {
    Form::OnMPEventHandler(args);
    // These events touch the red dots alone; the log is not rebuilt from here.
    switch (args.Type) {
    case MPETypes::MAIL_REQ_UPDATELIST:
    case MPETypes::NEW_MSG:
    case MPETypes::ADD_NEW_WHISPER:
    case MPETypes::RED_DOT_UPDATE: isShowReddot(); break;
    default: break;
    }
}

void wupa_ChatForm::RefreshRED(ChannelType channel) {
    if (ChatCache* cache = ChatCache::Instance(); cache && InChannelTable(channel))
        cache->newMsgNum[static_cast<size_t>(channel)] = 0;
    // Raised on every call, even when no counter was cleared, so listeners can check their dots
    // again.
    heroevents::Raise(MPETypes::RD_REFRESH_CHAT);
}

// This query can also write. When the channel is the one being sent to in an open window, its
// unread count is set to zero. With 3 unread whispers it returns false and leaves 0 if whisper is
// the send channel of the open window; otherwise it returns true and the 3 stay.
bool wupa_ChatForm::IsNeedShowRedDot(ChannelType channel) {
    ChatCache* cache = ChatCache::Instance();
    if (!cache || !InChannelTable(channel)) return false;
    int32_t& count = cache->newMsgNum[static_cast<size_t>(channel)];
    const wupa_ChatForm* window = gRegistered.Get();
    // A registered window that is not active in the hierarchy counts as closed, so unread lines
    // are kept while it is hidden.
    const bool open = window && window->GetGameObject() && window->GetGameObject()->ActiveInHierarchy();
    if (open && channel == mSendMsgType) {
        count = 0;
        return false;
    }
    return count > 0;
}

bool wupa_ChatForm::RDE_Mail() {
    const MailHandler* mail = MailHandler::Instance();
    return mail && mail->mailNewCount > 0;
}

void wupa_ChatForm::OnClickSwitchChatPanel() {
    // Despite its name, the check has to return true for the switch to go on. On false both pages
    // stay as they were.
    if (!Hero::Instance().ClickCheckIsLocked(kChatFunction, true)) return;
    plaf::SetActive(m_ObjChat, true);
    plaf::SetActive(m_ObjMail, false);
}

void wupa_ChatForm::OnClickSwithMailPanel() {
    if (!Hero::Instance().ClickCheckIsLocked(kMailFunction, true)) return;
    plaf::SetActive(m_ObjChat, false);
    plaf::SetActive(m_ObjMail, true);
    // The chat page is being left, so its face panel is reset along with the switch.
    ResetFacePanel();
    if (wupa_MailView* mail = m_mailView.Get()) mail->ResetWritePanel(false, "");
}

void wupa_ChatForm::OnClickOpenFriend() { CodeShare::PushMainForm(kFriendsForm, nullptr); }

void wupa_ChatForm::OnClickFunctionPanel() { plaf::SetActive(m_FunctionPanel, true); }

void wupa_ChatForm::OnClickCloseFunctionPanel() { plaf::SetActive(m_FunctionPanel, false); }

void wupa_ChatForm::HidePlayerOper() { plaf::SetActive(m_showPlayerOper, false); }

void wupa_ChatForm::OnClickClose() {
    ResetFacePanel();
    if (GetGameObject()) Close();  // the bare object has no window to close
    _isItem = false;
}

// Writes one line straight into the text list, apart from the table that ShowChatLog fills. A line
// for a channel other than the one on display is dropped here, not queued.
void wupa_ChatForm::UpdateChatContent(int messageType, const std::string& strFromName, ObjGUID fromGuid,
                                      const std::string& strMessage, ObjGUID, int viplevel) {
    if (messageType != static_cast<int>(mShowMsgType)) return;
    plaf::TextList* log = m_tl_chatcontent.Get();
    if (!log) return;
    std::string name;
    // The sender's name is wrapped in a url tag that carries the GUID, so the text itself
    // identifies the player. At VIP level 0, GUID G and name Ann give
    // "[url=G][FFF98D]【Ann】[-][/url]"; above 0 the spokesman colour comes first and the other two
    // arguments move up by one. An empty name leaves just the channel tag and the message.
    if (!strFromName.empty())
        name = viplevel > 0 ? StringBuilderManager::FormatArgs(" {0}[url={1}][FFF98D]【{2}】[-][/url]",
                                                               {DataManager::GetSpokesmanHexColorByVipLevel(viplevel),
                                                                fromGuid.ToString(), strFromName})
                            : StringBuilderManager::FormatArgs("[url={0}][FFF98D]【{1}】[-][/url]", {fromGuid.ToString(), strFromName});
    log->Add(DataManager::GetColorTextChat(messageType, false) + name + strMessage);
}

bool wupa_ChatForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // Maps message names to member functions and is built once, on the first call. An entry has to
    // be a method without parameters that returns void, and its name must match the sent message
    // exactly.
    static const std::vector<std::pair<std::string_view, void (wupa_ChatForm::*)()>> kActions = {
        {"OnClickGeneral", &wupa_ChatForm::OnClickGeneral},
        {"OnClickWorld", &wupa_ChatForm::OnClickWorld},
        {"OnClickWhisper", &wupa_ChatForm::OnClickWhisper},
        {"OnClickTeam", &wupa_ChatForm::OnClickTeam},
        {"OnClickGuild", &wupa_ChatForm::OnClickGuild},
        {"OnClickSchoolChannel", &wupa_ChatForm::OnClickSchoolChannel},
        {"OnClickSystem", &wupa_ChatForm::OnClickSystem},
        {"OnClickFriend", &wupa_ChatForm::OnClickFriend},
        {"OnClickHorn", &wupa_ChatForm::OnClickHorn},
        {"OnClickServerTeam", &wupa_ChatForm::OnClickServerTeam},
        {"OnClickOpenLocationGrid", &wupa_ChatForm::OnClickOpenLocationGrid},
        {"OnClickSendLocationGangChannel", &wupa_ChatForm::OnClickSendLocationGangChannel},
        {"OnClickSendLocationCurrentChannel", &wupa_ChatForm::OnClickSendLocationCurrentChannel},
        {"OnClickSendLocationWorldChannel", &wupa_ChatForm::OnClickSendLocationWorldChannel},
        {"OnOpenFace", &wupa_ChatForm::OnOpenFace},
        {"CloseFace", &wupa_ChatForm::CloseFace},
        {"OnClickFace", &wupa_ChatForm::OnClickFace},
        {"OnClickPropsPanel", &wupa_ChatForm::OnClickPropsPanel},
        {"ClearInputBar", &wupa_ChatForm::ClearInputBar},
        {"OnClickSwitchInputMode", &wupa_ChatForm::OnClickSwitchInputMode},
        {"OnClickSendMsg", &wupa_ChatForm::OnClickSendMsg},
        {"OnPressTalk", &wupa_ChatForm::OnPressTalk},
        {"OnOutTalk", &wupa_ChatForm::OnOutTalk},
        {"OnOverTalk", &wupa_ChatForm::OnOverTalk},
        {"OnReleaseTalk", &wupa_ChatForm::OnReleaseTalk},
        {"OnToggleLock", &wupa_ChatForm::OnToggleLock},
        {"OnClickSwitchChatPanel", &wupa_ChatForm::OnClickSwitchChatPanel},
        {"OnClickSwithMailPanel", &wupa_ChatForm::OnClickSwithMailPanel},
        {"OnClickOpenFriend", &wupa_ChatForm::OnClickOpenFriend},
        {"OnClickFunctionPanel", &wupa_ChatForm::OnClickFunctionPanel},
        {"OnClickCloseFunctionPanel", &wupa_ChatForm::OnClickCloseFunctionPanel},
        {"OnClickViewPlayer", &wupa_ChatForm::OnClickViewPlayer},
        {"OnClickMakeFriend", &wupa_ChatForm::OnClickMakeFriend},
        {"OnClickShieldFriend", &wupa_ChatForm::OnClickShieldFriend},
        {"OnClickMakeTeam", &wupa_ChatForm::OnClickMakeTeam},
        {"OnClickClose", &wupa_ChatForm::OnClickClose},
    };
    for (const auto& [name, action] : kActions)
        if (message == name) {
            (this->*action)();
            return true;
        }
    // Kept out of the table because the method takes an argument, read here from the small-horn
    // toggle; a missing toggle counts as off.
    if (message == "SetHornChannelType") {
        SetHornChannelType(m_tglSmallHorn && m_tglSmallHorn->Value());
        return true;
    }
    // False tells the caller that the message was not handled here.
    return false;
}
