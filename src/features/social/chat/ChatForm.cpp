/*
 * Runs a tabbed chat window whose controls arrive as message names in ReceiveUiMessage and end in
 * small handlers. A tab handler goes through ShowTab, which records the channel shown and the
 * channel written to, switches the page and marks the form dirty. OnReset then copies that
 * channel's cache list into m_logLines and binds it to the table. Awake registers the instance
 * that the side panels look up, and the destructor withdraws it. The whisper and friends panels
 * are shown and hidden here, but they are opened through their own Instance, which can be null.
 */
#include "features/social/chat/ChatForm.h"

#include <any>

#include "features/items/ItemStorage.h"
#include "features/social/chat/ChatCache.h"
#include "features/social/chat/ChatFormShared.h"
#include "features/social/chat/ChatItemCells.h"
#include "features/social/chat/ChatPanels.h"
#include "features/social/chat/WhisperChatForm.h"
#include "features/social/lists/OnlineFriendForm.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Tween.h"
#include "resources/ResourceManager.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/UIItemSlotTable.h"
#include "ui/text/FaceExpression.h"
#include "ui/text/TextScroll.h"
#include "world/Hero.h"

using ChatDef::ChannelType;

// Static, so the send channel outlives a single window, unlike mShowMsgType. Each opening sets it
// back to tServer through OnClickWorld.
ChannelType ChatForm::mSendMsgType = ChannelType::tServer;

namespace {

// FillFaceList keeps only the atlas sprites whose names begin with this, so "f01" would enter the
// picker and "bg" would not.
constexpr const char* kFacePrefix = "f";
constexpr uint32_t kSystemChannelText = 400001012, kEmptyHornText = 40000094, kNoTalkText = 400004473,
                   kNoTeamTalkText = 400000645;

// Does not own the window: Awake sets it and the destructor clears it.
ChatForm* gLegacy = nullptr;

void PromptById(uint32_t text) { PromptBoxMgr::PopPromtpBubblingBoxById(text, false); }

// Flips the panel's own active flag; an unset reference is ignored.
void Toggle(const plaf::Ref<plaf::GameObject>& panel) {
    if (plaf::GameObject* o = panel.Get()) o->SetActive(!o->ActiveSelf());
}

bool Shown(const plaf::Ref<plaf::GameObject>& panel) { return panel && panel->ActiveSelf(); }

// The cache list a shown channel reads, or null for a channel outside the table.
ChatCache::LineList* ChannelLog(ChatCache& cache, ChannelType channel) {
    // The result points into the cache itself, so ShowChatLog copies the entries instead of
    // keeping the pointer.
    switch (channel) {
    case ChannelType::tWhisper: return &cache._localChatCacheWhipser;
    case ChannelType::tSpeak: return &cache._localChatCache;
    case ChannelType::tTeam: return &cache._localChatCacheTeam;
    case ChannelType::tGuild: return &cache._localChatCacheGang;
    case ChannelType::tServer: return &cache._localChatCacheServer;
    default: return nullptr;
    }
}

} // namespace

ChatForm::~ChatForm() {
    // Another window may have registered itself since, so only the instance still registered
    // clears the pointer.
    if (gLegacy == this) gLegacy = nullptr;
}

ChatForm* ChatForm::Instance() { return gLegacy; }

void ChatForm::Awake() {
    Form::Awake();
    gLegacy = this;
    mInsertItemString.clear();
    mRealMainSendString.clear();
    mRealWhisperSendString.clear();
}

// The pointer form of any_cast returns null on a type mismatch instead of throwing, so an argument
// of another type leaves its member unchanged. mArg0 may hold an int32_t or a FORMARG: an int32_t
// of 1 gives SetWhisper, while a uint32_t of 1 matches neither test.
void ChatForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    if (!p) return;
    if (const int32_t* arg = std::any_cast<int32_t>(&p->mArg0)) mArg = static_cast<FORMARG>(*arg);
    if (const FORMARG* arg = std::any_cast<FORMARG>(&p->mArg0)) mArg = *arg;
    if (const ObjGUID* guid = std::any_cast<ObjGUID>(&p->mArg1)) mWhisperGUID = *guid;
}

void ChatForm::OnClose() {
    Form::OnClose();
    // The mode lasts for one opening, while the whisper target is kept.
    mArg = FORMARG::Normal;
}

