// The client's modules in layer order (the order of src/CMakeLists.txt): the host installs
// them in this order at start and uninstalls them in reverse at the end. A module fills the
// slots, ports and registrations its folder provides to the folders below it; the slot
// groups it lists are those its folder declares, which the modules after it fill.
#pragma once

#include <iterator>
#include <vector>

#include "app/AppModule.h"
#include "buffer/BufferModule.h"
#include "combat/CombatModule.h"
#include "combat/records/CombatRecordsModule.h"
#include "control/ControlModule.h"
#include "control/map/MapModule.h"
#include "data/DataModule.h"
#include "features/activities/ActivitiesModule.h"
#include "features/activities/views/ActivityViewsModule.h"
#include "features/activities/hosting/HostingModule.h"
#include "features/guild/GuildModule.h"
#include "features/items/ItemsModule.h"
#include "features/growth/GrowthModule.h"
#include "features/pets/PetsModule.h"
#include "features/pets/souls/PetSoulsModule.h"
#include "features/quests/QuestsModule.h"
#include "features/social/SocialModule.h"
#include "features/commerce/CommerceModule.h"
#include "features/trade/TradeModule.h"
#include "features/social/records/SocialRecordsModule.h"
#include "features/guild/records/GuildRecordsModule.h"
#include "features/items/records/ItemRecordsModule.h"
#include "frontend/FrontendModule.h"
#include "frontend/settings/SettingsModule.h"
#include "handlers/HandlersModule.h"
#include "hotfix/HotfixModule.h"
#include "hud/HudModule.h"
#include "hud/main/HudMainModule.h"
#include "hud/target/HudTargetModule.h"
#include "net/NetModule.h"
#include "presentation/PresentationModule.h"
#include "platform/PlatformModule.h"
#include "resources/ResourcesModule.h"
#include "scene/SceneModule.h"
#include "ui/UiModule.h"
#include "update/UpdateModule.h"
#include "world/WorldModule.h"

// Keeps the client's start and end in one constant table: a row pairs a source folder with the
// static functions that set its module up and take it down. InstallClientModules walks the rows
// from first to last and UninstallClientModules from last to first, so the row order is the
// dependency order for both, and no other list has to agree with it. The rows hold plain function
// pointers and no state; what a module changes lives in the module itself. The two walks are meant
// as a pair, with the frames or the UI script run between them.
struct ClientModule {
    const char* folder;
    // Called without a null test, as is uninstall, so a row must name both functions even when a
    // module has little to do in one of them.
    void (*install)();
    void (*uninstall)();
    // Neither walk below calls this; it lets other code ask a folder for its groups. It is the
    // last member, so a row that left it out would get null, but the rows write nullptr to show
    // that the folder has none.
    std::vector<plaf::HookGroup*> (*slotGroups)();  // null: the folder declares no slot group
};

