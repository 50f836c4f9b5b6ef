/*
 * Runs the small chat strip: it collects chat lines and draws them in batches, shows horn lines
 * one after another, and keeps the state of the voice and shield buttons. ShowChatMessage only
 * fills m_chatCache; OnFrame advances the timers and lets UpdateChatCache redraw the list. Horn
 * lines run on Invoke instead, with UpdateHornChatCache and FadeTextList calling each other until
 * the queue is empty. Awake registers the strip for Instance, and it is withdrawn on destruction.
 */
#include "features/social/chat/ChatMiniForm.h"

#include <any>
#include <cstdint>
#include <string>

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/social/Social.h"
#include "features/social/chat/ChatCache.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/ShownWidgets.h"
#include "data/ports/GameStatePort.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/TextList.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "resources/ResourceManager.h"
#include "ui/text/MarkupEscape.h"
#include "world/Hero.h"

namespace {

ChatMiniForm* gChatStrip = nullptr;

constexpr int32_t kServerChannel = static_cast<int32_t>(ChatDef::ChannelType::tServer);
constexpr uint64_t kCantFindPlayerText = 400000405;
constexpr uint32_t kShieldLockedText = 6252, kNoShieldText = 6251, kHalfShieldText = 6253, kAllShieldText = 6255;
constexpr float kShieldLockSeconds = 2, kDrawDelaySeconds = 1, kExtentStep = 70, kExtentSeconds = 0.3f;

// Without an AppGame the unscaled frame time is used, which does not follow the game's time scale.
float RealFrameTime() {
    const AppGame* app = AppGame::Instance();
    return app ? app->RealDeltaTime(true) : plaf::Time::UnscaledDeltaTime();
}

// An event parameter as text: numbers in decimal, strings as they are.
std::string ParamText(const MPEventArgs& args, size_t index) {
    // A missing parameter reads as empty text, so a caller may ask for an index the event does not
    // carry.
    if (index >= args.m_Params.size()) return "";
    const std::any& value = args.m_Params[index];
    // any_cast matches only the exact stored type, so each width and sign needs its own test. A
    // type not listed, such as bool, gives an empty text, and a float of 1.5 gives "1.500000".
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* v = std::any_cast<uint64_t>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<int64_t>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<uint32_t>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<int32_t>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<float>(&value)) return std::to_string(*v);
    return "";
}

} // namespace

ChatMiniForm* ChatMiniForm::Instance() { return gChatStrip; }

void ChatMiniForm::ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty `from` would match at every position and the loop would not end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again: "a" to "aa" turns "aa" into "aaaa" and stops.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

ChatMiniForm::~ChatMiniForm() {
    if (gChatStrip == this) gChatStrip = nullptr;
}

void ChatMiniForm::OnDestroyed() {
    // Handlers registered for this object must go before it does, or the hero would call into a
    // destroyed strip.
    if (mHeroHandlerAdded) Hero::Instance().RemoveAllAttrEventHandlerOfObj(this);
    mHeroHandlerAdded = false;
    if (gChatStrip == this) gChatStrip = nullptr;
    Form::OnDestroyed();
}

// --- life cycle ---

void ChatMiniForm::Awake() {
    Form::Awake();
    gChatStrip = this;
    if (plaf::TextList* list = TextList.Get())
        if (plaf::Label* label = list->GetGameObject()->GetComponentInChildren<plaf::Label>(true))
            if (ResourceManager* resources = ResourceManager::Instance()) label->mFaceExpression = resources->SetFaceExpression();
    SetUpBar();
}

// A strip that is already open skips Form::Open and runs OnOpen directly, so its contents are set
// up again.
void ChatMiniForm::Open() {
    if (IsClosed()) Form::Open();
    else OnOpen();
}

void ChatMiniForm::OnOpen() {
    Form::OnOpen();
    InitChatData();
    plaf::SetActive(m_selectedChangeUse, false);
    plaf::SetActive(m_selectedChangeUse2, false);
    // The bar as the server last restored it: no item event may follow the opening.
    InitUseItemGrid();
}

// These lines go straight into the text list and not into m_chatCache, so the first redraw by
// UpdateChatCache replaces them.
void ChatMiniForm::InitChatData() {
    plaf::TextList* list = TextList.Get();
    const ChatCache* chat = ChatCache::Instance();
    if (!list || !chat) return;
    const auto& cached = chat->_localChatCache;
    const size_t n = cached.size();
    // Starts at the last two entries: five cached lines start at index 3. The test keeps the
    // unsigned subtraction from wrapping when there are fewer than two.
    for (size_t i = n >= 2 ? n - 2 : 0; i < n; ++i)
        if (cached[i]) list->Add(cached[i]->channelName + cached[i]->name + cached[i]->chat);
}

