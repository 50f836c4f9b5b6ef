// A data-bound cell of the main screen's button lists: an icon, a name sprite and a red tip,
// bound to a MainBtnData record.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class MainBtnData : public CodeShare::UIItemData {
public:
    uint32_t m_MainType = 0;        // non-zero: the questionnaire sprites
    uint32_t m_ActObtainCount = 0;  // non-zero: the red tip shows
};

class MainBtnSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_spName, m_spIcon, m_redTip;
    std::shared_ptr<MainBtnData> m_data;

    void OnReset() override;
};
