// The append view's cell: the candidates and the current and preview cells. It draws the
// record's item (model for equipment, icon for a wing), quality, worn mark, the record's
// append level and, where the template binds the bind mark, the wear marks.
#pragma once

#include <memory>

#include "features/growth/equipment/EquipGrowthItemSlotBase.h"

class EquipAppendData;
namespace plaf {
class Label;
}

class EquipAppendItemSlot : public EquipGrowthItemSlotBase {
public:
    plaf::Ref<plaf::Label> appendLv;  // optional

    std::shared_ptr<EquipAppendData> data;

    void OnReset() override;

protected:
    std::shared_ptr<Item> RecordItem() const override;
};
