// The evolution view's cell: the candidates and the two cells of the item put in. It draws
// the record's item (model, quality), the bind and worn marks and the wear marks.
#pragma once

#include <memory>

#include "features/growth/equipment/EquipGrowthItemSlotBase.h"

class EquipRegenerateData;

class EquipEvolutionItemSlot : public EquipGrowthItemSlotBase {
public:
    std::shared_ptr<EquipRegenerateData> data;

    void OnReset() override;

protected:
    std::shared_ptr<Item> RecordItem() const override;
};
