// A cell of an activity entry button: counts down to a closing time in "d:hh:mm:ss" and
// hides itself when the time has passed. Its record names the activity.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
} // namespace plaf

class ActivityEntryBtnItemData : public CodeShare::UIItemData {
public:
    uint32_t nActivityId = 0;
    bool bNext = false;
};

class ActivityEntryBtnItemSlot : public CodeShare::UIItemSlot {
public:
    static constexpr float kRefreshSeconds = 0.5f;

    ActivityEntryBtnItemSlot() { nIndex = 0; }

    plaf::Ref<plaf::Sprite> sprIcon;
    plaf::Ref<plaf::Sprite> sprName;
    plaf::Ref<plaf::Label> lblState;
    plaf::Ref<plaf::Label> lblRemainTime;
    std::shared_ptr<ActivityEntryBtnItemData> mItemData;
    uint32_t nCloseTimeStamp = 0;
    float fUpdateTime = 0;

    void OnClickBtn() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;
    void OnFrame() override;
};
