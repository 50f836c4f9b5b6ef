// The NPC dialogue window (kind 129): plays one conversation line by line (frame lines that
// advance by themselves, bubble lines over the speakers, typed cut-scene captions), pauses the
// hero's auto-way, shows a quest's rewards from the second line on, keeps a talk-paused NPC
// informed and runs its finishing action once when it closes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/ObjGUID.h"
#include "features/quests/npc/ChatMenu.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class LocatableController;
class UIItemTexture;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
}

// One answer button of an NPC question.
class NPCAnswerItem : public CodeShare::UIItemData {
public:
    uint32_t nIndex = 0;
    std::string strAnswer;
    uint32_t rightAnswer = 0;  // 0: every answer is right

    bool IsRight() const { return rightAnswer == 0 || rightAnswer == nIndex; }
};

class NPCAnswerItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> lblAnswerLabel;
    std::shared_ptr<NPCAnswerItem> mItemData;

    void OnReset() override;
};

class NpcChatForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> m_chatDailogLabel;
    plaf::Ref<plaf::GameObject> imageBg1, imageBg2, imageBg3;
    float waitTime = 0;
    plaf::Ref<plaf::Label> m_chatName;
    plaf::Ref<plaf::Label> m_NpcName;
    plaf::Ref<plaf::GameObject> m_NomalObj, m_CutsceneObj;
    plaf::Ref<CodeShare::UIItemGrid> mAwardGrid;
    std::function<void()> m_OnFinished;
    plaf::Ref<plaf::Label> m_Cutscenelbl;
    plaf::Ref<UIItemTexture> m_CutSceneBg;
    float m_TextIntervalFast = 0.02f;
    float m_TextInterval = 0.02f;
    double m_TextIntervalTime = 0;
    int32_t m_textLength = 0;
    uint32_t m_questTypeId = 0;
    uint32_t m_chatId = 0;
    uint32_t m_npcId = 0;
    ObjGUID m_npcGUID;
    uint32_t m_questId = 0;
    int32_t m_nextDialog = 0;
    bool m_bTransporter = false;
    uint32_t m_scriptId = 0;
    ChatMenu m_chatMenu;
    double m_skipTime = 0;
    double m_bubEndTime = 0;
    bool m_IsNeedSetLayer = false;
    int32_t m_type = -1;
    bool m_DialogueProcessing = false;
    static constexpr const char* DEFAULT_CUTSCENE_PATH = "zhuanchang_beijing";
    bool isTalkPause = false;
    double nextTime = 0;
    int32_t switchView = 1;
    bool m_bDelayClose = false;

    static int32_t GetDialogueType(uint32_t dialogueId);
    void SetDialogueType(int32_t) {}

    void OnReset() override;
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_NPC_CHAT_FROM; }
    bool IsNeedSetLayer() override { return m_IsNeedSetLayer; }

    void ShowDialogue();
    void ShowDailog();
    void OnClickNext();
    void OnClickSkip();
    void OnClickFastForward() { m_TextInterval = m_TextIntervalFast; }
    void OnClickChallenge() {}
    void OnClickItem(CodeShare::UIItemSlot* slot);
    void OnSelectAnswer(CodeShare::UIItemSlot* slot);
    void DelayClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnFrame() override;

private:
    void AutoSkip();
    void ShowCutSceneString(const std::string& text);
    void PlayBubble(const std::string& text, LocatableController& speaker, float interval);
    void ShowRewards();
    // The frame background that switchView names; null for none.
    plaf::GameObject* FrameBackground() const;
    // The talk-paused NPC was told the talk ended (once per opening; no heartbeat after it).
    bool mTalkEnded = false;
};
