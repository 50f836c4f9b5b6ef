#pragma once
// The classes the main window's template needs beyond the HUD's own: it carries the main view,
// whose tree holds the hosting and special-map panels, the speech bubbles, the buttons' effects
// and the number cells. A test that opens the main window registers them with this one call.
#include "features/activities/hosting/HostingModule.h"
#include "features/quests/npc/NpcClasses.h"
#include "resources/SfxUILoader.h"
#include "ui/text/TextClasses.h"

namespace mainviewtest {

inline void RegisterCarriedClasses() {
    HostingModule::Install();
    NpcClasses::Register();
    SfxUILoader::RegisterClass();
    CodeShare::RegisterTextClasses();
}

}  // namespace mainviewtest
