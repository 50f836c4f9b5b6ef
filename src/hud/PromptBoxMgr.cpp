/*
 * Collects prompt texts in static queues, which callers can fill even when no manager component
 * exists, and shows them through pooled windows. The component's OnFrame takes at most one entry
 * per queue and frame, and leaves it queued while its window cannot accept it. The message box
 * works apart from the queues: a single remembered window that each new message replaces.
 */
#include "hud/PromptBoxMgr.h"

#include <algorithm>

#include "app/AppGame.h"
#include "app/AppState.h"
#include "data/DataManager.h"
#include "data/ports/PromptPort.h"
#include "hud/HudHooks.h"
#include "hud/prompts/PromptListBox.h"
#include "hud/prompts/PromptMsgBox.h"
#include "platform/Log.h"
#include "ui/Form.h"
#include "ui/FormManager.h"

namespace {

PromptBoxMgr* gPromptBoxMgr = nullptr;
plaf::Ref<PromptMsgBox> gPromptMsg;

// A free window of `name` from the window cache, placed under the windows' root.
template <class T> T* TakeWindow(const char* name) {
    CodeShare::FormManager* manager = CodeShare::FormManager::Instance();
    // The result is null without a form manager, without a window from the cache, or when the
    // window is not a T; callers must check.
    auto* window = manager ? dynamic_cast<T*>(manager->GetFreeInCache(name)) : nullptr;
    if (window) window->GetGameObject()->SetParent(manager->QueryRoot(), false);
    return window;
}

// Opens a remembered window again: out of its pool's idle list and back under the root.
void Reopen(CodeShare::Form* window) {
    if (CodeShare::FormManager* manager = CodeShare::FormManager::Instance()) {
        // Left in the idle list, the open window could be handed out again to another caller.
        manager->ReclaimFromPool(window);
        window->GetGameObject()->SetParent(manager->QueryRoot(), false);
    }
    window->Open();
}

// The remembered window of `name`, taken from the cache once, reopened when it closed.
template <class T> T* OpenListBox(plaf::Ref<T>& current, const char* name) {
    T* box = current.Get();
    // The reference is empty before the first use and after the window was destroyed; both cases
    // take a new one.
    if (!box) {
        box = TakeWindow<T>(name);
        if (!box) return nullptr;
        current = plaf::Ref<T>(box);
        box->Open();
    } else if (box->IsClosed()) {
        Reopen(box);
    }
    return box;
}

// One text of `queue` to the window when it can take one, at the speed `speed(n)`.
template <class T, class Speed> void FeedOne(std::deque<std::string>& queue, plaf::Ref<T>& current, const char* name,
                                             Speed speed) {
    if (queue.empty()) return;
    T* box = OpenListBox(current, name);
    // The text is still in the queue at this point, so it is tried again on a later frame.
    if (!box || !box->IsCanIsnertMessage()) return;
    // The size is read before the pop, so the speed counts the text about to be shown.
    box->SetSpeed(speed(static_cast<float>(queue.size())));
    std::string text = std::move(queue.front());
    queue.pop_front();
    box->ShowPromptString(text);
}

} // namespace

PromptBoxMgr* PromptBoxMgr::Instance() { return gPromptBoxMgr; }

void PromptBoxMgr::OnCreated() { gPromptBoxMgr = this; }

void PromptBoxMgr::OnDestroyed() {
    // A newer manager may have taken the place already and must not be cleared by the older one.
    if (gPromptBoxMgr == this) gPromptBoxMgr = nullptr;
}

std::deque<std::string>& PromptBoxMgr::ExpQueue() {
    static std::deque<std::string> queue;
    return queue;
}

std::deque<std::string>& PromptBoxMgr::BubblingQueue() {
    static std::deque<std::string> queue;
    return queue;
}

std::vector<int32_t>& PromptBoxMgr::TextBubblingQueue() {
    static std::vector<int32_t> queue;
    return queue;
}

// Shared by the bubbling and the experience queue, so a text accepted by one changes what the
// other regards as a repeat.
std::string& PromptBoxMgr::LastText() {
    static std::string text;
    return text;
}

PromptMsgBox* PromptBoxMgr::CurrentMsgBox() { return gPromptMsg.Get(); }

void PromptBoxMgr::PopPromtpBubblingBox(const std::string& text, bool discardSame) {
    RunHook(PromptPort::Get().PopPromptBubblingBox, text, discardSame);
}

void PromptBoxMgr::PopPromtBubblingBoxByText4UI(uint32_t textId, bool bIsDiscardSame) {
    PopPromtpBubblingBox(DataManager::GetText4UI(textId), bIsDiscardSame);
}

void PromptBoxMgr::PopPromtpBubblingBoxById(uint32_t nStringlangId, bool bIsDiscardSame) {
    PopPromtpBubblingBox(DataManager::GetTextById(nStringlangId), bIsDiscardSame);
}

