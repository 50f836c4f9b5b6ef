// The world map: every transfer destination placed on the world picture; choosing one
// teleports the hero there (the hero's own map excepted). Its cells show the destination's
// name and the level it asks of the hero's career, or its fee.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "control/map/MapTransmitData.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
}

class WorldMapForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kCurrentMapText = 13603;
    static constexpr uint32_t kLevelTooLowText = 10079;

    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    CodeShare::UIItemDataList mapDataList;
    std::shared_ptr<MapTransmitData> currMapData;
    int32_t minLv = 0;  // the lowest hero level that may teleport from here (set by the template)

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WORLD_MAP; }
    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void GetMapData();
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void OnClickClose();
    void OnClickOpenRoleMap();

protected:
    void Awake() override;
};

class WorldMapItemSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kLevelText = 10409;
    static constexpr uint32_t kFeeText = 13812;
    static constexpr plaf::UiColor kTooLowColor{179 / 255.0f, 58 / 255.0f, 58 / 255.0f, 1};

    plaf::Ref<plaf::Label> mapName, mapLv;

    void OnReset() override;
    // Moves the cell to its destination's place on the world picture.
    void Place();
};
