// The bundle request of one scene part. Like every scene-bundle processor it gives the
// bundle back (its objects unloaded) when its holder, the part's loader, is gone by the time
// the bundle arrives.
#pragma once

#include "resources/LoadSceneProcessor.h"

class LoadSceneAyscProcessor : public LoadSceneProcessor {};
