/*
 * Gives the shared hosting counters their storage, starting at 0 and in replace mode.
 */
#include "features/activities/HostingTable.h"

uint64_t HostingTable::expOnline = 0;
bool HostingTable::opt_expOnlineShowSum = false;
