/*
 * Plays a conversation line by line as a dialogue window, a cut-scene caption or speech bubbles,
 * depending on the row's type. SetupArg takes the arguments, OnReset loads the lines through
 * ChatMenu, and OnFrame draws the line at m_nextDialog again every frame. OnClickNext moves that
 * index on, called by a click, by the AutoSkip timeout or by a closing bubble. After the last line
 * the form closes, and OnClose ends the talk status, runs the finish callback and wakes the
 * automatic control that OnOpen suspended.
 */
#include "features/quests/npc/NpcChatForm.h"

#include <algorithm>
#include <limits>

#include "app/AppGame.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/QuestRows.h"
#include "data/rows/ResourceRows.h"
#include "features/items/Item.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "features/quests/npc/NpcRequests.h"
#include "hud/HudHooks.h"
#include "hud/guides/TutorialComponent.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Time.h"
#include "platform/Utf8Encode.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/web/UIItemTexture.h"
#include "ui/FormParamter.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/NearestTargets.h"

namespace {
constexpr float kBubbleHeight = 2.7f;
constexpr float kMinBubbleSeconds = 3;
constexpr float kBubbleGap = 0.6f;
constexpr uint32_t kNpcPt = 4;  // QuestObjType::NPCPt

// An argument that is missing or of another type gives the fallback.
template <class T> T ArgOr(const std::any& value, T fallback) {
    const T* arg = CodeShare::ArgAs<T>(value);
    return arg ? *arg : fallback;
}

// Real time paces the skipping, the caption and the bubbles; game time paces the talk status
// messages.
double RealNow() { return plaf::Time::RealtimeSinceStartup(); }
double GameNow() { return plaf::Time::Now(); }

bool Shown(const plaf::Ref<plaf::GameObject>& object) {
    plaf::GameObject* go = object.Get();
    return go && go->ActiveSelf();
}
} // namespace

void NPCAnswerItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // A record of another kind gives null here and an empty label, so a reused slot does not keep
    // its old answer.
    mItemData = std::dynamic_pointer_cast<NPCAnswerItem>(nItemData);
    if (plaf::Label* label = lblAnswerLabel.Get()) label->SetText(mItemData ? mItemData->strAnswer : std::string());
}

int32_t NpcChatForm::GetDialogueType(uint32_t dialogueId) {
    const QuestDialogue* row = DBMgr::Instance().tblQuestDialogue->GetEntry(dialogueId);
    // The -1 for an unknown dialogue is what makes OnReset close the form.
    return row ? static_cast<int32_t>(row->type) : -1;
}

void NpcChatForm::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = mAwardGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnClickItem(slot); };
}

void NpcChatForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    m_questTypeId = ArgOr<uint32_t>(p->mArg0, 0);
    m_chatId = ArgOr<uint32_t>(p->mArg1, 0);
    const auto* finished = CodeShare::ArgAs<std::function<void()>>(p->mArg2);
    // Without a callback argument the one from an earlier opening is dropped.
    m_OnFinished = finished ? *finished : nullptr;
    isTalkPause = ArgOr<bool>(p->mArg3, false);
    m_npcGUID = ArgOr<ObjGUID>(p->mArg4, ObjGUID());
    m_type = GetDialogueType(m_chatId);
    using Type = QuestDialogue::Type;
    // Any other type leaves the flag as it was.
    if (m_type == static_cast<int32_t>(Type::Normal)) m_IsNeedSetLayer = true;
    else if (m_type == static_cast<int32_t>(Type::Bubble) || m_type == static_cast<int32_t>(Type::Cutscene))
        m_IsNeedSetLayer = false;
    m_skipTime = 0;
}

void NpcChatForm::OnOpen() {
    RunHook(HudHooks::Get().SuspendAutoWay4Control);
    m_bDelayClose = false;
    // Set anew at each opening, so that OnClose reports the end of this talk as well.
    mTalkEnded = false;
    switchView = 1;
    plaf::SetActive(imageBg1, true);
    plaf::SetActive(imageBg2, false);
    plaf::SetActive(imageBg3, false);
    TableForm::OnOpen();
}

