/*
 * Registers the NPC windows and their cells with the component factory and binds field names to
 * C++ members. Windows that share the name and text labels go through NpcForm, which adds the
 * common table-form fields first; the others are registered by hand. Cells take the item-slot
 * fields instead of the table-form ones.
 */
#include "features/quests/npc/NpcServiceClasses.h"

#include <vector>

#include "features/quests/npc/ActivityInsideQueryForm.h"
#include "features/quests/npc/NpcDailogItemSlot.h"
#include "features/quests/npc/NpcFunctionChatForm.h"
#include "features/quests/npc/NpcMutifunctionChatForm.h"
#include "features/quests/npc/NpcNotEnoughConditionForm.h"
#include "features/quests/npc/NpcSmallChatForm.h"
#include "features/quests/npc/NpcTeleportChatForm.h"
#include "features/quests/npc/VarcasBarracksForm.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace NpcServiceClasses {

namespace {
// The name and text labels every NPC function window has.
template <class W> plaf::ComponentFactory::Builder<W> NpcForm(plaf::ComponentFactory& factory, const char* name) {
    // W must have npcName and contentLbl members. The builder is returned so that the caller can
    // chain the fields particular to its window; a field bound here must not be needed under
    // another name by that window.
    auto b = factory.Register<W>(name);
    CodeShare::TableFormFields(b);
    b.Field("npcName", &W::npcName).Field("contentLbl", &W::contentLbl);
    return b;
}
using Sprites = std::vector<plaf::Ref<plaf::Sprite>>;
} // namespace

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    // The strings are the names the factory knows the classes and fields by, so renaming a C++
    // member must leave its string as it is.
    NpcForm<NpcSmallChatForm>(factory, "NpcSmallChatForm")
        .Field("m_bg", &NpcSmallChatForm::m_bg)
        .Field("m_scrollSize", &NpcSmallChatForm::m_scrollSize)
        .Field("m_scrollView", &NpcSmallChatForm::m_scrollView);
    NpcForm<NpcFunctionChatForm>(factory, "NpcFunctionChatForm")
        .Field("btnLbl", &NpcFunctionChatForm::btnLbl)
        .Field("btnObj", &NpcFunctionChatForm::btnObj)
        .Field("bgs", &NpcFunctionChatForm::bgs);
    NpcForm<NpcTeleportChatForm>(factory, "NpcTeleportChatForm")
        .Field("bgSpr", &NpcTeleportChatForm::bgSpr)
        .Field("objs", &NpcTeleportChatForm::objs);
    // This window adds no field of its own, so the returned builder is dropped.
    NpcForm<NpcNotEnoughConditionForm>(factory, "NpcNotEnoughConditionForm");
    NpcForm<NpcMutifunctionChatForm>(factory, "NpcMutifunctionChatForm")
        .Field("itemGrid", &NpcMutifunctionChatForm::itemGrid)
        .Field("bgs", &NpcMutifunctionChatForm::bgs);
    {
        // Registered without NpcForm because its text label is m_desLbl, not contentLbl.
        auto b = factory.Register<VarcasBarracksForm>("VarcasBarracksForm");
        CodeShare::TableFormFields(b);
        // The field name and the member differ here: m_npcName is bound to npcName.
        b.Field("m_npcName", &VarcasBarracksForm::npcName)
            .Field("m_desLbl", &VarcasBarracksForm::m_desLbl)
            .Field("m_uIScrollView", &VarcasBarracksForm::m_uIScrollView);
    }
    {
        // Its text label is desLbl, so NpcForm does not fit this window either.
        auto b = factory.Register<ActivityInsideQueryForm>("ActivityInsideQueryForm");
        CodeShare::TableFormFields(b);
        b.Field("desLbl", &ActivityInsideQueryForm::desLbl).Field("npcName", &ActivityInsideQueryForm::npcName);
    }
    {
        // A cell of the grid, not a window: ItemSlotFields supplies the shared bindings and only
        // the label is added. The slot's data member is not bound, as it is set by code.
        auto b = factory.Register<NpcMutifunctionItemSlot>("NpcMutifunctionItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("btnName", &NpcMutifunctionItemSlot::btnName);
    }
    {
        auto b = factory.Register<NpcDailogItemSlot>("NpcDailogItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblName", &NpcDailogItemSlot::m_lblName)
            .Field("m_sprStatus", &NpcDailogItemSlot::m_sprStatus)
            .Field("m_questIconObject", &NpcDailogItemSlot::m_questIconObject);
    }
}

} // namespace NpcServiceClasses
