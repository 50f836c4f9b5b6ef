// The one instance of the WelfareVipPort slots.
#include "ui/ports/WelfareVipPort.h"

HOOK_GROUP_INSTANCE(WelfareVipPort);
