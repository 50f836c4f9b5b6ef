// The maze task panel of the main screen (maps of type 10): the live task first, then the
// tasks kept at the end room, each in a task cell with its kind, progress bar and numbers.
#pragma once

#include <memory>

#include "features/activities/views/InstancePanel.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class ProgressBar;
}
namespace CodeShare {
class UIItemSlotTable;
}
class MazeQuestData;

class MazeTaskWindow : public InstancePanel {
public:
    // The panel while it exists (set when it is created).
    static MazeTaskWindow* Instance();

    std::shared_ptr<MazeQuestData> curQuestData;
    plaf::Ref<CodeShare::UIItemSlotTable> taskTable;
    CodeShare::UIItemDataList taskList;

    // The live task first, then the end room's kept tasks; without a task nothing is shown.
    void Init(const std::shared_ptr<MazeQuestData>& data);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

class MazeTaskItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> taskHintLab;
    plaf::Ref<plaf::ProgressBar> taskProgress;
    plaf::Ref<plaf::Label> taskNumLab;
    plaf::Ref<plaf::Label> specialLab;
    std::shared_ptr<MazeQuestData> data;

protected:
    void OnReset() override;
    void OnFrame() override;
};