void ChatForm::OnOpen() {
    // Loaded once and then kept; a later opening tries again only while the reference is still
    // empty.
    if (!m_FaceExpression && ResourceManager::Instance())
        m_FaceExpression = dynamic_cast<CodeShare::UIFaceExpression*>(ResourceManager::Instance()->SetFaceExpression());
    // The handler captures the raw this pointer, so the grid must not report a selection once the
    // form is gone.
    if (CodeShare::UIItemGrid* grid = m_GridFaceExpression.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectFaceExpression(slot); };
    Form::OnOpen();
    plaf::SetActive(m_mainHtml, true);
    plaf::SetActive(m_whisperHtml, false);
    const bool voice = curInputType == ChatInputType::E_VOICE;
    // The text field and the voice button are complements: E_TEXT shows the first, E_VOICE the
    // second.
    if (plaf::InputField* input = m_input_chat.Get()) input->GetGameObject()->SetActive(!voice);
    plaf::SetActive(m_btn_chat_voice, voice);
    // Every opening starts on the world tab, whichever was shown before; this sets both channels,
    // returns to the main page and marks the form dirty.
    OnClickWorld();
    if (plaf::Toggle* first = m_intiToggle.Get()) first->SetValue(true);
    // Needs m_FaceExpression from above, and must run before the grid is given the list. The list
    // is a member so that its address stays valid after this call.
    chatshared::FillFaceList(m_FaceExpression, kFacePrefix, m_faceList);
    if (CodeShare::UIItemGrid* grid = m_GridFaceExpression.Get()) grid->DataProvider(&m_faceList);
    plaf::SetActive(m_FacePanel, false);
}

void ChatForm::OnReset() {
    Form::OnReset();
    ShowChatLog();
}

// Binds a copy of the entries, so a line added to the cache later appears only after another
// OnReset. The scroll position is reset on each call.
void ChatForm::ShowChatLog() {
    ChatCache* cache = ChatCache::Instance();
    ChatCache::LineList* list = cache ? ChannelLog(*cache, mShowMsgType) : nullptr;
    // A channel outside the table keeps the lines bound last.
    if (list) m_logLines.assign(list->begin(), list->end());
    if (CodeShare::UIItemSlotTable* table = m_GridChatContent.Get()) table->DataProvider(&m_logLines);
    if (plaf::ScrollView* scroll = m_ChatScrollView.Get()) scroll->ResetPosition();
}

// --- tabs ---

void ChatForm::ShowTab(ChannelType shown, std::optional<ChannelType> send, std::optional<bool> whisperPage, bool inputBar) {
    // An empty `send` keeps the write channel and an empty `whisperPage` keeps the page. General
    // passes both empty: pressed after Team it shows tSpeak, while mSendMsgType stays tTeam.
    mShowMsgType = shown;
    if (send) mSendMsgType = *send;
    if (whisperPage) {
        plaf::SetActive(m_mainHtml, !*whisperPage);
        plaf::SetActive(m_whisperHtml, *whisperPage);
    }
    plaf::SetActive(m_Input_Go, inputBar);
    Dirty(false);
}

void ChatForm::OnClickGeneral() { ShowTab(ChannelType::tSpeak, std::nullopt, std::nullopt, true); }
void ChatForm::OnClickWorld() { ShowTab(ChannelType::tServer, ChannelType::tServer, false, true); }
void ChatForm::OnClickWhisper() { ShowTab(ChannelType::tWhisper, ChannelType::tWhisper, true, true); }
void ChatForm::OnClickTeam() { ShowTab(ChannelType::tTeam, ChannelType::tTeam, false, true); }
void ChatForm::OnClickGuild() { ShowTab(ChannelType::tGuild, ChannelType::tGuild, false, true); }
// Shows the same tServer list as World, but hides the input bar and leaves the current page as it
// is.
void ChatForm::OnClickSystem() { ShowTab(ChannelType::tServer, ChannelType::tServer, std::nullopt, false); }

// --- whispers and panels ---

void ChatForm::SetWhisper(ObjGUID playerGUID, const std::string& playerName) {
    mWhisperGUID = playerGUID;
    whisperTargetName = playerName;
}

void ChatForm::ShowInsertPanel(InsertItemTarget target) {
    // Recorded whether the toggle shows or hides the panel; a second call in a row closes it
    // again.
    m_curInputTarget = target;
    Toggle(m_insertPanel);
}

void ChatForm::CloseInsertPanel() { plaf::SetActive(m_insertPanel, false); }

