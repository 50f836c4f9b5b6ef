// The UI effects that windows load into a container of their own.
#include <string>

#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Renderer.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "resources/SetRenderQueue.h"

namespace {

// The file name of a bundle path without its folder and extension ("SFX/a_b.x" gives "a_b").
std::string BundleAssetName(const std::string& bundlePath) {
    // The folder is cut off before the dot is searched, so a dot in a folder name does no harm:
    // "a.b/c" gives "c".
    const size_t slash = bundlePath.find_last_of('/');
    std::string name = slash == std::string::npos ? bundlePath : bundlePath.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Every object below `root`, inactive ones included.
void SetLayerBelow(plaf::GameObject& root, int layer) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        plaf::GameObject* child = root.Child(i);
        child->SetLayer(layer);
        SetLayerBelow(*child, layer);
    }
}

// Moves a newly loaded effect to the GUI layer. With onlyParticle false, everything below the
// container follows; with it true, only the instance, its active direct children and the objects
// of active particle systems do. clip has an effect only together with onlyParticle.
void PutOnGuiLayer(plaf::GameObject& container, plaf::GameObject& instance, bool onlyParticle, bool clip) {
    const int gui = plaf::LayerMask::NameToLayer("GUILayer");
    instance.SetLayer(gui);
    for (size_t i = 0; i < instance.ChildCount(); ++i)
        if (plaf::GameObject* child = instance.Child(i); child->ActiveSelf()) child->SetLayer(gui);
    if (!onlyParticle) {
        SetLayerBelow(container, gui);
        return;
    }
    // Stays null when clipping is not wanted or the class is not registered; the layers are set in
    // either case.
    const plaf::ComponentClass* clipClass = clip ? plaf::ComponentFactory::Instance().Find("UISfxClip") : nullptr;
    for (plaf::ParticleSystem* particles : scenewalk::ActiveComponentsInChildren<plaf::ParticleSystem>(container)) {
        plaf::GameObject& go = *particles->GetGameObject();
        go.SetLayer(gui);
        // The search covers the whole container, so it also meets effects from earlier loads; the
        // check keeps them from getting a second clip component.
        if (clipClass && !go.GetComponent<UISfxClipBase>()) clipClass->add(go);
    }
}

void RefreshQueues(plaf::GameObject& container) {
    if (auto* own = container.GetComponent<SetRenderQueue>()) {
        own->RefreahLayer();
        own->RefreshRenderQueue();
    }
    // Starts at the container itself and stops at the nearest SetRenderQueue, so those further up
    // are not refreshed from here.
    for (plaf::GameObject* at = &container; at; at = at->Parent())
        if (auto* keeper = at->GetComponent<SetRenderQueue>()) {
            keeper->RefreahLayer();
            keeper->RefreshRenderQueue();
            return;
        }
}

} // namespace

// Loads an effect and hangs it under the container once it arrives. A null container is ignored,
// and a failed load leaves the container as it was.
void ResourceManager::CreateUISfxFromBundle(plaf::GameObject* container, const std::string& bundlePath, bool bOnlyParticle,
                                            bool bClip) {
    if (!container) return;
    // The load may finish after the window has closed, so the callback holds a checked reference
    // to the container and not the bare pointer.
    plaf::Ref<plaf::GameObject> holder(container);
    LoadGameObjectBundle(
        container, bundlePath, BundleAssetName(bundlePath),
        [holder, bOnlyParticle, bClip](const LoadedObject& obj, LoadFinishedProcessor&) {
            plaf::GameObject* box = holder.Get();
            if (!obj.gameObject || !box) return;
            // Parenting comes first because the next two steps work from the container: the layer
            // walk and the particle search would otherwise miss the new instance.
            obj.gameObject->SetParent(box, false);
            PutOnGuiLayer(*box, *obj.gameObject, bOnlyParticle, bClip);
            RefreshQueues(*box);
        },
        nullptr, true);
}