void ChatMiniForm::OnReset() {
    Form::OnReset();
    RedrawBar();
    if (plaf::TweenAlpha* fade = fadeTextTween.Get())
        fade->GetGameObject()->SetActive(AskHook(GameStatePort::Get().IsFunctionUnlocked, false, 6u));
}

void ChatMiniForm::OnFrame() {
    Form::OnFrame();
    const float dt = RealFrameTime();
    // The timer holds a point in real time, not a remaining duration. Values of 0 or below mean
    // that no talk is running, hence the first test.
    if (m_fTalkExpireTimer > 0 && m_fTalkExpireTimer < plaf::Time::RealtimeSinceStartup()) OnReleaseVoice();
    UpdateTime += dt;
    if (UpdateTime >= UpdateIntervalTime) {
        // Set to zero instead of reduced by the interval, so a long frame causes one call and not
        // several.
        UpdateTime = 0;
        OnGetNewItem();
    }
    if (!isCanChange) {
        timer += dt;
        // The comparison is strict: with frames of 0.5 seconds the fourth reaches 2.0 and stays
        // locked, and the fifth unlocks.
        if (timer > kShieldLockSeconds) {
            isCanChange = true;
            timer = 0;
        }
    }
    UpdatePracticeView(dt);
    UpdateChatCache(dt);
    UpdateNewEquip(dt);
}

void ChatMiniForm::OnMPEventHandler(const MPEventArgs& args) {
    // An inactive strip drops the event completely, before the base handler sees it, and does not
    // catch up later.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    Form::OnMPEventHandler(args);
    if (args.Type == MPETypes::VOICE_UPLOAD_FINISH) {
        // Parameters 1 and 2 change places in the text: 7, "a", "b" are logged as
        // "[url=voice:7][es:__voice][/url]b  a". The event ends here and does not reach
        // OnBarEvent.
        plaf::Log::Info("ChatForm VOICE_UPLOAD_FINISH: " +
                        StringBuilderManager::FormatArgs("[url=voice:{0}][es:__voice][/url]{1}  {2}",
                                                         {ParamText(args, 0), ParamText(args, 2), ParamText(args, 1)}));
        return;
    }
    OnBarEvent(args);
}

// --- lines ---

void ChatMiniForm::ShowChatMessage(int32_t channelNum, const std::string& sendername, ObjGUID senderId, const std::string& msg,
                                   int32_t viplevel, uint32_t) {
    // Lines from ignored senders are dropped before any formatting; without a social object nobody
    // is filtered.
    if (const Social* social = Hero::Instance().social(); social && social->IsIgnore(senderId)) return;
    const bool gm = sendername.rfind("GM", 0) == 0;
    const std::string tag = DataManager::GetColorTextChat(channelNum, false);
    std::string text = msg;
    // Only this exact sentence on the server channel is swapped for the text table's wording.
    if (channelNum == kServerChannel && text == "Can't Find Player!") text = DataManager::GetTextById(kCantFindPlayerText);
    // The name sits inside the line's link as plain text: its brackets cannot open mark-up.
    const std::string name = EscapeMarkup(sendername);
    const std::string id = std::to_string(senderId.value);
    std::string sender;
    // An empty name leaves the sender part out, so the line is just tag and text. Otherwise the
    // red layout is tested before the VIP one, so a VIP level does not change it.
    if (sendername.empty()) {
    } else if (gm) {
        sender = StringBuilderManager::FormatArgs("[url={0}][FF0000]【{1}】[-][/url]", {id, name});
        text = StringBuilderManager::FormatArgs("[FF0000]{0}[-]", {text});
    } else if (viplevel != 0) {
        sender = StringBuilderManager::FormatArgs(" {0}[url={1}][FFF98D]{2}:[-][/url]",
                                                  {DataManager::GetSpokesmanHexColorByVipLevel(viplevel), id, name});
    } else {
        // Sender id 7 with the name "Hero1" gives "[url=7][FFF98D]Hero1:[-][/url]".
        sender = StringBuilderManager::FormatArgs("[url={0}][FFF98D]{1}:[-][/url]", {id, name});
    }
    m_chatCache.push_back(tag + sender + text);
    // One line was added, so removing the oldest one is enough to return to kStripLines.
    if (m_chatCache.size() > kStripLines) m_chatCache.erase(m_chatCache.begin());
    m_chatCacheChanged = true;
}

