// The quest book's small cells: a class entry of the class list and a quest of a page's list.
#pragma once

#include "data/rows/QuestEnums.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
}

// One class entry of the book's class list.
class TaskTypeData : public CodeShare::UIItemData {
public:
    explicit TaskTypeData(QuestClass value = QuestClass::None) : questClass(value) {}
    QuestClass questClass;
};

// A class cell: the class caption.
class RoleTaskTypeSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> typeName;
    void OnReset() override;
};

// A quest cell of the book's pages: "[class caption]name"; a cell without a quest keeps its text.
class RoleTaskItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_name;
    void OnReset() override;
};
