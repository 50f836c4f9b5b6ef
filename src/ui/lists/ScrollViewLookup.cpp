/*
 * Climbs from the list's parent towards the top and stops at the first scroll view, so one on the
 * list itself does not count.
 */
#include "ui/lists/ScrollViewLookup.h"

#include "platform/GameObject.h"
#include "platform/ui/ScrollView.h"

namespace CodeShare {

plaf::ScrollView* FindParentScrollView(const plaf::GameObject& list) {
    for (plaf::GameObject* o = list.Parent(); o; o = o->Parent())
        if (auto* view = o->GetComponent<plaf::ScrollView>()) return view;
    return nullptr;
}

} // namespace CodeShare