void NpcChatForm::OnReset() {
    if (m_type < 0) {
        SafeClose();
        return;
    }
    TableForm::OnReset();
    // The bubble time of an earlier conversation must not hold back the first line.
    m_bubEndTime = 0;
    ShowDialogue();
}

void NpcChatForm::ShowDialogue() {
    GetGameObject()->SetActive(true);
    if (m_chatId == 0) return;
    // ChatMenu also writes the conversation's last non-zero speaker to m_npcId.
    m_chatMenu = ChatMenu(m_chatId, m_npcId);
    m_nextDialog = 0;
    m_textLength = 0;
    m_bDelayClose = false;
    m_DialogueProcessing = true;
    ShowDailog();
}

void NpcChatForm::OnFrame() {
    TableForm::OnFrame();
    // The second half of DelayClose: the panel is already invisible, and the close happens on this
    // later frame.
    if (m_bDelayClose) {
        m_bDelayClose = false;
        IsMustClose(true);
    }
    if (m_DialogueProcessing) ShowDailog();
    // Repeats the paused status about once per second of game time until OnClose sets mTalkEnded.
    if (isTalkPause && !mTalkEnded && GameNow() >= nextTime) {
        nextTime = GameNow() + 1;
        NpcRequests::SendSyncNpcTalkStatus(m_npcGUID, true);
    }
}

void NpcChatForm::ShowDailog() {
    const auto& rows = m_chatMenu.dialogueContentList;
    if (rows.empty() || m_nextDialog < 0 || static_cast<size_t>(m_nextDialog) >= rows.size()) return;
    const QuestDialogue& line = *rows[static_cast<size_t>(m_nextDialog)];
    const std::string& text = m_chatMenu.dialogList[static_cast<size_t>(m_nextDialog)].dialogue;
    const float delay = static_cast<float>(line.keep / 1000);
    SetDialogueType(static_cast<int32_t>(line.type));
    switch (static_cast<QuestDialogue::Type>(line.type)) {
    case QuestDialogue::Type::Normal:
        if (plaf::Label* label = m_chatDailogLabel.Get()) label->SetText(text);
        if (line.who != 0) {
            if (plaf::Label* name = m_NpcName.Get()) name->SetText(DataManager::GetCreatureName(line.who) + ":");
        } else if (plaf::Label* name = m_chatName.Get()) {
            name->SetText(Hero::Instance().Name() + ":");
        }
        AutoSkip();
        break;
    case QuestDialogue::Type::Cutscene: {
        ShowCutSceneString(text);
        std::string path = DEFAULT_CUTSCENE_PATH;
        // Without a picture id the default background is used; an id with no row gives an empty
        // path.
        if (line.param != 0) {
            const ResourceTexture* picture = DBMgr::Instance().tblResourceTexture->GetEntry(line.param);
            path = picture ? picture->strFile : std::string();
        }
        if (UIItemTexture* bg = m_CutSceneBg.Get()) bg->LoadBoundUI(path, nullptr);
        break;
    }
    case QuestDialogue::Type::Bubble: {
        // Leaves the method while a bubble is still due, so the rewards are not rebuilt either.
        // OnClickNext does not reset this time, so the next line also waits for it.
        if (RealNow() < m_bubEndTime) return;
        // Speaker 0 is the hero; others are searched with no distance limit. If none is found,
        // m_bubEndTime stays unchanged and the search repeats next frame.
        LocatableController* speaker =
            line.who != 0 ? NearestTargets::GetNearestLocatableController(kNpcPt, line.who, nullptr,
                                                                          std::numeric_limits<float>::max())
                          : Hero::Instance().controller();
        if (speaker) PlayBubble(text, *speaker, std::max(delay, kMinBubbleSeconds));
        break;
    }
    default: break;
    }
    ShowRewards();
}

plaf::GameObject* NpcChatForm::FrameBackground() const {
    // ShowRewards sets switchView to 2 when it changes to the reward background; until then
    // imageBg1 is the frame.
    if (switchView == 0 || switchView == 1) return imageBg1.Get();
    if (switchView == 2) return imageBg2.Get();
    return nullptr;
}

