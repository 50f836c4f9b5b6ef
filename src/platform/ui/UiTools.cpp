/*
 * Walks object trees for the UI toolkit to switch objects on, measure the widgets in them, set
 * layers and build name paths. Measuring collects the widgets, merges their boxes in one common
 * space and reports the result as a box or as a whole-number height.
 */
#include "platform/ui/UiTools.h"

#include "platform/ui/Widget.h"

namespace plaf {

// A null object is ignored.
void UiTools::SetActive(GameObject* object, bool active) {
    if (!object) return;
    if (!active) {
        object->SetActive(false);
        return;
    }
    object->SetActive(true);
    // One child that is already active leaves all its siblings untouched, so a deliberate choice
    // among children survives. The test uses each child's own flag, as the parent is active by
    // now.
    bool allInactive = object->ChildCount() > 0;
    for (size_t i = 0; i < object->ChildCount() && allInactive; ++i)
        if (object->Child(i)->ActiveSelf()) allInactive = false;
    if (allInactive)
        for (size_t i = 0; i < object->ChildCount(); ++i) SetActive(object->Child(i), true);
}

UiBounds UiTools::RelativeWidgetBounds(const GameObject& relativeTo, const GameObject& content) {
    UiBounds b;
    for (Widget* w : ComponentsInChildren<Widget>(content, false))
        if (w->Enabled()) b.Encapsulate(w->BoundsIn(&relativeTo));
    return b;
}

int UiTools::ContentHeight(const GameObject& object) {
    const UiBounds bounds = RelativeWidgetBounds(object, object);
    return bounds.valid ? static_cast<int>(bounds.Size().y) : 0;
}

void UiTools::SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(*object.Child(i), layer);
}

std::string UiTools::PathOf(const GameObject& object) {
    std::string path = object.Name();
    // Names are put in front while climbing: "C", then "B/C", then "A/B/C".
    for (const GameObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

} // namespace plaf