// A row's place is its layer, and a subfolder need not sit beside its parent:
// "features/guild/records" comes before "world" while "features/guild" comes after it, and "hud"
// is installed long before "hud/main". The order of the includes above has no effect. A new module
// needs a row here, below the modules it builds on and above those that build on it; without one
// it is neither installed nor uninstalled. The array is constexpr, so it is ready before any code
// runs, and inline, so the files that include it share one copy.
inline constexpr ClientModule kClientModules[] = {
    {"platform", &PlatformModule::Install, &PlatformModule::Uninstall, nullptr},
    {"app", &AppModule::Install, &AppModule::Uninstall, &AppModule::SlotGroups},
    {"buffer", &BufferModule::Install, &BufferModule::Uninstall, nullptr},
    {"net", &NetModule::Install, &NetModule::Uninstall, &NetModule::SlotGroups},
    {"data", &DataModule::Install, &DataModule::Uninstall, &DataModule::SlotGroups},
    {"resources", &ResourcesModule::Install, &ResourcesModule::Uninstall, nullptr},
    {"ui", &UiModule::Install, &UiModule::Uninstall, &UiModule::SlotGroups},
    {"hud", &HudModule::Install, &HudModule::Uninstall, &HudModule::SlotGroups},
    {"scene", &SceneModule::Install, &SceneModule::Uninstall, &SceneModule::SlotGroups},
    {"frontend/settings", &SettingsModule::Install, &SettingsModule::Uninstall, &SettingsModule::SlotGroups},
    {"update", &UpdateModule::Install, &UpdateModule::Uninstall, &UpdateModule::SlotGroups},
    {"hotfix", &HotfixModule::Install, &HotfixModule::Uninstall, nullptr},
    {"frontend", &FrontendModule::Install, &FrontendModule::Uninstall, &FrontendModule::SlotGroups},
    {"combat/records", &CombatRecordsModule::Install, &CombatRecordsModule::Uninstall, &CombatRecordsModule::SlotGroups},
    {"features/social/records", &SocialRecordsModule::Install, &SocialRecordsModule::Uninstall, nullptr},
    {"features/guild/records", &GuildRecordsModule::Install, &GuildRecordsModule::Uninstall, nullptr},
    {"features/items/records", &ItemRecordsModule::Install, &ItemRecordsModule::Uninstall, &ItemRecordsModule::SlotGroups},
    {"features/activities", &ActivitiesModule::Install, &ActivitiesModule::Uninstall, nullptr},
    {"world", &WorldModule::Install, &WorldModule::Uninstall, &WorldModule::SlotGroups},
    {"presentation", &PresentationModule::Install, &PresentationModule::Uninstall, &PresentationModule::SlotGroups},
    {"combat", &CombatModule::Install, &CombatModule::Uninstall, &CombatModule::SlotGroups},
    {"features/items", &ItemsModule::Install, &ItemsModule::Uninstall, nullptr},
    {"features/guild", &GuildModule::Install, &GuildModule::Uninstall, &GuildModule::SlotGroups},
    {"features/trade", &TradeModule::Install, &TradeModule::Uninstall, &TradeModule::SlotGroups},
    {"features/pets", &PetsModule::Install, &PetsModule::Uninstall, &PetsModule::SlotGroups},
    {"features/growth", &GrowthModule::Install, &GrowthModule::Uninstall, &GrowthModule::SlotGroups},
    {"features/pets/souls", &PetSoulsModule::Install, &PetSoulsModule::Uninstall, nullptr},
    {"features/quests", &QuestsModule::Install, &QuestsModule::Uninstall, &QuestsModule::SlotGroups},
    {"features/social", &SocialModule::Install, &SocialModule::Uninstall, &SocialModule::SlotGroups},
    {"features/commerce", &CommerceModule::Install, &CommerceModule::Uninstall, &CommerceModule::SlotGroups},
    {"control", &ControlModule::Install, &ControlModule::Uninstall, &ControlModule::SlotGroups},
    {"hud/main", &HudMainModule::Install, &HudMainModule::Uninstall, &HudMainModule::SlotGroups},
    {"features/activities/views", &ActivityViewsModule::Install, &ActivityViewsModule::Uninstall, nullptr},
    {"features/activities/hosting", &HostingModule::Install, &HostingModule::Uninstall, nullptr},
    {"hud/target", &HudTargetModule::Install, &HudTargetModule::Uninstall, nullptr},
    {"control/map", &MapModule::Install, &MapModule::Uninstall, nullptr},
    {"handlers", &HandlersModule::Install, &HandlersModule::Uninstall, nullptr},
};

// Installs every module in layer order.
inline void InstallClientModules() {
    // "platform" goes first and "handlers" last, so the message handlers are set up when the other
    // modules are in place. The launcher calls this after it has made ClientObjects and stored the
    // settings and the archive path, and before the frame driver and the start-up object exist.
    for (const ClientModule& module : kClientModules) module.install();
}

// Uninstalls every module in reverse order; the core's and the other declaring modules'
// groups end up empty.
inline void UninstallClientModules() {
    // The reverse walk takes a module down while the ones it was built on are still installed:
    // "handlers" goes first, then "control/map", and "platform" last. The launcher's ClientObjects
    // are still alive here, because they are declared ahead of the install in the same block.
    for (auto it = std::rbegin(kClientModules); it != std::rend(kClientModules); ++it) it->uninstall();
}