void NpcChatForm::ShowRewards() {
    CodeShare::UIItemGrid* grid = mAwardGrid.Get();
    CodeShare::UIItemDataList scratch;
    // The scratch list lets the rewards be collected without a grid, because the choice of
    // background depends on them too.
    CodeShare::UIItemDataList& list = grid ? grid->InitDataProvider() : scratch;
    list.clear();
    if (const QuestPrototype* quest = DBMgr::Instance().tblQuestPrototype->GetEntry(m_questTypeId)) {
        const Hero& hero = Hero::Instance();
        const uint32_t career = static_cast<uint32_t>(hero.Career());
        const uint32_t gender = static_cast<uint32_t>(hero.GetGender());
        constexpr uint32_t kNoBagIndex = std::numeric_limits<uint32_t>::max();
        for (const QuestItemReward& reward : quest->questRewardItems) {
            auto record = Item::CreateGameItemData(reward.itemTypeID, reward.itemCount, true, true, kNoBagIndex);
            // onlyCareer is a bit mask: career 3 needs bit 3, so a mask of 8 admits it and a mask
            // of 0 admits nobody. The range check keeps the shift below 32. For onlyGender, 0
            // means no restriction.
            const bool forCareer = career < 32 && ((reward.onlyCareer >> career) & 1u) != 0;
            const bool forGender = reward.onlyGender == 0 || reward.onlyGender == gender;
            if (record && forCareer && forGender) list.push_back(record);
        }
        for (const QuestChequeReward& cheque : quest->questRewardCheques) {
            if (cheque.isExtra) continue;
            auto record = Item::CreateGameItemData(cheque.chequeType, static_cast<uint32_t>(cheque.chequeValue), true,
                                                   true, kNoBagIndex);
            if (record) list.push_back(record);
        }
    }
    // Has to come before the line check below, which hides or shows whichever frame
    // FrameBackground returns after this choice.
    if (!list.empty() && imageBg2) {
        plaf::SetActive(imageBg1, false);
        if (!Shown(imageBg2)) {
            switchView = 2;
            plaf::SetActive(imageBg2, true);
        }
    }
    // The first of several lines hides the rewards and the frame behind imageBg3; the second line,
    // index 1, brings them back. Later lines change nothing, and a single-line conversation keeps
    // its frame from the start.
    if (m_nextDialog == 0 && m_chatMenu.dialogueContentList.size() > 1) {
        if (grid) grid->GetGameObject()->SetActive(false);
        if (plaf::GameObject* bg = FrameBackground()) bg->SetActive(false);
        plaf::SetActive(imageBg3, true);
    } else if (m_nextDialog == 1) {
        if (grid) grid->GetGameObject()->SetActive(true);
        if (plaf::GameObject* bg = FrameBackground()) bg->SetActive(true);
        plaf::SetActive(imageBg3, false);
    }
    if (grid) grid->DataProvider(&list);
}

void NpcChatForm::AutoSkip() {
    // The first call for a line sets the deadline and later frames compare against it. OnClickNext
    // resets it to 0, so each line gets the full waitTime.
    if (m_skipTime == 0) m_skipTime = RealNow() + waitTime;
    else if (RealNow() > m_skipTime) OnClickNext();
}

void NpcChatForm::ShowCutSceneString(const std::string& text) {
    if (RealNow() < m_TextIntervalTime) return;
    m_TextIntervalTime = RealNow() + m_TextInterval;
    // Counting code points of the stripped text keeps a cut from splitting a colour tag or a
    // multi-byte character. For a two-character text the caption shows 0, 1, then 2 characters,
    // one step per m_TextInterval, and m_textLength stops at 2.
    const std::u32string all = plaf::Label::StripMarkup(text);
    const std::u32string shown = all.substr(0, static_cast<size_t>(std::max(m_textLength, 0)));
    std::string caption;
    for (char32_t c : shown) plaf::AppendUtf8(caption, c);
    if (plaf::Label* label = m_Cutscenelbl.Get()) label->SetText(caption);
    if (static_cast<size_t>(m_textLength) < all.size()) ++m_textLength;
}

