#include "platform/ui/UiDump.h"

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Widget.h"

namespace plaf {

namespace {
// Appends the lines of `object` and its subtree; returns whether anything was written.
bool DumpObject(const GameObject& object, int indent, std::string& out) {
    if (!object.ActiveSelf()) return false;
    // An object shrunk to nothing on an axis draws nothing, nor does anything below it; it
    // stays listed only when one of its widgets reports that state in its tag.
    const Vector3& scale = object.GetTransform().LocalScale();
    const bool shrunk = scale.x == 0 || scale.y == 0 || scale.z == 0;
    bool shrunkShown = false;
    std::string tags;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* c = object.ComponentAt(i);
        if (auto* d = dynamic_cast<const UiDumpable*>(c); d && c->IsAlive() && c->Enabled()) {
            const std::string tag = d->DumpTag();  // an empty tag has nothing to show
            if (!tag.empty()) tags += " " + tag;
            // A text mesh tags itself "hidden" at scale zero.
            shrunkShown = shrunkShown || dynamic_cast<const TextMeshText*>(c) != nullptr;
        }
    }
    if (shrunk && !shrunkShown) return false;
    std::string below;
    for (size_t i = 0; i < object.ChildCount(); ++i) DumpObject(*object.Child(i), indent + 2, below);
    if (tags.empty() && below.empty()) return false;
    out += std::string(indent, ' ') + object.Name() + tags + "\n" + below;
    return true;
}
} // namespace

std::string UiDump::Children(const GameObject& root, int indent) {
    std::string out;
    for (size_t i = 0; i < root.ChildCount(); ++i) DumpObject(*root.Child(i), indent, out);
    return out;
}

} // namespace plaf