void ChatForm::OnClickWhispertoTarget() {
    SetWhisper(mLinkGUID, whisperTargetName);
    chatpanels::ShowContact(mLinkGUID, whisperTargetName);
    plaf::SetActive(m_showPlayerOper, false);
    // Activated before Instance is asked, because the panel may not exist until it is first shown.
    plaf::SetActive(m_whisperChat, true);
    if (WhisperChatForm* panel = WhisperChatForm::Instance()) panel->Open();
}

// The whisper panel always ends up shown: a visible one only has its contacts prepared again, a
// hidden one is activated and opened. ShowWhisperPanel, by contrast, toggles it.
void ChatForm::OnClickQuickWhisper() {
    if (Shown(m_whisperChat)) {
        if (WhisperChatForm* panel = WhisperChatForm::Instance()) panel->PrepareContactsData();
    } else {
        plaf::SetActive(m_whisperChat, true);  // its first showing makes the panel
        if (WhisperChatForm* panel = WhisperChatForm::Instance()) panel->Open();
    }
    plaf::SetActive(m_onlineFriend, false);
    plaf::SetActive(m_showPlayerOper, false);
    // Disabling the tween alone would leave the button at whatever tint it had reached, so the
    // colour is put back to opaque white.
    if (plaf::Sprite* button = m_btn_whisper.Get()) {
        if (auto* tween = button->GetGameObject()->GetComponent<plaf::Tweener>()) tween->SetEnabled(false);
        button->color = plaf::UiColor{1, 1, 1, 1};
    }
}

// The friends and whisper panels replace each other here, but hiding the friends list does not
// bring the whisper panel back.
void ChatForm::OnClickOnlineFriend() {
    if (Shown(m_onlineFriend)) {
        plaf::SetActive(m_onlineFriend, false);
    } else {
        plaf::SetActive(m_whisperChat, false);
        plaf::SetActive(m_onlineFriend, true);
        if (OnlineFriendForm* panel = OnlineFriendForm::Instance()) panel->Open();
    }
    plaf::SetActive(m_showPlayerOper, false);
}

void ChatForm::ShowWhisperPanel() {
    Toggle(m_whisperChat);
    // Tested after the toggle, so Open runs only when the panel has just been shown.
    if (Shown(m_whisperChat))
        if (WhisperChatForm* panel = WhisperChatForm::Instance()) panel->Open();
    plaf::SetActive(m_onlineFriend, false);
    plaf::SetActive(m_showPlayerOper, false);
}

// --- the horn ---

void ChatForm::OnClickHorn() {
    Toggle(m_hornPanel);
    // Runs on hiding as well as on showing, so a typed draft does not survive the toggle.
    RefreshHornPanel(true);
}

void ChatForm::RefreshHornPanel(bool cleanContext) {
    if (cleanContext)
        if (plaf::InputField* input = m_hornInput.Get()) input->SetValue("");
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    // A missing storage counts as no horns.
    const uint32_t horns = storage ? storage->GetItemAmount(HORN_ITEM_ID, 0, 0xFFFFFFFFu) : 0;
    const std::string count = std::to_string(horns);
    // The colour tags wrap the count alone: no horns give "[FF0000]0[-] / 1", three give "3 / 1".
    plaf::SetText(m_lbl_hornCount, horns == 0 ? "[FF0000]" + count + "[-] / 1" : count + " / 1");
}

void ChatForm::OnClickSendHorn() {
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    if (!storage || storage->GetItemAmount(HORN_ITEM_ID, 0, 0xFFFFFFFFu) == 0) return;
    const plaf::InputField* input = m_hornInput.Get();
    // A missing input field is treated like an empty text: the prompt appears and the panel stays
    // open.
    if (input && !input->Value().empty()) plaf::SetActive(m_hornPanel, false);
    else PromptById(kEmptyHornText);
}

void ChatForm::PushMessage(const std::string& text) {
    if (CodeShare::TextScroll* ticker = Ts.Get()) ticker->PushString(text);
}

// --- the input ---

