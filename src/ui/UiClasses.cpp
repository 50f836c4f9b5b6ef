/*
 * Binds component names to C++ classes and field names to their members, so that templates can
 * create and fill these components by name. One function does it all: the toolkit's components
 * first, then the windows, grid and slot declared here, then the groups kept in other sources.
 * Fields that subclasses share come from the helpers in UiClassFields.h, while fields of a single
 * class are listed in place.
 */
#include "ui/UiClasses.h"

#include "platform/ComponentFactory.h"
#include "platform/ui/UiRegistration.h"
#include "ui/FormManager.h"
#include "ui/MessageBox.h"
#include "ui/PlaceholderForm.h"
#include "ui/TableForm.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemPosHelper.h"
#include "ui/UiClassFields.h"
#include "ui/lists/ListClasses.h"
#include "ui/text/FilterClasses.h"
#include "ui/widgets/WidgetClasses.h"
#include "ui/WindowPieceClasses.h"

namespace CodeShare {

void RegisterUiClasses() {
    auto& f = plaf::ComponentFactory::Instance();
    plaf::RegisterUiComponents(f);
    f.Register<FormManager>("FormManager");
    f.Register<UIItemPosHelper>("UIItemPosHelper").Field("PosRefrence", &UIItemPosHelper::PosRefrence);
    {
        // The builder gets a name because AnimationFormFields takes it by reference; the braces
        // let the next block reuse the name b.
        auto b = f.Register<MessageBox>("MessageBox");
        AnimationFormFields(b);
        b.Field("ButtonAreaMaxWith", &MessageBox::ButtonAreaMaxWith)
            .Field("Description", &MessageBox::Description)
            .Field("ButtonPanel", &MessageBox::ButtonPanel)
            .Field("DontPromptToggle", &MessageBox::DontPromptToggle)
            .Field("CanClose", &MessageBox::CanClose);
    }
    f.Register<PlaceholderForm>("PlaceholderForm")
        .Field("formType", &PlaceholderForm::formType)
        .Field("argsLabel", &PlaceholderForm::argsLabel);
    f.Register<MessageButton>("MessageButton").Field("Description", &MessageButton::Description);
    {
        auto b = f.Register<TableForm>("TableForm");
        // TableForm adds no fields of its own here, since TableFormFields already covers its
        // members and those of its bases.
        TableFormFields(b);
    }
    // The first six fields are inherited from plaf::Grid and state their value type; the rest are
    // UIItemGrid's own and leave it to deduction. A new inherited field should follow the first
    // form.
    f.Register<UIItemGrid>("UIItemGrid")
        .Field<plaf::Grid::Arrangement>("arrangement", &plaf::Grid::arrangement)
        .Field<int>("maxPerLine", &plaf::Grid::maxPerLine)
        .Field<int>("linesPerPage", &plaf::Grid::linesPerPage)
        .Field<float>("cellWidth", &plaf::Grid::cellWidth)
        .Field<float>("cellHeight", &plaf::Grid::cellHeight)
        .Field<plaf::Grid::Sorting>("sorting", &plaf::Grid::sorting)
        .Field("m_template", &UIItemGrid::m_template)
        .Field("bChangeChildScale", &UIItemGrid::bChangeChildScale)
        .Field("_InitPos", &UIItemGrid::_InitPos)
        .Field("bChangeChildName", &UIItemGrid::bChangeChildName)
        .Field("bNeedDragBoxCollider", &UIItemGrid::bNeedDragBoxCollider)
        .Field("AutoFillNullObj", &UIItemGrid::AutoFillNullObj)
        .Field("mAutoSelect", &UIItemGrid::mAutoSelect);
    {
        auto b = f.Register<UIItemSlot>("UIItemSlot");
        ItemSlotFields(b);
    }
    RegisterListClasses(f);
    RegisterWidgetClasses(f);
    RegisterFilterClasses(f);
    RegisterWindowPieceClasses();
}

} // namespace CodeShare
