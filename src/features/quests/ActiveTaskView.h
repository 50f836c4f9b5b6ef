// The quest book's liveness page: every liveness quest in one of three states (locked by
// level, in progress, done today), the day's liveness total with a bar over the reward boxes,
// box claims, and a click that walks the hero to a quest and closes the book. It draws from
// the activity data each time RefreshActivityData arrives.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/rows/ActivityHallRows.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class GameObject;
class Label;
class Slider;
class Sprite;
class Widget;
}
namespace CodeShare {
class UIItemGrid;
}
class QuestLog;
class QuestPrototype;
struct inst_quest_prop;

// One reward box of the day.
class LivenessGiftData : public CodeShare::UIItemDataT<liveness_gift> {
public:
    using UIItemDataT::UIItemDataT;
    bool isGetAward = false;
};

class ActiveTaskView : public CodeShare::TableForm {
public:
    plaf::Ref<CodeShare::UIItemGrid> taskGrid;
    plaf::Ref<CodeShare::UIItemGrid> awardGrid;
    plaf::Ref<plaf::Widget> dragWidget;
    plaf::Ref<plaf::Slider> slider;
    plaf::Ref<plaf::Label> allActiveValue;
    std::shared_ptr<QuestLog> selectData;
    std::shared_ptr<LivenessGiftData> selectAwardData;
    CodeShare::UIItemDataList taskList, awardList;

    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void GetItemData();
    void GetAwardData();
    void OnSelectItem(CodeShare::UIItemSlot* cell);
    void OnSelectAwardItem(CodeShare::UIItemSlot* cell);

protected:
    void Awake() override;
};

// A liveness quest line.
class ActiveTaskItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> taskTarget, activeValue, progressRate, state;
    plaf::Ref<plaf::Sprite> bgSpr;
    plaf::Ref<plaf::GameObject> goBtn;
    std::shared_ptr<QuestLog> data;
    const QuestPrototype* m_pQuestProto = nullptr;
    const inst_quest_prop* m_questProp = nullptr;

    void OnReset() override;
};

// A reward box: its threshold and the closed or opened picture.
class ActiveTaskAwardItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> activeValue;
    plaf::Ref<plaf::Sprite> awardIcon;
    std::shared_ptr<LivenessGiftData> data;

    void OnReset() override;
};
