#include "features/activities/hosting/HostingModule.h"

#include "features/activities/hosting/HostingTable.h"
#include "hud/mainview/MainView.h"
#include "hud/mainview/MainViewHooks.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "ui/UIMainLayer.h"

namespace HostingModule {

namespace {

plaf::HookFills gFills;

// The main view's hosting step: the offline window's decision while it is on top, else the
// child table's, whose answer switches the left table to it, back from it, or hides its
// one-button hosting button.
void HostingAuto() {
    MainView* view = MainView::Instance();
    auto* child = view ? dynamic_cast<HostingTable*>(view->GetTable("HostingTable")) : nullptr;
    if (!child) return;
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (auto* top = main ? dynamic_cast<HostingTable*>(main->TopForm()) : nullptr) {
        top->AutoOpen();
        return;
    }
    if (child->AutoOpen()) view->SetNextTable("HostingTable", false, false);
    else if (view->CurrentTable() == "HostingTable") view->ResetLeftTable();
    else if (plaf::GameObject* button = child->btn_1ButtonHosting.Get()) button->SetActive(false);
}

} // namespace

void Install() {
    HostingTable::Register(plaf::ComponentFactory::Instance());
    gFills.Fill(MainViewHooks::Get().HostingAuto, &HostingAuto);
}

void Uninstall() {
    gFills.ClearAll();
    HostingTable::ResetShared();
}

} // namespace HostingModule
