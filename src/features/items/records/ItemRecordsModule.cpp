/*
 * Entry points that do nothing: both calls are empty and the list is too.
 */
#include "features/items/records/ItemRecordsModule.h"

namespace ItemRecordsModule {

void Install() {}

void Uninstall() {}

std::vector<plaf::HookGroup*> SlotGroups() { return {}; }

} // namespace ItemRecordsModule
