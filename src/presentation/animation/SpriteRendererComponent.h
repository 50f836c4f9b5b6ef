// The sprite model of a 2D unit: up to five sprite parts (body, head, hair, hands) loaded as
// separate bundles under the child "2DFramesObj", one load id per part so that only the
// newest requested resource shows, part changes batched so that new loads start only when
// none runs, and the state-machine animation added once a batch completes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ObjectRef.h"
#include "presentation/PartLoadBatch.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedProcessor.h"
#include "world/AnimationComponentView.h"
#include "world/SpriteRendererComponent.h"

class AnimatorComponent;

namespace presentation {

class SpriteRendererComponent : public ::SpriteRendererComponent {
public:
    enum LoadingFlag : uint32_t {
        IsLoadingBody = 1, IsLoadingHead = 2, IsLoadingLeftHand = 8, IsLoadingRightHand = 16, LoadingAllFlag = 27,
    };
    using LoadFinishedCallback = std::function<void()>;

    void ConfigureComponent(LocatableController& controller) override;
    void ResetMeshTransform(float scale, float rotX) override;
    void SetWaitLoadPart(int32_t part, uint32_t waitLoadId, uint32_t extvalue) override;
    void StartAllLoad() override;
    void ContinueLoad();
    // A part's load ended (`go` its instance, null on failure).
    void LoadEnded(int32_t part, plaf::GameObject* go);
    void OnAllLoadComplete();
    uint32_t GetLoadId(int part) const override;
    bool IsStillLoading() const { return mBatch.IsLoading(); }
    uint32_t LoadingFlag() const { return mBatch.LoadingFlag(); }
    bool HasWaitLoad() const { return mBatch.HasWait(); }
    plaf::GameObject* GetPartGameObject(int32_t part) const;
    void DestoryPart(int32_t part);
    void SetDirVal(float eulerAngleY);
    void EnterState(STATE_ID state);
    void EnterState(const std::string& spellAnimID);

    LoadFinishedCallback m_CallbackAll;
    LoadFinishedProcessor::LoadFinishedCallback LoadFinishedCBack;
    plaf::Ref<plaf::GameObject> m_MeshParent;
    plaf::Ref<AnimatorComponent> mAnimatorComponent;
    std::array<plaf::Ref<AssetBundleRefHolder>, E_FP_Count> m_LoadGameObject;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    PartLoadBatch mBatch{E_FP_Count};
    void StartLoadingFashionBundle(uint32_t resId, plaf::GameObject* parentObj, int32_t part);
    void LoadFashionCompleteDefault(int32_t part, const LoadedObject& asset, LoadFinishedProcessor& processor);
    void onLoadFashionFailed(int32_t part);
};

// The part's value name ("E_FP_Body" ...).
const char* SpritePartName(int32_t part);

} // namespace presentation
