/*
 * Sets up the window stacks and moves window copies between the per-template pools and the UI
 * root. OnCreated has to run before Init, because Init looks up the MainUILayer object that
 * OnCreated makes. A window goes out through PoolFor, TakeCopy and GetFreeInCache and comes back
 * through RemoveForm; the object's name is the key that leads back to its pool. ClearAllForms
 * empties the stacks first and the idle copies after them. Templates come from one replaceable
 * source shared by all managers.
 */
#include "ui/FormManager.h"

#include <algorithm>

#include "app/PlafHelper.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTools.h"
#include "resources/ResourceHooks.h"
#include "ui/Form.h"
#include "ui/FormTemplates.h"
#include "ui/UIHintLayer.h"
#include "ui/UILayerStack.h"
#include "ui/UIMainLayer.h"
#include "ui/UiHooks.h"

namespace CodeShare {

namespace {
FormManager* gFormManager = nullptr;
// Built on first use, so a source can be set before a manager exists.
FormManager::TemplateSource& Source() {
    static FormManager::TemplateSource source;
    return source;
}
float RealNow() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }
} // namespace

FormManager::FormManager() = default;

FormManager::~FormManager() {
    // A newer manager may have replaced the pointer in OnCreated and must stay registered when an
    // older one goes.
    if (gFormManager == this) gFormManager = nullptr;
}

FormManager* FormManager::Instance() { return gFormManager; }

void FormManager::SetTemplateSource(TemplateSource source) { Source() = std::move(source); }

// An unset std::function tests false, so an empty source falls through to DefaultTemplate.
FormTemplate FormManager::LoadTemplate(const std::string& name) { return Source() ? Source()(name) : DefaultTemplate(name); }

void FormManager::OnCreated() {
    gFormManager = this;
    mLastClickTime = RealNow();
    mUnActiveLayer = plaf::LayerMask::NameToLayer("UnActiveGUILayer");
    mActiveLayer = plaf::LayerMask::NameToLayer("GUILayer");
    mUiRoot = plaf::Ref<plaf::UiRoot>(GetGameObject()->GetComponent<plaf::UiRoot>());
    // The numbers become the keys of layerstacks; CreateUILayer logs an error and returns null for
    // a number already taken.
    CreateUILayer<UIMainLayer>("MainUILayer", 0);
    CreateUILayer<UILayerStack>("WaitingUILayer", 2);
    CreateUILayer<UIHintLayer>("HintUILayer", 1);
}

void FormManager::Init() {
    if (mInited) return;
    plaf::GameObject* root = plaf::GameObject::Find("MainUILayer");
    if (!root) {
        plaf::Log::Info("there is no root here!");
        return;
    }
    // Set only once the root is found, so an Init that came too early can be repeated.
    mInited = true;
    mRoot = plaf::Ref<plaf::GameObject>(root);
    if (plaf::GameObject* cameraObject = plaf::GameObject::Find("UICamera")) {
        mUiCamera = plaf::Ref<plaf::Camera>(cameraObject->GetComponent<plaf::Camera>());
        al = plaf::Ref<plaf::AudioListener>(cameraObject->GetComponent<plaf::AudioListener>());
        // The UI camera's listener starts disabled; EnableAudioListener turns it on when the main
        // camera has none.
        if (al) al->SetEnabled(false);
    }
    plaf::UiCamera::SetGenericEventHandler(GetGameObject());
    for (Form* f : plaf::UiTools::ComponentsInChildren<Form>(*root, false)) f->SetEnabled(false);
}

// Restarts the idle time after two minutes without a press. With a last click at 10 s, the frame
// at 130.5 s sees 120.5 > 120 and moves the mark to 130.5; exactly 120 does not trigger it. A mark
// of 0 is left alone.
void FormManager::OnFrame() {
    if (mLastClickTime != 0 && RealNow() - mLastClickTime > 120.0f) mLastClickTime = RealNow();
}

// Logs a missing root but still returns null, so callers must cope with null; GetRoot gives the
// same pointer without the log.
plaf::GameObject* FormManager::QueryRoot() const {
    if (!mRoot) plaf::Log::Error("there is no root here!");
    return mRoot.Get();
}

// A null root means the held window root. A named object that carries no Form also gives null.
Form* FormManager::Find(const std::string& formName, plaf::GameObject* root) const {
    plaf::GameObject* found = PlafHelper::Find(root ? root : mRoot.Get(), formName);
    return found ? found->GetComponent<Form>() : nullptr;
}

