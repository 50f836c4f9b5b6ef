#include "features/activities/FireDragonWarMgr.h"

FireDragonWarMgr& FireDragonWarMgr::Instance() {
    static FireDragonWarMgr manager;
    return manager;
}
