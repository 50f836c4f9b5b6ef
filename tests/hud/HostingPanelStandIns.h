// The main view's template carries the hosting, Fairyland, JuYi Hall and guild-city child tables
// and the chat strip with its item cells, whose classes the hosting, guild, social and items
// modules register; tests that open the main view without those modules bind them to these
// stand-ins of the same names: plain tables, windows and cells that keep no field.
#pragma once

#include <string>
#include <vector>

#include "platform/ComponentFactory.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"
#include "ui/UiClassFields.h"

namespace hudtest {

class HostingPanelStandIn : public CodeShare::TableForm {};
class FairyLandPanelStandIn : public CodeShare::TableForm {};
class JuYiPanelStandIn : public CodeShare::TableForm {};
class GrabCityPanelStandIn : public CodeShare::TableForm {};
class ChatStripStandIn : public CodeShare::Form {};

// Every field named is taken and dropped.
template <class T, class Builder>
void DropFields(Builder& b, const std::vector<std::string>& refs, const std::vector<std::string>& refLists) {
    using ObjectRef = plaf::Ref<plaf::GameObject>;
    for (const std::string& field : refs)
        b.template Property<ObjectRef>(field, [](const T&) { return ObjectRef(); }, [](T&, ObjectRef) {});
    for (const std::string& field : refLists)
        b.template Property<std::vector<ObjectRef>>(field, [](const T&) { return std::vector<ObjectRef>(); },
                                                    [](T&, std::vector<ObjectRef>) {});
}

template <class T>
void RegisterPanelStandIn(const std::string& name, std::vector<std::string> refs, std::vector<std::string> refLists = {}) {
    auto b = plaf::ComponentFactory::Instance().Register<T>(name);
    CodeShare::TableFormFields(b);
    DropFields<T>(b, refs, refLists);
}

inline void RegisterHostingPanelStandIns() {
    RegisterPanelStandIn<HostingPanelStandIn>("HostingTable", {"m_left.panel", "m_left.lblExp", "m_hosting", "btn_1ButtonHosting"},
                                              {"m_left.lblTime"});
    RegisterPanelStandIn<FairyLandPanelStandIn>(
        "zov_FairyLandTableView", {"Beginview", "Nextview", "m_MySelfmap", "m_DontSelfmap", "m_TimeDesc", "m_Time1Desc", "m_Time2Desc",
                                   "m_NotEnoughDesc", "m_EnoughDesc", "m_HostNotEnough", "m_baijuTime", "m_baijuEX", "m_Bg", "m_lblTable"});
    RegisterPanelStandIn<JuYiPanelStandIn>("zov_JuYiTingTableView",
                                           {"BeginObj", "NextObj", "m_Time1", "m_Time2", "m_Point", "m_npcName", "m_lblTable", "m_Bg"});
    if (!plaf::ComponentFactory::Instance().Find("GrabCityTable"))
        RegisterPanelStandIn<GrabCityPanelStandIn>("GrabCityTable", {"gangName", "stateLbl", "m_GateHp", "m_FlagHp"}, {"sliders"});
    // The strip's quick-use and prompt cells.
    for (const char* cell : {"UseItemSlot", "yurk_RewardItemSlot"}) {
        if (plaf::ComponentFactory::Instance().Find(cell)) continue;  // the items module's own
        auto b = plaf::ComponentFactory::Instance().Register<CodeShare::UIItemSlot>(cell);
        CodeShare::ItemSlotFields(b);
        DropFields<CodeShare::UIItemSlot>(b, {"mIcon", "mQuality", "mNum", "quality_set", "sprIcon", "lblNum"}, {});
    }
    if (plaf::ComponentFactory::Instance().Find("ChatMiniForm")) return;  // the social module's own
    // The chat strip under the view.
    auto strip = plaf::ComponentFactory::Instance().Register<ChatStripStandIn>("ChatMiniForm");
    CodeShare::FormFields(strip);
    DropFields<ChatStripStandIn>(
        strip,
        {"TextList", "fadeTextTween", "m_HornTextlbl", "m_FadeHornTw", "m_HornSfx", "m_spLeftLine", "m_spBg", "mUseItemGrid",
         "mUseItemGrid2", "mUseItemPanelGrid", "mUseItemPanelGrid2", "mUseItemPanel", "mUseItemPanel2", "m_selectedChangeUse",
         "m_selectedChangeUse2", "mSprLock", "mSprLock2", "mNewEquipItemSlot", "lblNewEquipBtnText", "mShortCutUseItemSlot",
         "mShortcutRenewSlot", "mQuickBuyItemSlot", "GBLevelBenefit", "GBPractice", "m_practiceAlpha"},
        {});
}

} // namespace hudtest
