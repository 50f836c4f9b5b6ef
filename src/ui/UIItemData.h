// The records that data-bound lists show: the base record, a record wrapping one value,
// and the small records that live beside the framework. The grid only references records;
// the window owns them. Records are compared by identity.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CodeShare {

class QuestLogView;

class UIItemData {
public:
    virtual ~UIItemData() = default;
};
using UIItemDataPtr = std::shared_ptr<UIItemData>;
using UIItemDataList = std::vector<UIItemDataPtr>;

template <class T> class UIItemDataT : public UIItemData {
public:
    UIItemDataT() = default;
    explicit UIItemDataT(T value) : mBaseData(std::move(value)) {}
    const T& BaseData() const { return mBaseData; }
    void BaseData(T value) { mBaseData = std::move(value); }

    T mBaseData{};
};

class CallBackItemData : public UIItemData {
public:
    explicit CallBackItemData(std::function<void()> cb) : _expandCB(std::move(cb)) {}
    std::function<void()> _expandCB;
};

class CallBackItemDataUint1 : public UIItemData {
public:
    CallBackItemDataUint1(std::function<void(uint32_t)> cb, uint32_t arg) : _expandCB(std::move(cb)), _arg(arg) {}
    std::function<void(uint32_t)> _expandCB;
    uint32_t _arg = 0;
};

class CallBackItemDataUint1Bool1 : public UIItemData {
public:
    CallBackItemDataUint1Bool1(std::function<void(uint32_t)> cb, uint32_t arg0, bool arg1)
        : _expandCB(std::move(cb)), _arg0(arg0), _arg1(arg1) {}
    std::function<void(uint32_t)> _expandCB;
    uint32_t _arg0 = 0;
    bool _arg1 = false;
};

class UITableCategoryData : public UIItemData {
public:
    int32_t m_CategoryOfTable = 0;
    std::string m_CategoryName;
};

class UITypeData : public UIItemData {
public:
    uint32_t TypeId = 0;
    bool showRedDot = false;
};

class UITreasureBoxItemData : public UIItemData {
public:
    uint32_t itemId = 0;
    int32_t SelectedIdx = 0;
    uint32_t star = 0;
    uint32_t type = 0;
    bool isSeleced = false;
    bool isBeSeleced = false;
    bool isPlaySfx = false;
    uint32_t selectedType = 0;
    uint32_t starCount = 0;
    std::string lblText;
    int32_t totleItemCount = 0;
};

class FunctionBtnData : public UIItemData {
public:
    std::string btnName;
    std::string args;
    bool isClose = false;
};

class UIQuestItemData : public UIItemData {
public:
    // The quest status of a finished quest.
    static constexpr int32_t QMGR_QUEST_FINISHED = 6;

    uint32_t questId = 0;
    uint32_t questCount = 0;
    std::pair<uint32_t, int32_t> questStatusAndType{};  // quest type, quest status

    // Larger keys first: key = quest id, plus 1000 for a finished quest; the difference is
    // taken in unsigned 32-bit arithmetic and converted.
    static int32_t CompareItem(const UIQuestItemData& a, const UIQuestItemData& b);
};

// A quest cell's record; the quest log belongs to the quest storage.
class UIItemQuest : public UIItemData {
public:
    std::shared_ptr<const QuestLogView> questLog;
    bool isExitBtn = false;  // the entry that ends the conversation
    std::string otherName;
    uint32_t cfgid = 0;
    uint32_t type = 0;
};

class UINormalRewardItemData : public UIItemData {
public:
    uint32_t num = 0;
    uint32_t itemId = 0;
    uint32_t iconId = 0;
};

class wupa_TabItemData : public UIItemData {
public:
    explicit wupa_TabItemData(uint32_t t) : type(t) {}
    uint32_t type = 0;
};

class wupa_CategoryItemSlotData : public UIItemData {
public:
    std::string btnName;
    uint32_t type = 0;
    uint32_t type2 = 0;
};

} // namespace CodeShare
