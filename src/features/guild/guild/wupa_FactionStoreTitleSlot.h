// A currency tab of the store windows: its labels show the name of the tab's currency. A
// selected tab ignores its click.
#pragma once

#include <memory>
#include <vector>

#include "features/guild/records/GangStoreRecords.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
}

class wupa_FactionStoreTitleSlot : public CodeShare::UIItemSlot {
public:
    std::vector<plaf::Ref<plaf::Label>> m_nameArr;
    std::shared_ptr<StoreTypeData> m_itemData;

    // Every label shows text 1850 + the cheque type.
    void OnReset() override;
    void OnClickItem() override;

    static void Register(plaf::ComponentFactory& factory);
};
