// The cells of the two-level consignment list: a sub-type cell and a foldable category row
// whose grid lists its sub types by number.
#pragma once

#include <memory>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/UITableItemGrid.h"

class zov_ShopTableData;
namespace plaf {
class Label;
}

class zov_ConsignmentSlot : public CodeShare::UIItemSlot {
public:
    std::vector<plaf::Ref<plaf::Label>> m_name;
    std::shared_ptr<zov_ShopTableData> m_itemData;

    void OnReset() override;
    // Selects only a cell that is not selected yet.
    void OnClickItem() override;
};

class zov_ConsignmentTableSlot : public CodeShare::UITableItemGrid {
public:
    std::vector<plaf::Ref<plaf::Label>> m_name;

    // By sub type, ascending as unsigned numbers; a missing or other record compares equal.
    static bool SortByQuality(const CodeShare::UIItemDataPtr& left, const CodeShare::UIItemDataPtr& right);

protected:
    void OnReset() override;
};
