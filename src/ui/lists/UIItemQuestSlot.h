// A quest entry with its state (available, accepted, finished), or the entry that ends an
// NPC conversation. UItableQuestTypeData is its record in a grouped quest list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {

class UIItemQuestSlot;

class UItableQuestTypeData : public UITableCategoryData {
public:
    UItableQuestTypeData() = default;
    // A record of category `id` named `name`; a quest entry with a log files it under the
    // log's quest class instead.
    UItableQuestTypeData(std::string name, std::shared_ptr<UIItemQuest> entry, int32_t id);

    plaf::Ref<UIItemQuestSlot> slot;  // the cell showing it
    std::shared_ptr<UIItemQuest> quest;
};

class UIItemQuestSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_name;
    plaf::Ref<plaf::Label> m_questType;
    plaf::Ref<plaf::Label> m_questStatus;
    plaf::Ref<plaf::GameObject> m_selectBg;  // the selection background a category cell shows
    std::shared_ptr<UItableQuestTypeData> data;
    std::shared_ptr<UIItemQuest> Qdata;
    plaf::Vector3 m_originPos{};  // of the name label, at creation

    void OnReset() override;

protected:
    void Awake() override;
};

} // namespace CodeShare
