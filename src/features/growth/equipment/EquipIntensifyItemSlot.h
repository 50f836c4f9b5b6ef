// The item cell of the enhancement view: the candidates and the current and preview cells.
// It draws the record's item (model or icon, quality, worn mark, the record's level, binding)
// and the wear marks of the growth cells' rule.
#pragma once

#include <memory>

#include "features/growth/equipment/EquipGrowthItemSlotBase.h"

class EquipIntensifyData;
namespace plaf {
class Label;
}

class EquipIntensifyItemSlot : public EquipGrowthItemSlotBase {
public:
    plaf::Ref<plaf::Label> intansifyLv;  // optional

    std::shared_ptr<EquipIntensifyData> data;

    void OnReset() override;
    void OnClickItem() override;

protected:
    std::shared_ptr<Item> RecordItem() const override;
};
