// The main screen's siege task panel, shown in place of the normal task panel while the
// battle lasts: the row of the hero's guild with its side and count-downs, the siege skills of
// the hero's guild post, and the page of the hero's team.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/guild/siege/SiegeRecords.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

namespace plaf {
class ComponentFactory;
class Toggle;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlotTable;
}
class SiegeWarTaskItemSlot;

class SiegeWarTaskWindow : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    // The panel of the main screen once its object has been created; null before.
    static SiegeWarTaskWindow* Instance() { return mInstance.Get(); }

    plaf::Ref<plaf::GameObject> task, team;
    plaf::Ref<plaf::Toggle> m_toggle;      // selects the team page
    plaf::Ref<plaf::Toggle> m_taskToggle;  // selects the task page
    plaf::Ref<CodeShare::UIItemSlotTable> taskTable;
    plaf::Ref<CodeShare::UIItemGrid> jobSkillList;
    OrderedDic<uint32_t, std::shared_ptr<SiegeWarStageData>> dataDic;
    plaf::Ref<SiegeWarTaskItemSlot> slot;

    // Fills the panel from the manager's participants (the own guild's row) and post skills.
    void Init();
    void OnClickOpenTask(bool on);
    void OnClickOpenTeam(bool on);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void ShowRowTimes(bool shown);

    static plaf::Ref<SiegeWarTaskWindow> mInstance;
    CodeShare::UIItemDataList mTaskRows, mSkills;
};
