// The window manager: creates the three window stacks, finds the UI root and camera,
// keeps one pool of copies per window template, prepares windows from them, takes closed
// windows back and clears all windows on a scene change. It sits on the UI root object.
#pragma once

#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/Camera.h"
#include "platform/ui/UiCamera.h"
#include "ui/FormPool.h"

namespace plaf {
class GameObject;
class UiRoot;
}

namespace CodeShare {

class Form;
class UILayerStack;
class wupa_FadeView;

class FormManager : public plaf::Component, public plaf::UiEventReceiver {
public:
    // Loads a window template by name (ResourceManager::GetGui by default); empty when missing.
    using TemplateSource = std::function<FormTemplate(const std::string& name)>;

    FormManager();
    ~FormManager() override;
    static FormManager* Instance();

    // Finds the stacks' root and the UI camera and hides the windows placed under the root.
    // Runs once: a second call does nothing (the start-up may initialise the manager before
    // the first frame, so that the first window can open at once).
    void Init();
    template <class T> T* CreateUILayer(const std::string& name, int layer);

    plaf::GameObject* GetRoot() const { return mRoot.Get(); }
    plaf::GameObject* QueryRoot() const;
    plaf::Camera* GetUiCamera() const { return mUiCamera.Get(); }
    // The UI camera is the "UICamera" object's at Init; a camera made later is set here.
    void SetUiCamera(plaf::Camera* camera) { mUiCamera = plaf::Ref<plaf::Camera>(camera); }
    plaf::UiRoot* uiRoot() const { return mUiRoot.Get(); }
    Form* Find(const std::string& formName, plaf::GameObject* root) const;

    Form* GetFreeInCache(const std::string& name);
    static Form* GetFreeInCache(std::vector<plaf::Ref<Form>>& lists, const std::string& name);
    plaf::GameObject* GetPrefabByName(const std::string& name);
    void RemoveForm(Form* form);
    void ClearCacheForm();
    void ClearAllForms();
    // Takes a window that a stack reopens back out of its pool's idle list; false when it
    // was not idle there.
    bool ReclaimFromPool(Form* form);

    void SetCameraFlag(plaf::CameraClearFlags flags);
    void EnableAudioListener();
    void LockButtonMessage(bool enable);
    void OnPress(bool press);
    void ResetLastClickTime();
    float lastClickTime() const { return mLastClickTime; }

    int unActiveLayerMask() const { return mUnActiveLayer; }
    int ActiveLayerMask() const { return mActiveLayer; }
    bool IsClearingAll() const { return mIsClearingAll; }
    // The stacks by layer number (0 main, 1 hint, 2 waiting); null when absent.
    UILayerStack* LayerStack(int layer) const;
    // The open windows directly under the root that no stack holds (those their managers place
    // there themselves: the prompt boxes, the quest banner, the joystick), in child order.
    std::vector<Form*> UnstackedForms() const;
    const FormPool* Pool(const std::string& name) const;

    // Replaces where templates come from (tools and tests); an empty source restores the default.
    static void SetTemplateSource(TemplateSource source);
    // The template of that name from the current source (no pool); empty when missing.
    static FormTemplate LoadTemplate(const std::string& name);

    // --- the full-screen fade (FormManagerFade.cpp) ---
    // The held fade view; when none is held, one is prepared from "tazo_FadeView".
    wupa_FadeView* FadeForm();
    void FadeForm(wupa_FadeView* view);
    // The held fade view without preparing one (null when none is held).
    wupa_FadeView* HeldFadeForm() const { return mFadeForm.Get(); }
    void FadeIn(float speed);
    void FadeInKeep(float speed);
    void FadeOut(float speed);
    void ChangeFaveViewLayer(int mask);
    void FadeViewRender(plaf::Camera* camera);
    void FadeOver();
    bool IsFadeIn();
    bool IsFadeOut();
    // Passes the flag to the camera adaptation of the root (or of the UI root object).
    void EnableCameraAdaptation(bool enableCamera);

    // --- the loading window, held outside the stacks (FormManagerLoading.cpp) ---
    // The held window of kind FORM_TYPE_LOADING, prepared from "LoadingForm" when none is
    // held; null when the template is missing or of another kind.
    Form* GetLoadingForm();
    // Opens the loading window (never pushed on a stack); HideLoadingForm runs its own Close.
    void ShowLoadingForm();
    void HideLoadingForm();
    bool IsLoadingFormActive();

    // --- the cutscene dialog window, held outside the stacks (FormManagerCutScene.cpp) ---
    // The window from "yurk_CutsceneDialogForm" under the root at (0, 0, -1000), opened;
    // prepared on first use, null when the template is missing or not a cutscene dialog.
    Form* CutSceneDialogForm();
    Form* HeldCutSceneDialog() const { return mCutSceneDialog.Get(); }
    void PushCutSceneDialog(const std::string& content, float time);
    void SetCutSceneImage(uint32_t num, float duration, float value);
    // Hides the line of a window that exists.
    void PopCutSceneDialog();
    // Closes a window that exists.
    void HideCutSceneDialog();

    void OnUiEvent(const plaf::UiEvent& event) override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    FormPool* PoolFor(const std::string& name);
    // Takes a held fade view that was closed back out of its pool's idle list.
    void KeepFadeFormOutOfPool();
    plaf::GameObject* TakeCopy(const std::string& name);

    plaf::Ref<plaf::Camera> mUiCamera;
    plaf::Ref<plaf::GameObject> mRoot;
    plaf::Ref<plaf::AudioListener> al;
    std::map<int, plaf::Ref<UILayerStack>> layerstacks;
    std::map<std::string, std::unique_ptr<FormPool>> mCacheForms;
    plaf::Ref<plaf::UiRoot> mUiRoot;
    int mUnActiveLayer = 0;
    int mActiveLayer = 0;
    bool mIsClearingAll = false;
    bool mInited = false;
    float mLastClickTime = 0;
    plaf::Ref<wupa_FadeView> mFadeForm;
    plaf::Ref<Form> mLoadingForm;
    plaf::Ref<Form> mCutSceneDialog;
};

template <class T> T* FormManager::CreateUILayer(const std::string& name, int layer) {
    if (layerstacks.count(layer)) {
        plaf::Log::Error("a window stack for layer " + std::to_string(layer) + " exists already");
        return nullptr;
    }
    plaf::GameObject* go = plaf::GameObject::Create(name, GetGameObject());
    go->GetTransform().SetLocalPosition({});
    go->GetTransform().SetLocalRotation({});
    go->GetTransform().SetLocalScale({1, 1, 1});
    go->SetLayer(GetGameObject()->Layer());
    T* stack = go->AddComponent<T>();
    stack->SetLayer(layer);
    layerstacks[layer] = plaf::Ref<UILayerStack>(stack);
    return stack;
}

} // namespace CodeShare
