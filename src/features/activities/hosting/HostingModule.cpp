#include "features/activities/hosting/HostingModule.h"

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "features/activities/hosting/HangUpViews.h"
#include "features/activities/hosting/HostingTable.h"
#include "features/activities/hosting/SpecialMapPanels.h"
#include "features/activities/hosting/zov_RewardShowView.h"
#include "hud/mainview/MainView.h"
#include "hud/mainview/MainViewHooks.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "ui/UIMainLayer.h"

namespace HostingModule {

namespace {

plaf::HookFills gFills;
// The owner of the module's subscription to the character's entry.
const int kEntryOwner = 0;
MPEventManager* gBus = nullptr;

// The main view's hosting step: the offline window's decision while it is on top, else the
// child table's, whose answer switches the left table to it or back from it. The child's
// one-button hosting button stays hidden while the child decides on no panel: it is not shown
// and hidden again in each frame, which would run its enable and disable steps every frame.
void HostingAuto() {
    MainView* view = MainView::Instance();
    auto* child = view ? dynamic_cast<HostingTable*>(view->GetTable("HostingTable")) : nullptr;
    if (!child) return;
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (auto* top = main ? dynamic_cast<HostingTable*>(main->TopForm()) : nullptr) {
        top->AutoOpen();
        return;
    }
    if (child->AutoOpen(false)) view->SetNextTable("HostingTable", false, false);
    else if (view->CurrentTable() == "HostingTable") view->ResetLeftTable();
}

} // namespace

void Install() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    HostingTable::Register(factory);
    yurk_HangUpView::Register(factory);
    yurk_HangUpCardView::Register(factory);
    yurk_HangUpCardItemSlot::Register(factory);
    zov_RewardShowView::Register(factory);
    zov_FairyLandTableView::Register(factory);
    zov_JuYiTingTableView::Register(factory);
    gFills.Fill(MainViewHooks::Get().HostingAuto, &HostingAuto);
    // The shared state starts anew for each character: a stale running hosting would send
    // stop requests to the next one, stale durations and item ids would price its offers.
    gBus = MPEventManager::Instance();
    if (gBus)
        gBus->AddEventHandlerOfObj(&kEntryOwner, MPETypes::HERO_LOAD_PACKET_FINISHED,
                                   [](const MPEventArgs&) { HostingTable::ResetShared(); });
}

void Uninstall() {
    gFills.ClearAll();
    if (gBus && gBus == MPEventManager::Instance()) gBus->RemoveAllMPEventHandlerOfObj(&kEntryOwner);
    gBus = nullptr;
    HostingTable::ResetShared();
}

} // namespace HostingModule