void ChatForm::OnSelectFaceExpression(CodeShare::UIItemSlot* slot) {
    const auto face = slot ? slot->GetItemData<FaceExpressionItemData>() : nullptr;
    // A cell without an emoticon record leaves the picker open, as nothing was chosen.
    if (!face) return;
    const CodeShare::UIFaceExpression* atlas = face->uiFaceExpression.Get();
    // Without an atlas, or without a symbol for the sprite, nothing is appended, yet the picker
    // still closes.
    const auto symbol = atlas ? atlas->GetFaceExpressionSymbolStringFromSpriteName(face->spriteName) : std::nullopt;
    if (plaf::InputField* input = m_input_chat.Get(); input && symbol) input->SetValue(input->Value() + *symbol);
    plaf::SetActive(m_FacePanel, false);
}

void ChatForm::OnClickSendMsg() {
    plaf::InputField* input = m_input_chat.Get();
    if (!input || input->Value().empty()) return;
    // Returns before the input is touched, so the typed text stays in the field.
    if (mSendMsgType == ChannelType::tServer) return PromptById(kSystemChannelText);
    if (mSendMsgType == ChannelType::tWhisper) input->SetValue("");
}

void ChatForm::OnPressTalk() {
    const bool talkChannel = mSendMsgType == ChannelType::tTeam || mSendMsgType == ChannelType::tGuild ||
                             mSendMsgType == ChannelType::tServer;
    // A guild channel without a guild gets the same text as a channel that has no talk, such as
    // tWhisper. Only the team channel has a text of its own for missing membership.
    if ((mSendMsgType == ChannelType::tGuild && !chatshared::HeroHasGuild()) || !talkChannel) return PromptById(kNoTalkText);
    if (mSendMsgType == ChannelType::tTeam && !chatshared::HeroHasTeam()) PromptById(kNoTeamTalkText);
}

void ChatForm::SetLockScroll() {
    // An unset toggle counts as unlocked; GetIsRefreshText returns the inverse of this flag.
    bLockScroll = m_tg_scroll && m_tg_scroll->Value();
    if (bLockScroll) Dirty(false);
}

void ChatForm::ClearInputBar() {
    if (plaf::InputField* input = m_input_chat.Get(); input && !input->Value().empty()) input->SetValue("");
}

// Names are matched exactly and with case, so a new control in the layout needs its own branch
// here. The result tells only whether the name is known: true comes back even when the handler did
// nothing.
bool ChatForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickGeneral") OnClickGeneral();
    else if (message == "OnClickWorld") OnClickWorld();
    else if (message == "OnClickWhisper") OnClickWhisper();
    else if (message == "OnClickTeam") OnClickTeam();
    else if (message == "OnClickGuild") OnClickGuild();
    else if (message == "OnClickSystem") OnClickSystem();
    else if (message == "OnClickInsert") OnClickInsert();
    else if (message == "OnClickCloseInsert") CloseInsertPanel();
    else if (message == "OnClickWhispertoTarget") OnClickWhispertoTarget();
    else if (message == "OnClickQuickWhisper") OnClickQuickWhisper();
    else if (message == "OnClickOnlineFriend") OnClickOnlineFriend();
    else if (message == "ShowWhisperPanel") ShowWhisperPanel();
    else if (message == "OnClickHorn") OnClickHorn();
    else if (message == "OnClickSendHorn") OnClickSendHorn();
    else if (message == "OnClickFace") plaf::SetActive(m_FacePanel, true);
    else if (message == "OnCloseFacePanel") plaf::SetActive(m_FacePanel, false);
    else if (message == "OnClickSendMsg") OnClickSendMsg();
    else if (message == "OnPressTalk") OnPressTalk();
    else if (message == "SetLockScroll") SetLockScroll();
    else if (message == "ClearInputBar") ClearInputBar();
    else if (message == "OnClickSelectChannel") Toggle(m_channelSelect);
    else if (message == "OnClickCloseChannelSelect") plaf::SetActive(m_channelSelect, false);
    else if (message == "OnClickClose") SafeClose();
    else if (message == "OnClickWhisperClose" || message == "OnClickCloseWhisper") plaf::SetActive(m_whisperChat, false);
    else if (message == "OnClickCloseHornPanel") plaf::SetActive(m_hornPanel, false);
    else if (message == "OnClickCloseFriend") plaf::SetActive(m_onlineFriend, false);
    else if (message == "OnClickClosePlayerOper" || message == "OnClickViewPlayer" || message == "OnClickMakeFriend" ||
             message == "OnClickShieldFriend" || message == "OnClickMakeTeam" || message == "OnClickMenuIgnore")
        plaf::SetActive(m_showPlayerOper, false);
    else return false;
    return true;
}
