// The records and cells of the activity map's three lists (the timed instances, the selected
// instance's level bands and its opening times), the maze's requirement and reward cell and
// the instance constants.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
}

// One timed instance: its activity id (the key of its counters and texts) and its service type.
class ReplicaData : public CodeShare::UIItemData {
public:
    ReplicaData() = default;
    ReplicaData(uint32_t activity, uint32_t level) : actvtID(activity), levelId(level) {}
    uint32_t actvtID = 0;
    uint32_t levelId = 0;

    // Today's uses, the allowed uses, and whether the service's counter is shown.
    uint32_t entrance() const;
    uint32_t entranceMax() const;
    bool m_isShow() const;
};

// One level band, 1-based; maxLevel is the next band's lowest level, 0 for no upper bound.
class LevelData : public CodeShare::UIItemData {
public:
    uint32_t count = 0;
    uint32_t minLevel = 0;
    uint32_t maxLevel = 0;
};

// One opening time ("hh:mm:ss") with its morning/afternoon text.
class TimeData : public CodeShare::UIItemData {
public:
    std::string time;
    std::string hour;
};

class CopyNameSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kUsesText = 403;
    plaf::Ref<plaf::Label> m_name;
    plaf::Ref<plaf::Label> m_entrance;
    plaf::Ref<plaf::Sprite> m_activityBg;

protected:
    void OnReset() override;
};

class CopyLevelSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_count;
    plaf::Ref<plaf::Label> m_level;

protected:
    void OnReset() override;
};

class CopyTimeSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_time;
    plaf::Ref<plaf::Label> m_hour;

    // "hh:mm" of an "hh:mm:ss" text; a text without ":" whole.
    static std::string HoursAndMinutes(const std::string& time);

protected:
    void OnReset() override;
};

struct InstanceDef {
    static constexpr uint32_t DEFAULT_INSTANCE_UID = 0;
    static constexpr uint16_t DEFAULT_INSTANCE_SID = 1;
    static constexpr uint16_t AUTOSWITCH_INSTANCE_SID = 0;
    enum InsDiffculty : uint32_t {
        InsDiffculty_Invalid = 0,
        InsDiffculty_COMMON = 1,
        InsDiffculty_Hard = 2,
        InsDiffculty_ABYSS = 3,
        InsDiffculty_HELL = 4,
        InsDiffculty_Count = 5,
    };
};

class ItemPrototype;
class Item;

// A requirement or reward of the maze's layer choice: an item type and its count.
class MazeSelectViewItemSlot : public CodeShare::UIItemData {
public:
    MazeSelectViewItemSlot() = default;
    MazeSelectViewItemSlot(uint32_t type, uint32_t number) : itemTypeId(type), count(number) {}
    uint32_t itemTypeId = 0;
    uint32_t count = 0;
};

// The item cell of a MazeSelectViewItemSlot: icon, quality frame, count, and its tips on click.
class ReqRewardItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::Sprite> mQuality;
    plaf::Ref<plaf::Label> numLbl;
    std::shared_ptr<MazeSelectViewItemSlot> slotData;
    const ItemPrototype* data = nullptr;
    std::shared_ptr<Item> item;

    void OnClickItem() override;

protected:
    void OnReset() override;
};
