/*
 * Links class and field names to the C++ types and members, so that the component factory can
 * create these components and fill them by name.
 */
#include "world/HeadTipClasses.h"

#include "platform/ComponentFactory.h"
#include "platform/Mesh.h"
#include "platform/TextureData.h"
#include "ui/UiClassFields.h"
#include "world/HeadTip.h"
#include "world/HeadTipTable.h"

namespace HeadTipClasses {

void Register() {
    plaf::ComponentFactory& f = plaf::ComponentFactory::Instance();
    auto tip = f.Register<HeadTip>("HeadTip");
    // The fields common to forms join the same registration as the sign's own.
    CodeShare::FormFields(tip);
    // HeadTip never sets these three references itself and skips the image or the row when they
    // are empty.
    tip.Field("MeshType", &HeadTip::MeshType).Field("_atlas", &HeadTip::_atlas).Field("GridNum", &HeadTip::GridNum);
    f.Register<HeadTipTable>("HeadTipTable")
        .Field("m_template", &HeadTipTable::m_template)
        .Field("uiDraggablePanel", &HeadTipTable::uiDraggablePanel)
        .Field("_InitPos", &HeadTipTable::_InitPos)
        .Field("bChangeChildName", &HeadTipTable::bChangeChildName);
    auto cell = f.Register<HeadItemNumSlot>("HeadItemNumSlot");
    CodeShare::ItemSlotFields(cell);
    cell.Field("_atlas", &HeadItemNumSlot::_atlas).Field("icon", &HeadItemNumSlot::icon).Field("meshRender", &HeadItemNumSlot::meshRender);
    f.Register<HeadTipLookAtCamera>("HeadTipLookAtCamera");
}

} // namespace HeadTipClasses