void PromptBoxMgr::QueueBubblingText(const std::string& text, bool bIsDiscardSame) {
    if (text.empty()) return;
    // Only a repeat of the last accepted text is dropped, and only while something still waits:
    // "A", "A" queues one, "A", "B", "A" queues three.
    if (bIsDiscardSame && text == LastText() && !BubblingQueue().empty()) return;
    LastText() = text;
    BubblingQueue().push_back(text);
    plaf::Log::Info("prompt: " + text);
}

void PromptBoxMgr::PopExpBoxBottom(const std::string& text, bool bIsDiscardSame) {
    if (text.empty()) return;
    if (bIsDiscardSame && text == LastText() && !ExpQueue().empty()) return;
    LastText() = text;
    ExpQueue().push_back(text);
}

// Takes repeats too, and leaves LastText as it was.
void PromptBoxMgr::PopPromtpExpBox(const std::string& text) {
    if (!text.empty()) ExpQueue().push_back(text);
}

void PromptBoxMgr::PopPromptMsgBox(const std::string& text, float duration, std::function<void()> OnCountFinished) {
    if (PromptMsgBox* old = gPromptMsg.Get()) {
        // Both are reset before Close, so the replaced box neither counts as still running nor
        // reports its countdown as finished.
        old->m_isDuration = false;
        old->OnCountDownFinish = nullptr;
        old->Close();
    }
    // If no new window can be had, no reference to the old box remains.
    gPromptMsg = {};
    auto* box = TakeWindow<PromptMsgBox>("PromptMsgBox");
    if (!box) return;
    gPromptMsg = plaf::Ref<PromptMsgBox>(box);
    box->SetMsg(text, duration, std::move(OnCountFinished));
    box->Open();
}

void PromptBoxMgr::SpecialPopPromptMsgBox(const std::string& text, float duration,
                                          std::function<void()> OnCountFinished) {
    std::string replaced = text;
    // Every "%s" becomes "{0}", so all of them stand for the same value. The step of 3 passes over
    // the inserted text: "wait %s s" becomes "wait {0} s".
    for (size_t pos = 0; (pos = replaced.find("%s", pos)) != std::string::npos; pos += 3) {
        replaced.replace(pos, 2, "{0}");
    }
    PopPromptMsgBox(replaced, duration, std::move(OnCountFinished));
}

void PromptBoxMgr::StopShowPromptMsgBox() {
    if (PromptMsgBox* box = gPromptMsg.Get()) box->Close();
}

void PromptBoxMgr::UpdatePromptMsgBox() {
    PromptMsgBox* box = gPromptMsg.Get();
    // A box that was closed while its duration is still marked as running is brought back; one
    // without the mark stays closed.
    if (box && box->m_isDuration && box->IsClosed()) Reopen(box);
}

void PromptBoxMgr::ClearAll() {
    ExpQueue().clear();
    BubblingQueue().clear();
    TextBubblingQueue().clear();
}

void PromptBoxMgr::Reset() {
    ClearAll();
    LastText().clear();
    // The box is only forgotten here, not closed.
    gPromptMsg = {};
}

void PromptBoxMgr::OnFrame() {
    // While the hero loads, the queues keep their texts; with the slot empty, the answer is false
    // and prompts go on.
    if (AskHook(HudHooks::Get().HeroIsLoading, false)) return;
    ExpStep();
    BubblingStep();
    QuestStep();
}

void PromptBoxMgr::ExpStep() {
    // A longer queue runs faster: 20 waiting texts give speed 4, and 5 or fewer give 1.
    FeedOne(ExpQueue(), m_CurPopExpBox, "PromptExpBox", [](float n) { return std::max(n / 5, 1.0f); });
}

void PromptBoxMgr::BubblingStep() {
    // Speeds up sooner than the experience box: 6 waiting texts give 3, and 2 or fewer give 1.
    FeedOne(BubblingQueue(), m_CurPopBox, "PromptBubblingBox", [](float n) { return std::max(n * 0.5f, 1.0f); });
}

void PromptBoxMgr::QuestStep() {
    std::vector<int32_t>& queue = TextBubblingQueue();
    if (queue.empty()) return;
    // Quest prompts left over when the login scene is up are thrown away.
    if (AppState::SceneModelFile == AppGame::LOGIN_SCENE_NAME) {
        queue.clear();
        return;
    }
    // One quest prompt at a time; the next waits until this window has closed.
    if (CodeShare::Form* shown = m_CurQuestPromtBox.Get(); shown && !shown->IsClosed()) return;
    auto* window = TakeWindow<CodeShare::Form>("QuestPrompt");
    auto* view = dynamic_cast<QuestPromptView*>(window);
    // The entry is removed only further down, so without a fitting window it stays queued.
    if (!view) return;
    m_CurQuestPromtBox = plaf::Ref<CodeShare::Form>(window);
    window->Open();
    int32_t kind = queue.front();
    queue.erase(queue.begin());
    view->ShowPromt(kind);
}