// Time counts only while a change is waiting, and a new line does not restart it. Lines arriving
// within the delay therefore share one redraw, and a steady stream still gets drawn.
void ChatMiniForm::UpdateChatCache(float deltaTime) {
    if (!m_chatCacheChanged) return;
    m_chatCacheUpdateTime += deltaTime;
    if (m_chatCacheUpdateTime <= kDrawDelaySeconds) return;
    if (plaf::TextList* list = TextList.Get()) {
        list->Clear();
        for (const std::string& line : m_chatCache) list->Add(line);
    }
    m_chatCacheChanged = false;
    m_chatCacheUpdateTime = 0;
}

// --- the horn queue ---

void ChatMiniForm::AddHornLine(const std::string& line) {
    m_chatCacheOfHorn.push_back(line);
    // Only a line that finds the queue empty starts the display. Later ones wait for FadeTextList;
    // starting again for them would add a second timer and cut the current line short.
    if (m_chatCacheOfHorn.size() == 1) UpdateHornChatCache();
}

// The line on show stays at the front until its time is up, which is why AddHornLine can tell from
// the size whether one is running.
void ChatMiniForm::UpdateHornChatCache() {
    if (m_chatCacheOfHorn.empty()) return;
    if (plaf::Label* label = m_HornTextlbl.Get()) label->SetText(m_chatCacheOfHorn.front());
    const float delay = static_cast<float>(DataManager::GetGlobalValueValue(global_value_Id::ChuanyinShowTime));
    Invoke("FadeTextList", delay, [this] { FadeTextList(); });
}

void ChatMiniForm::FadeTextList() {
    // Removes the line whose time has ended. With A and B queued, B is shown next and gets a full
    // delay of its own; the closing steps below run only once the queue is empty.
    if (!m_chatCacheOfHorn.empty()) m_chatCacheOfHorn.erase(m_chatCacheOfHorn.begin());
    if (!m_chatCacheOfHorn.empty()) {
        UpdateHornChatCache();
        return;
    }
    if (plaf::TweenAlpha* horn = m_FadeHornTw.Get()) horn->PlayForward();
    m_hornSfxName.clear();
    if (plaf::GameObject* sfx = m_HornSfx.Get())
        if (SfxUILoader* loader = sfx->GetComponent<SfxUILoader>()) loader->SetSfxName("");
    if (plaf::TweenAlpha* lines = fadeTextTween.Get()) lines->PlayReverse();
}

void ChatMiniForm::OnVoicePlayed(const std::string& msg, const std::string& newmsg) {
    // Equal texts mean there was no unplayed mark to change, as when a link is played again.
    if (msg == newmsg) return;
    plaf::TextList* list = TextList.Get();
    if (!list) return;
    // The strip does not know which line holds the link, so every line is searched and written
    // back by index.
    for (size_t i = 0; i < list->Lines().size(); ++i) {
        std::string line = list->Lines()[i];
        ReplaceAll(line, msg, newmsg);
        list->SetLine(i, line);
    }
}

// --- buttons ---

void ChatMiniForm::OnClickExtent() {
    // The same step is applied to the text, the line sprite and the background so that they move
    // together. A label height of 100 grows to 170, and the next click takes it back to 100.
    const float step = m_bIsExtented ? -kExtentStep : kExtentStep;
    const int delta = static_cast<int>(step);
    if (plaf::TextList* list = TextList.Get())
        if (plaf::Label* label = list->GetGameObject()->GetComponentInChildren<plaf::Label>(true))
            plaf::TweenHeight::Begin(label->GetGameObject(), kExtentSeconds, label->height + delta);
    if (plaf::Sprite* line = m_spLeftLine.Get()) plaf::TweenWidth::Begin(line->GetGameObject(), kExtentSeconds, line->width + delta);
    if (plaf::Sprite* bg = m_spBg.Get()) plaf::TweenHeight::Begin(bg->GetGameObject(), kExtentSeconds, bg->height + delta);
    m_bIsExtented = !m_bIsExtented;
}

// The three shield buttons share this one lock. A press during it only shows the locked text and
// does not restart the wait; OnFrame lifts the lock.
void ChatMiniForm::ChangeShield(uint32_t acceptedText) {
    if (!isCanChange) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kShieldLockedText), true);
        return;
    }
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(acceptedText), true);
    isCanChange = false;
    timer = 0;
    Dirty(false);
}

void ChatMiniForm::OnClickNoShiled() { ChangeShield(kNoShieldText); }
void ChatMiniForm::OnClickHalfShiled() { ChangeShield(kHalfShieldText); }
void ChatMiniForm::OnClickAllShiled() { ChangeShield(kAllShieldText); }