UILayerStack* FormManager::LayerStack(int layer) const {
    auto it = layerstacks.find(layer);
    return it == layerstacks.end() ? nullptr : it->second.Get();
}

std::vector<Form*> FormManager::UnstackedForms() const {
    std::vector<Form*> out;
    plaf::GameObject* root = mRoot.Get();
    if (!root) return out;
    std::vector<Form*> stacked;
    // The contents of all stacks are gathered first, so one search per child tells whether it is
    // stacked.
    for (const auto& [layer, stack] : layerstacks)
        if (UILayerStack* s = stack.Get())
            for (Form* f : s->Entries()) stacked.push_back(f);
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        plaf::GameObject* child = root->Child(i);
        Form* form = child && child->ActiveSelf() ? child->GetComponent<Form>() : nullptr;
        if (form && !form->IsClosed() && std::find(stacked.begin(), stacked.end(), form) == stacked.end())
            out.push_back(form);
    }
    return out;
}

const FormPool* FormManager::Pool(const std::string& name) const {
    auto it = mCacheForms.find(name);
    return it == mCacheForms.end() ? nullptr : it->second.get();
}

// A missing template leaves no entry in the map, so the next request for that name asks the source
// again.
FormPool* FormManager::PoolFor(const std::string& name) {
    auto it = mCacheForms.find(name);
    if (it != mCacheForms.end()) return it->second.get();
    FormTemplate tmpl = LoadTemplate(name);
    if (!tmpl) return nullptr;
    auto pool = std::make_unique<FormPool>(name, std::move(tmpl));
    FormPool* raw = pool.get();
    mCacheForms[name] = std::move(pool);
    return raw;
}

plaf::GameObject* FormManager::TakeCopy(const std::string& name) {
    FormPool* pool = PoolFor(name);
    if (!pool) return nullptr;
    plaf::GameObject* copy = pool->Take({}, {});
    if (!copy) return nullptr;
    copy->SetParent(QueryRoot(), true);
    // Scale and position are reset after the new parent is set, so the result does not depend on
    // what reparenting did to them.
    copy->GetTransform().SetLocalScale({1, 1, 1});
    copy->GetTransform().SetLocalPosition({});
    // A reused copy may have been renamed while in use; RemoveForm and ReclaimFromPool find the
    // pool by this name.
    copy->SetName(name);
    return copy;
}

Form* FormManager::GetFreeInCache(const std::string& name) {
    plaf::GameObject* copy = TakeCopy(name);
    if (!copy) return nullptr;
    // Take activates the copy; it is switched off again so that the window stays hidden until its
    // caller opens it.
    plaf::UiTools::SetActive(copy, false);
    return copy->GetComponent<Form>();
}

// Reuses the first window of that name in the caller's list that is closed or fully transparent,
// and asks the pool only when there is none. A panel alpha of 0 counts as free, 0.01 does not.
// Only a window from the pool is appended, so a reused one is not listed twice. Without a manager,
// the list alone is searched.
Form* FormManager::GetFreeInCache(std::vector<plaf::Ref<Form>>& lists, const std::string& name) {
    Form* result = nullptr;
    for (auto& ref : lists) {
        Form* f = ref.Get();
        if (!f || f->GetGameObject()->Name() != name) continue;
        auto* panel = f->GetGameObject()->GetComponent<plaf::Panel>();
        if (f->IsClosed() || (panel && panel->alpha < 1e-7f)) {
            result = f;
            break;
        }
    }
    FormManager* m = Instance();
    if (!result && m) {
        result = m->GetFreeInCache(name);
        if (result) {
            result->GetGameObject()->SetParent(m->QueryRoot(), true);
            lists.emplace_back(result);
        }
    }
    if (!result) return nullptr;
    result->GetTransform().SetLocalPosition({0, 0, -1000});
    result->GetTransform().SetLocalScale({1, 1, 1});
    return result;
}

// Unlike the copy from GetFreeInCache, this one is handed out active.
plaf::GameObject* FormManager::GetPrefabByName(const std::string& name) { return TakeCopy(name); }

