// The quest tracker on the main screen: the hero's accepted quests (liveness and hidden ones
// left out) and then the quests it may take, one line each; a click sends the hero off on
// auto-questing towards the quest. It shares its place with a team page and opens the book.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class GameObject;
class Toggle;
}
namespace CodeShare {
class UIItemSlot;
class UIItemSlotTable;
}
class QuestLog;

class RoleTaskWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemSlotTable> mQuestTrackList;
    QuestLog* mCurQuestLog = nullptr;
    plaf::Ref<plaf::GameObject> task;
    plaf::Ref<plaf::GameObject> team;
    plaf::Ref<plaf::Toggle> m_toggle;      // the quest page's toggle, switched on for a team leader
    plaf::Ref<plaf::Toggle> m_teamToggle;  // the team page's toggle
    std::map<uint32_t, uint32_t> m_mainLineList;
    uint32_t m_mainLineFinishedNum = 0;

    // The tracker, or null before it was created.
    static RoleTaskWindow* Instance();

    void OnReset() override;
    void ProcessData();
    void SetQuestMainLineNum(QuestLog& log) const;
    void OnSelectQuest(CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* oldSelected);
    void OnMPEventHandler(const MPEventArgs& args) override;
    static void OnClickOpenTaskForm();
    void OnClickOpenTask(bool on);
    void OnClickOpenTeam(bool on);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // Steps 5 to 11 of a click, which the liveness page shares: refused during a transport
    // cut scene; the sit spell interrupted, attack-until-dead and a pending auto-way cleared,
    // a failed quest cancelled, the chosen target re-checked, then Hero::GoToQuester. False
    // when refused.
    static bool StartQuest(const QuestLog& log);
    // The log when the hero's storage still holds it (accepted or a kept fake log), else null.
    static QuestLog* HeldLog(const QuestLog* log);

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    CodeShare::UIItemDataList mRecords;
};
