/*
 * Describes the drop-down filter and its cell to the component factory, tying each field name to
 * the member it fills.
 */
#include "ui/text/FilterClasses.h"

#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"
#include "ui/text/yurk_Filter.h"

namespace CodeShare {

void RegisterFilterClasses(plaf::ComponentFactory& f) {
    // The strings are separate from the member names, so renaming a member does not change the
    // name it is registered under.
    f.Register<yurk_Filter>("yurk_Filter")
        .Field("m_defaultIndex", &yurk_Filter::m_defaultIndex)
        .Field("m_show", &yurk_Filter::m_show)
        .Field("m_grid", &yurk_Filter::m_grid)
        .Field("m_scrollView", &yurk_Filter::m_scrollView)
        .Field("m_pullDown", &yurk_Filter::m_pullDown)
        .Field("m_pullDownBG", &yurk_Filter::m_pullDownBG)
        .Field("m_hideCurrent", &yurk_Filter::m_hideCurrent)
        .Field("m_extraHeight", &yurk_Filter::m_extraHeight)
        .Field("MaxHeight", &yurk_Filter::MaxHeight);
    {
        // The registration is kept in a variable because ItemSlotFields works on it before the
        // cell adds its own field.
        auto b = f.Register<yurk_FilterItemSlot>("yurk_FilterItemSlot");
        ItemSlotFields(b);
        b.Field("m_name", &yurk_FilterItemSlot::m_name);
    }
}

} // namespace CodeShare
