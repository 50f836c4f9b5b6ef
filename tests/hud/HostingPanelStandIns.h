// The main view's template carries the hosting, Fairyland and JuYi Hall child tables, whose
// classes the hosting module registers; tests that open the main view without that module
// bind them to these stand-ins of the same names: plain tables that keep no field.
#pragma once

#include <string>
#include <vector>

#include "platform/ComponentFactory.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UiClassFields.h"

namespace hudtest {

class HostingPanelStandIn : public CodeShare::TableForm {};
class FairyLandPanelStandIn : public CodeShare::TableForm {};
class JuYiPanelStandIn : public CodeShare::TableForm {};

template <class T>
void RegisterPanelStandIn(const std::string& name, std::vector<std::string> refs, std::vector<std::string> refLists = {}) {
    auto b = plaf::ComponentFactory::Instance().Register<T>(name);
    CodeShare::TableFormFields(b);
    using ObjectRef = plaf::Ref<plaf::GameObject>;
    for (const std::string& field : refs)
        b.template Property<ObjectRef>(field, [](const T&) { return ObjectRef(); }, [](T&, ObjectRef) {});
    for (const std::string& field : refLists)
        b.template Property<std::vector<ObjectRef>>(field, [](const T&) { return std::vector<ObjectRef>(); },
                                                    [](T&, std::vector<ObjectRef>) {});
}

inline void RegisterHostingPanelStandIns() {
    RegisterPanelStandIn<HostingPanelStandIn>("HostingTable", {"m_left.panel", "m_left.lblExp", "m_hosting", "btn_1ButtonHosting"},
                                              {"m_left.lblTime"});
    RegisterPanelStandIn<FairyLandPanelStandIn>(
        "zov_FairyLandTableView", {"Beginview", "Nextview", "m_MySelfmap", "m_DontSelfmap", "m_TimeDesc", "m_Time1Desc", "m_Time2Desc",
                                   "m_NotEnoughDesc", "m_EnoughDesc", "m_HostNotEnough", "m_baijuTime", "m_baijuEX", "m_Bg", "m_lblTable"});
    RegisterPanelStandIn<JuYiPanelStandIn>("zov_JuYiTingTableView",
                                           {"BeginObj", "NextObj", "m_Time1", "m_Time2", "m_Point", "m_npcName", "m_lblTable", "m_Bg"});
}

} // namespace hudtest