void ChatMiniForm::OnHoldVoice() {
    // A repeated hold is ignored, so it cannot push the deadline further out.
    if (m_bTalkPress) return;
    m_bLastPressHold = true;
    m_bTalkPress = true;
    m_bDragOut = false;
    m_fTalkExpireTimer = plaf::Time::RealtimeSinceStartup() + SPEAK_LIMIT_TIME;
}

void ChatMiniForm::OnReleaseVoice() {
    // Both the button and the expiry check in OnFrame end up here; whichever comes second finds
    // the flag cleared and does nothing.
    if (!m_bTalkPress) return;
    m_bTalkPress = false;
    m_bDragOut = false;
    // A negative value switches off the expiry check in OnFrame.
    m_fTalkExpireTimer = -1;
}

void ChatMiniForm::OnDragOut() {
    plaf::Log::Info("Drag Out");
    // Leaving the button counts only during a hold, and OnDragOver takes it back.
    if (m_bTalkPress) m_bDragOut = true;
}

void ChatMiniForm::OnDragOver() {
    plaf::Log::Info("Drag Over");
    if (m_bTalkPress && m_bDragOut) m_bDragOut = false;
}

// OnHoldVoice sets this flag, so it tells whether the last gesture was a hold or a click.
void ChatMiniForm::OnClickVoice() { m_bLastPressHold = false; }

void ChatMiniForm::OnClickSubVoice(const plaf::GameObject* btnObj) {
    if (!btnObj) return;
    // The channel follows from the button object's name, so these spellings must match the layout.
    // Another name keeps the previous channel.
    const std::string& name = btnObj->Name();
    if (name == "btnSubVioce1") m_nVoiceType = ChatDef::ChannelType::tServer;
    else if (name == "btnSubVioce2") m_nVoiceType = ChatDef::ChannelType::tGuild;
    else if (name == "btnSubVioce3") m_nVoiceType = ChatDef::ChannelType::tTeam;
}

bool ChatMiniForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    using Handler = void (ChatMiniForm::*)();
    // Built once on the first call. It holds only handlers without parameters, so a new button of
    // that kind needs just one entry.
    static const std::pair<std::string_view, Handler> kButtons[] = {
        {"OnClickExtent", &ChatMiniForm::OnClickExtent},
        {"OnClickNoShiled", &ChatMiniForm::OnClickNoShiled},
        {"OnClickHalfShiled", &ChatMiniForm::OnClickHalfShiled},
        {"OnClickAllShiled", &ChatMiniForm::OnClickAllShiled},
        {"OnClickVoice", &ChatMiniForm::OnClickVoice},
        {"OnHoldVoice", &ChatMiniForm::OnHoldVoice},
        {"OnReleaseVoice", &ChatMiniForm::OnReleaseVoice},
        {"OnDragOut", &ChatMiniForm::OnDragOut},
        {"OnDragOver", &ChatMiniForm::OnDragOver},
        {"OnClickExpectedBtn", &ChatMiniForm::OnClickExpectedBtn},
        {"OnClickAnyWhereToCloseSecondUsePanel", &ChatMiniForm::OnClickAnyWhereToCloseSecondUsePanel},
        {"CloseUseItemPanel", &ChatMiniForm::CloseUseItemPanel},
        {"OnClickShowNewEquip", &ChatMiniForm::OnClickShowNewEquip},
        {"OnClickCloseNewEquip", &ChatMiniForm::OnClickCloseNewEquip},
        {"onClickUseShortCutItem", &ChatMiniForm::onClickUseShortCutItem},
        {"onClickCloseShortCutUseItem", &ChatMiniForm::onClickCloseShortCutUseItem},
        {"onClickShortcutRenew", &ChatMiniForm::onClickShortcutRenew},
        {"onClickCloseShortcutRenew", &ChatMiniForm::onClickCloseShortcutRenew},
        {"OnClickQuickBuyItem", &ChatMiniForm::OnClickQuickBuyItem},
        {"OnClickCloseQuickBuy", &ChatMiniForm::OnClickCloseQuickBuy},
        {"OnClickLevelBenefit", &ChatMiniForm::OnClickLevelBenefit},
        {"OnClickCloseLevelBenefit", &ChatMiniForm::OnClickCloseLevelBenefit},
        {"OnClickOnlineBenefit", &ChatMiniForm::OnClickOnlineBenefit},
        {"OnClickPriactice", &ChatMiniForm::OnClickPriactice},
    };
    // Kept out of the table because its handler needs the sender to tell the buttons apart.
    if (message == "OnClickSubVoice") {
        OnClickSubVoice(sender);
        return true;
    }
    for (const auto& [name, handler] : kButtons)
        if (name == message) {
            (this->*handler)();
            return true;
        }
    return false;
}
