/*
 * Code for four small HUD windows: a tip table that slides in and out, a button placed over a
 * world object, a preview of coming functions and an announcements list. Button presses arrive by
 * name in ReceiveUiMessage, which returns false for a name it doesn't know. State changes in the
 * table and the preview go through Dirty, with the visible work left to OnReset. The button and
 * the announcements take their data from SetupArg, which must run before the code that reads it.
 */
#include "hud/main/HudWidgets.h"

#include "app/MPEventArgs.h"
#include "features/quests/QuestLog.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Tween.h"
#include "ui/FormManager.h"
#include "ui/TargetAnchor.h"
#include "ui/UIMainLayer.h"

// --- the tip table ---

plaf::Ref<GameTipTable> GameTipTable::mInstance;

// Publishes the instance before the base first-frame work, then hands both tabs to the main layer
// by name; these are the same names OnClickMission and OnClickTeam switch between.
void GameTipTable::OnFirstFrame() {
    mInstance = this;
    TableForm::OnFirstFrame();
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) {
        main->PushForm("QuestTable", nullptr);
        main->PushForm("TeamTable", nullptr);
    }
}

void GameTipTable::OnDestroyed() {
    TableForm::OnDestroyed();
    mInstance = nullptr;
}

void GameTipTable::OnClickLeftOrRight() {
    mIsShowed = !mIsShowed;
    Dirty(false);
}

// Opens the table if it is slid away, then switches to the quest tab in either case. The flag test
// avoids a needless Dirty when the table is already out.
void GameTipTable::ShowQuestTrack() {
    if (!mIsShowed) {
        mIsShowed = true;
        Dirty(false);
    }
    OnClickMission();
}

void GameTipTable::ShowTeam() {
    if (!mIsShowed) {
        mIsShowed = true;
        Dirty(false);
    }
    OnClickTeam();
}

void GameTipTable::OnReset() {
    TableForm::OnReset();
    // Starts from the current local position and replaces just x, so the slide keeps the table's
    // height and depth. The Pull object turns half round about y to point the other way when the
    // table is hidden.
    plaf::Vector3 target = GetTransform().LocalPosition();
    target.x = mIsShowed ? ShowedOffsetX : HideOffsetX;
    if (plaf::GameObject* pull = Pull.Get()) pull->GetTransform().SetLocalEulerAngles({0, mIsShowed ? 0.0f : 180.0f, 0});
    plaf::TweenPosition::Begin(GetGameObject(), kSlideSeconds, target);
}

void GameTipTable::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // Quest events that arrive while the table is inactive are dropped, not kept for later.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (args.Type == MPETypes::QUEST_ACCEPT || args.Type == MPETypes::QUEST_BECANFINISHED) ShowQuestTrack();
}

bool GameTipTable::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickMission") OnClickMission();
    else if (message == "OnClickTeam") OnClickTeam();
    else if (message == "OnClickLeftOrRight") OnClickLeftOrRight();
    else return false;
    return true;
}

// --- the quest tip button ---

void TipButton::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    if (!p) return;
    // The pointer form of any_cast yields null unless the stored type matches exactly, so a lambda
    // put in mArg0 without being wrapped in std::function<void()> is ignored and the old action
    // stays. The same holds for the other three arguments.
    if (auto* action = std::any_cast<std::function<void()>>(&p->mArg0)) m_cbFunc = *action;
    if (auto* test = std::any_cast<std::function<bool()>>(&p->mArg1)) m_testFunc = *test;
    if (auto* log = std::any_cast<QuestLog*>(&p->mArg2)) m_pQuestLog = *log;
    if (auto* index = std::any_cast<int32_t>(&p->mArg3)) m_questCondIdx = *index;
    // Tells the quest log which condition this button belongs to; OnClose sets it back to -1 and
    // drops the pointer.
    if (m_pQuestLog) m_pQuestLog->QuestTooltipButton = m_questCondIdx;
}