void NpcChatForm::PlayBubble(const std::string& text, LocatableController& speaker, float interval) {
    // A delay of 2 seconds is raised to 3 by the caller, so the next bubble may start after 3.6:
    // the gap covers the bubble's half-second fade. Set before the manager is looked up, so that
    // without one the line is not retried every frame.
    m_bubEndTime = RealNow() + interval + kBubbleGap;
    NpcBubblingManager* bubbles = NpcBubblingManager::Instance();
    if (!bubbles) return;
    // The bubble can outlive this form, so its callback holds a reference that it checks before
    // use.
    plaf::Ref<NpcChatForm> self(this);
    bubbles->PopMsgBox(speaker.Guid, text, speaker.GetGameObject(), interval, kBubbleHeight, 0, [self] {
        if (NpcChatForm* form = self.Get()) form->OnClickNext();
    });
}

void NpcChatForm::OnClickNext() {
    // An empty conversation gives -1, so the first call already closes the form.
    const int32_t last = static_cast<int32_t>(m_chatMenu.dialogueContentList.size()) - 1;
    if (m_nextDialog >= last) {
        m_DialogueProcessing = false;
        // When SafeClose reports false, OnClose is called directly, so that the talk status and
        // the finish callback are still handled.
        if (SafeClose()) return;
        OnClose();
        return;
    }
    // Timer and caption length belong to one line; the new line itself is drawn by the next
    // OnFrame.
    m_skipTime = 0;
    m_textLength = 0;
    ++m_nextDialog;
}

void NpcChatForm::OnClickSkip() {
    m_DialogueProcessing = false;
    if (!SafeClose()) OnClose();
}

void NpcChatForm::OnClickItem(CodeShare::UIItemSlot* slot) {
    auto record = slot ? std::dynamic_pointer_cast<CodeShare::UIGameItemData>(slot->nItemData) : nullptr;
    if (!record || !record->pItem) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->ShowItemTips(record->pItem, CodeShare::TipsOpenType::None);
}

void NpcChatForm::OnSelectAnswer(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    if (auto answer = std::dynamic_pointer_cast<NPCAnswerItem>(slot->nItemData))
        if (AppGame* game = AppGame::Instance())
            game->PlayAudio(answer->IsRight() ? "1033_ui_shortwin" : "1034_ui_shortlose", PlayAudioType::UI, false);
    m_DialogueProcessing = false;
    SafeClose();
}

void NpcChatForm::DelayClose() {
    // Hides the form at once, while the close itself waits for OnFrame.
    if (plaf::Panel* panel = GetGameObject()->GetComponent<plaf::Panel>()) panel->alpha = 0;
    m_bDelayClose = true;
}

void NpcChatForm::OnClose() {
    TableForm::OnClose();
    // OnClose can run more than once, through the direct calls above; mTalkEnded lets the end of
    // the pause be sent a single time.
    if (isTalkPause && !mTalkEnded) NpcRequests::SendSyncNpcTalkStatus(m_npcGUID, false);
    mTalkEnded = true;
    if (m_OnFinished) {
        // Moved out and cleared before the call, so that a callback which closes this form again
        // does not run twice, and one it sets for a new conversation is not wiped.
        auto finished = std::move(m_OnFinished);
        m_OnFinished = nullptr;
        finished();
    }
    TutorialComponent* tutorial = TutorialComponent::Local();
    // During a tutorial the automatic control stays suspended.
    if (!tutorial || !tutorial->IsInTutorial()) RunHook(HudHooks::Get().AwakeAutoWay4Control);
    SafeClose();
    if (tutorial) tutorial->CancelWaitState();
}

bool NpcChatForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickNext") OnClickNext();
    else if (message == "OnClickSkip") OnClickSkip();
    else if (message == "OnClickFastForward") OnClickFastForward();
    else if (message == "OnClickChallenge") OnClickChallenge();
    else return false;
    return true;
}
