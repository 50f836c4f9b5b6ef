// List cells that draw one text record each: wing and equipment type labels with levels,
// digit sprites, plain and VIP labels, a label with an icon, and text-id labels.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {

// typeStr 1: a wing kind (type 1-7); 2: an equipment kind (type 1-4).
class textSlotData : public UIItemData {
public:
    uint32_t typeStr = 0;
    uint32_t type = 0;
    uint32_t forgrLevel = 0;
    uint32_t addLevel = 0;
};

class textSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Label> _text;
    void OnReset() override;
};

enum class HeadTipType : int32_t { CriticalStrike = 0, BeCriticalStrike = 1, Attack = 2, BeAttack = 3, Dodge = 4, Recover = 5, Exp = 6 };

class NumData : public UIItemData {
public:
    HeadTipType type = HeadTipType::CriticalStrike;
    char16_t data = 0;
};

// A digit sprite "di_0" ... "di_9".
class NumItemSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> icon;
    void OnReset() override;
};

class yurk_LabelItemData : public UIItemData {
public:
    yurk_LabelItemData() = default;
    // The text of a text id.
    explicit yurk_LabelItemData(uint64_t textId);
    std::string mString;
    uint32_t mID = 0;  // the VIP level of the row
    uint32_t id = 0;   // the VIP level it needs; 0 none
    std::string mBtnName;
};

class yurk_LabelItemSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Label> mLabel;
    plaf::Ref<plaf::Label> mLabel2;
    plaf::Ref<plaf::Label> mBtnName;
    plaf::Ref<plaf::Label> mLabel3;
    std::string mFormat;
    void OnReset() override;
    bool IsShowRedDot() override;
};

class LabelItemData : public UIItemData {
public:
    uint32_t id = 0;
    uint32_t funcType = 0;
    std::string txt;
    uint32_t iconId = 0;
};

class zov_LabelItemSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Label> mLabel;
    plaf::Ref<plaf::Sprite> mSprite;
    void OnReset() override;
    void OnClickItemEvent() {}
};

class wupa_StringLangItemData : public UIItemData {
public:
    uint32_t nStringId = 0;
    std::any mData;  // carried along for the window
};

class wupa_StringLangItemSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Label> lblString;
    void OnReset() override;
};

} // namespace CodeShare
