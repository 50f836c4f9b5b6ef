#include "features/items/records/ItemRecordsModule.h"

#include "features/items/records/inst_item_prop.h"

namespace ItemRecordsModule {

void Install() {}

void Uninstall() { ItemRecordHooks::Get().Clear(); }

std::vector<plaf::HookGroup*> SlotGroups() { return {&ItemRecordHooks::Get()}; }

} // namespace ItemRecordsModule