void FormManager::RemoveForm(Form* form) {
    if (!form) return;
    plaf::GameObject* go = form->GetGameObject();
    auto it = mCacheForms.find(go->Name());
    if (it != mCacheForms.end()) {
        // A pooled copy's clipped effects get their shaders back and lose their clips.
        for (UISfxClipBase* clip : plaf::UiTools::ComponentsInChildren<UISfxClipBase>(*go, false)) {
            clip->RevertShader();
            plaf::GameObject::DestroyImmediate(clip);
        }
    }
    go->SetActive(false);
    // A window whose name has no pool is only deactivated and keeps its place in the tree.
    if (it == mCacheForms.end()) return;
    // Asked first: handing the copy back may destroy it.
    bool forceDestroy = form->ForceDestory();
    it->second->Return(go);
    if (forceDestroy) {
        // The pool is moved out before its entry is erased, because erasing would otherwise
        // destroy it before UnloadForce. The next request for this name loads the template afresh.
        auto pool = std::move(it->second);
        mCacheForms.erase(it);
        pool->UnloadForce();
    }
}

// Only takes the copy off the idle list; parent, position and active state are left for the caller
// to restore.
bool FormManager::ReclaimFromPool(Form* form) {
    if (!form) return false;
    auto it = mCacheForms.find(form->GetGameObject()->Name());
    return it != mCacheForms.end() && it->second->Reclaim(form->GetGameObject());
}

void FormManager::ClearCacheForm() {
    for (auto& [name, pool] : mCacheForms) pool->DestroyIdle();
    auto& hooks = UiHooks::Get();
    plaf::UiTools::SafeCall("bubbling boxes close", hooks.BubblingBoxClose);
    plaf::UiTools::SafeCall("prompt boxes close", hooks.PromptBoxClose);
}

void FormManager::ClearAllForms() {
    // Readable through IsClearingAll while the stacks are being cleared.
    mIsClearingAll = true;
    for (int layer : {0, 2, 1})
        if (UILayerStack* stack = LayerStack(layer)) stack->ClearForms();
    mIsClearingAll = false;
    // Runs after the stacks, so that copies returned to a pool during the clearing are destroyed
    // as well.
    ClearCacheForm();
}

void FormManager::SetCameraFlag(plaf::CameraClearFlags flags) {
    plaf::Camera* camera = mUiCamera.Get();
    if (!camera) return;
    camera->backgroundColor = {0, 0, 0, 1};
    camera->clearFlags = flags;
}

void FormManager::EnableAudioListener() {
    plaf::GameObject* mainCamera = plaf::GameObject::Find("Main Camera");
    plaf::AudioListener* mainListener = mainCamera ? mainCamera->GetComponent<plaf::AudioListener>() : nullptr;
    // The main camera's listener wins and the UI one is switched off, so that the two do not
    // listen together.
    if (mainListener) {
        if (al) al->SetEnabled(false);
        mainListener->SetEnabled(true);
        return;
    }
    plaf::Camera* camera = mUiCamera.Get();
    if (!camera) return;
    // Init found no listener, or the UI camera was set later: use the camera's own or add one, and
    // keep it for later calls.
    if (!al) {
        plaf::GameObject* cameraObject = camera->GetGameObject();
        plaf::AudioListener* listener = cameraObject->GetComponent<plaf::AudioListener>();
        if (!listener) listener = cameraObject->AddComponent<plaf::AudioListener>();
        al = plaf::Ref<plaf::AudioListener>(listener);
    }
    al->SetEnabled(true);
}

void FormManager::LockButtonMessage(bool enable) {
    plaf::GameObject& self = *GetGameObject();
    // The flag is inverted: true locks, so the components are disabled.
    for (auto* sender : plaf::UiTools::ComponentsInChildren<plaf::ButtonMessage>(self, true)) sender->SetEnabled(!enable);
    for (auto* view : plaf::UiTools::ComponentsInChildren<plaf::ScrollView>(self, true)) view->SetEnabled(!enable);
}

void FormManager::OnPress(bool press) {
    if (press) mLastClickTime = RealNow();
}

void FormManager::ResetLastClickTime() { mLastClickTime = RealNow(); }

// Only presses are passed on, and OnPress ignores the release, so the click time marks when a
// press began.
void FormManager::OnUiEvent(const plaf::UiEvent& event) {
    if (event.kind == plaf::UiEvent::Kind::Press) OnPress(event.pressed);
}

} // namespace CodeShare