void TipButton::OnReset() {
    Form::OnReset();
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    PlaceOver(GetTransform(), m_targetGB.Get(), m_height, plaf::Camera::Main(), forms ? forms->GetUiCamera() : nullptr);
}

void TipButton::PlaceOver(plaf::Transform& self, plaf::GameObject* target, float height, const plaf::Camera* mainCamera,
                          const plaf::Camera* uiCamera) {
    if (!target || !uiCamera || !mainCamera) return;
    const CodeShare::TargetAnchor at = CodeShare::AnchorOverTarget(*target, height, *mainCamera, *uiCamera);
    // An off-screen target keeps its x and y but gets z kOutOfSightZ, so the button is moved away
    // in depth instead of being deactivated, and OnFrame can go on testing m_testFunc.
    self.SetPosition({at.world.x, at.world.y, at.offScreen ? kOutOfSightZ : at.world.z});
}

void TipButton::OnFrame() {
    Form::OnFrame();
    if (m_testFunc && !m_testFunc()) SafeClose();
}

void TipButton::OnClose() {
    Form::OnClose();
    if (m_pQuestLog) m_pQuestLog->QuestTooltipButton = -1;
    m_pQuestLog = nullptr;
}

void TipButton::OnClickButton() {
    if (m_cbFunc) m_cbFunc();
}

bool TipButton::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickButton") return false;
    OnClickButton();
    return true;
}

// --- the next-function preview ---

void NextFunctionRoot::OnMPEventHandler(const MPEventArgs& args) {
    MPEventHandleDirtyNode::OnMPEventHandler(args);
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (args.Type == MPETypes::MAINVIEW_FUNCTIONLOCK || args.Type == MPETypes::MODULE_MPE_ROYALROAD_UPDATE) Dirty(false);
}

void NextFunctionRoot::ShowNextFunction() {
    // Nothing chooses the next functions yet: both previews stay hidden.
    _currentFunctionLock = 0;
    _currentFunctionLock2 = 0;
    if (plaf::GameObject* root = m_nextFunction1.Get()) root->SetActive(_currentFunctionLock != 0);
    if (plaf::GameObject* root = m_nextFunction2.Get()) root->SetActive(_currentFunctionLock2 != 0);
}

void NextFunctionRoot::OpenPreview(uint32_t functionLock) {
    auto arg = std::make_shared<CodeShare::FormParamter>();
    // The receiver reads these from std::any, where the exact type counts, hence the explicit
    // int32_t beside the uint32_t lock.
    arg->mArg0 = functionLock;
    arg->mArg1 = int32_t{0};  // tazo_ShowFunction::E_SHOW_TYPE::E_SHOW
    CodeShare::PushMainForm("tazo_ShowFunction", arg);
}

bool NextFunctionRoot::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenNextFunction") OnClickOpenNextFunction();
    else if (message == "OnClickOpenNextFunction2") OnClickOpenNextFunction2();
    else return false;
    return true;
}

// --- the announcements ---

void AnnouncementFrom::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    if (auto* list = std::any_cast<std::vector<ServerAlliances>>(&p->mArg0)) m_announcementContent = *list;
}

void AnnouncementFrom::OnOpen() {
    TableForm::OnOpen();
    // This is where the list becomes text, so SetupArg has to come first. Entries are joined by
    // line breaks with none at the end: "A" and "B" give two lines, an empty list gives empty
    // text.
    if (plaf::Label* label = contentLable.Get()) {
        std::string text;
        for (size_t i = 0; i < m_announcementContent.size(); ++i) {
            if (i) text += "\n";
            text += m_announcementContent[i].content;
        }
        label->SetText(text);
    }
    // Done after the text is set, so that the scroll position is reset against the new content.
    if (plaf::ScrollView* scroll = uIScrollView.Get()) scroll->ResetPosition();
}

bool AnnouncementFrom::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    SafeClose();
    return true;
}
