// The loading hooks of FashionComponet: single parts named by resource id (window owners,
// statues, cutscene actors), loaded in batches under the mesh parent.
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "presentation/appearance/FashionComponet.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceManager.h"
#include "world/LocatableController.h"

namespace fashion_hooks_detail {

using FP = FashionComponet::FashionPart;

// The parts whose id names a model; the others (colours, effects) are only recorded.
bool NamesModel(int32_t part) {
    switch (static_cast<FP>(part)) {
    case FP::E_FP_Body:
    case FP::E_FP_Hair:
    case FP::E_FP_Weapon:
    case FP::E_FP_L_Weapon:
    case FP::E_FP_Wing:
    case FP::E_FP_Mount:
    case FP::E_FP_CLOAK:
    case FP::E_FP_FishRod: return true;
    default: return false;
    }
}

} // namespace fashion_hooks_detail

using namespace fashion_hooks_detail;

// The callback is stored under the part before the request goes to the batch, and replaces one
// still waiting for that part. The range check comes first because the part number indexes
// m_hookCallbacks.
void FashionComponet::SetWaitLoadPart(FashionPart fashionPart, uint64_t waitLoadId, int32_t extvalue,
                                      LoadFinishedCallback loadCallFinish) {
    const auto part = static_cast<int32_t>(fashionPart);
    if (part < 0 || static_cast<size_t>(part) >= kFashionParts) return;
    m_hookCallbacks[part] = std::move(loadCallFinish);
    SetWaitLoadPart(part, static_cast<uint32_t>(waitLoadId), static_cast<uint32_t>(extvalue));
}

void FashionComponet::SetWaitLoadPart(int32_t part, uint32_t id, uint32_t) {
    if (part < 0 || static_cast<size_t>(part) >= kFashionParts) return;
    mHookBatch.SetWait(part, id);
}

void FashionComponet::StartAllLoad() {
    const bool record = HooksOnlyRecord();
    mHookBatch.Continue([this](int32_t part) { RemoveHookPart(part); },
                        [this, record](int32_t part, uint32_t id) {
                            m_LoadIds[part] = id;
                            if (record || !NamesModel(part)) {
                                // A part with no model to load still has to be reported as ended,
                                // or the batch would go on waiting for it.
                                HookPartEnded(part, nullptr);
                                return;
                            }
                            // Set before the load starts, because StartHookPart can end the part
                            // at once and run a callback that may look at the flag.
                            m_loadingFlag = mHookBatch.LoadingFlag();
                            StartHookPart(part, id);
                        });
    m_loadingFlag = mHookBatch.LoadingFlag();
}

// A null mesh parent gives false even if the controller's mesh object is null too, so two empty
// references do not count as a match.
bool FashionComponet::HooksOnlyRecord() const {
    const LocatableController* controller = m_PlayerController.Get();
    return controller && m_MeshParent.Get() && controller->m_MeshObject.Get() == m_MeshParent.Get();
}

void FashionComponet::RemoveHookPart(int32_t part) {
    m_LoadIds[part] = 0;
    if (AssetBundleRefHolder* holder = m_hookParts[part].Get()) {
        // The bundle is given back through the holder, so this has to come before the holder is
        // destroyed.
        holder->UnLoadAssetBundle();
        plaf::GameObject::Destroy(holder);
    }
    m_hookParts[part] = nullptr;
}

void FashionComponet::StartHookPart(int32_t part, uint32_t id) {
    ResourceManager* resources = ResourceManager::Instance();
    // Has to come before the request copies m_MeshParent as its holder.
    if (!m_MeshParent.Get()) ConfigureComponent(nullptr);
    if (!resources) {
        HookPartEnded(part, nullptr);
        return;
    }
    auto request = std::make_shared<LoadFashionFinishedProcessor>();
    request->_holder = m_MeshParent;
    request->m_loadingPart = part;
    request->_resId = id;
    // The load can outlive this component, so the callbacks keep a reference and test it instead
    // of capturing the bare pointer.
    plaf::Ref<FashionComponet> self(this);
    request->_callBack = [self, part](const LoadedObject&, LoadFinishedProcessor& done) {
        if (FashionComponet* fashion = self.Get()) fashion->HookPartEnded(part, &done);
    };
    request->_callBackFail = [self, part](LoadFinishedProcessor&) {
        if (FashionComponet* fashion = self.Get()) fashion->HookPartEnded(part, nullptr);
    };
    resources->LoadObjectBundle(resources->GetBundlePath(id), request);
}

// Each started part ends here, whether loaded, failed or only recorded. A null request means there
// is no new object, and the stored holder is then left as it is.
void FashionComponet::HookPartEnded(int32_t part, LoadFinishedProcessor* request) {
    if (request) {
        if (AssetBundleRefHolder* old = m_hookParts[part].Get()) {
            old->UnLoadAssetBundle();
            plaf::GameObject::Destroy(old);
        }
        // The cast holds because a non-null request comes from StartHookPart, which creates this
        // type.
        m_hookParts[part] = static_cast<LoadFashionFinishedProcessor*>(request)->assetBundleRefHolder;
    }
    // Runs after the holder is stored, so the callback can already use GetPartGameObject. It is
    // moved into a local first, which lets it register a new callback for the same part while it
    // runs.
    if (m_hookCallbacks[part]) {
        auto callback = std::move(m_hookCallbacks[part]);
        callback();
    }
    const PartLoadBatch::Finished finished = mHookBatch.Finish(part);
    m_loadingFlag = mHookBatch.LoadingFlag();
    if (finished != PartLoadBatch::Finished::BatchEnded) return;
    if (HooksOnlyRecord()) return;  // recorded only: the body pass reports
    StartAllLoad();  // the requests that waited during the batch
    if (m_CallbackAll) {
        // The member is copied, not moved, so it stays set for later batches.
        auto callback = m_CallbackAll;
        callback();
    }
}

plaf::GameObject* FashionComponet::GetPartGameObject(FashionPart part) const {
    // A negative part turns into a huge size_t and fails the same comparison as one that is too
    // large.
    const auto i = static_cast<size_t>(part);
    AssetBundleRefHolder* holder = i < kFashionParts ? m_hookParts[i].Get() : nullptr;
    return holder ? holder->AssetInsGameObject.Get() : nullptr;
}

void FashionComponet::ClearHookParts() {
    for (int32_t part = 0; part < static_cast<int32_t>(kFashionParts); ++part) RemoveHookPart(part);
    mHookBatch.Reset();
    m_loadingFlag = 0;
}
