// The short, non-modal feedback of every feature: floating texts, experience texts, quest
// banners and the single timed prompt box. Callers only queue; once a frame the manager's
// component (on the UI root) feeds one text per queue to its window, faster when many wait.
// The queues are the class's own and survive scene changes until ClearAll.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

class PromptExpBox;
class PromptBubblingBox;
class PromptMsgBox;
namespace CodeShare {
class Form;
}

// The quest banner window ("QuestPrompt") as the manager drives it; the quests folder's
// window implements it.
class QuestPromptView {
public:
    virtual ~QuestPromptView() = default;
    virtual void ShowPromt(int32_t textType) = 0;
};

class PromptBoxMgr : public plaf::Component {
public:
    // QuestPrompt::PromptText.
    static constexpr int32_t E_LevelUp = 5;

    static PromptBoxMgr* Instance();

    plaf::Ref<PromptExpBox> m_CurPopExpBox;
    plaf::Ref<PromptBubblingBox> m_CurPopBox;
    plaf::Ref<CodeShare::Form> m_CurQuestPromtBox;

    // Through PromptPort::PopPromptBubblingBox (which the HUD's module fills with Queue...).
    static void PopPromtpBubblingBox(const std::string& text, bool discardSame);
    static void PopPromtBubblingBoxByText4UI(uint32_t textId, bool bIsDiscardSame);
    static void PopPromtpBubblingBoxById(uint32_t nStringlangId, bool bIsDiscardSame);
    // The floating queue itself (the port's fill).
    static void QueueBubblingText(const std::string& text, bool bIsDiscardSame);
    static void PopExpBoxBottom(const std::string& text, bool bIsDiscardSame);
    static void PopPromtpExpBox(const std::string& text);
    static void PopPromtTextBubblingBox(int32_t type) { TextBubblingQueue().push_back(type); }
    static void PopPromptMsgBox(const std::string& text, float duration, std::function<void()> OnCountFinished);
    static void SpecialPopPromptMsgBox(const std::string& text, float duration, std::function<void()> OnCountFinished);
    static void StopShowPromptMsgBox();
    static void UpdatePromptMsgBox();
    static void ClearAll();
    // Called when the window cache is cleared and on the return to the login scene; nothing to do.
    static void Close() {}

    // The queues (tests read them).
    static std::deque<std::string>& ExpQueue();
    static std::deque<std::string>& BubblingQueue();
    static std::vector<int32_t>& TextBubblingQueue();
    static std::string& LastText();
    static PromptMsgBox* CurrentMsgBox();
    // Forgets the timed box and empties the queues (the module's uninstall).
    static void Reset();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void ExpStep();
    void BubblingStep();
    void QuestStep();
};
