// The window manager's fade view holder and camera adaptation.
#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"
#include "ui/FormManager.h"
#include "ui/UICameraAdaptation.h"
#include "ui/wupa_FadeView.h"

namespace CodeShare {

namespace {
constexpr const char* kFadeTemplate = "tazo_FadeView";
}

void FormManager::KeepFadeFormOutOfPool() {
    wupa_FadeView* held = mFadeForm.Get();
    // The order matters: Reclaim changes the idle list, so it is tried only for a view that is
    // held and closed. A view that was not idle keeps its parent and position.
    if (!held || !held->IsClosed() || !ReclaimFromPool(held)) return;
    plaf::GameObject* go = held->GetGameObject();
    // The pool parked the view under the inactive cache root, where it could not show.
    go->SetParent(QueryRoot(), true);
    go->GetTransform().SetLocalPosition({});
    go->GetTransform().SetLocalScale({1, 1, 1});
}

wupa_FadeView* FormManager::FadeForm() {
    if (wupa_FadeView* held = mFadeForm.Get()) {
        KeepFadeFormOutOfPool();  // closed by another way than the manager's own
        return held;
    }
    Form* prepared = GetFreeInCache(kFadeTemplate);
    auto* view = dynamic_cast<wupa_FadeView*>(prepared);
    // A template without a fade view goes back to its pool; null is then held, and the next call
    // tries again.
    if (prepared && !view) RemoveForm(prepared);
    mFadeForm = view;
    return view;
}

// Only replaces the reference; the view held before is neither closed nor returned to its pool.
void FormManager::FadeForm(wupa_FadeView* view) { mFadeForm = view; }

void FormManager::FadeIn(float speed) {
    if (wupa_FadeView* view = FadeForm()) {
        // GetFreeInCache delivers the view inactive, so it has to be activated before the fade
        // starts.
        plaf::UiTools::SetActive(view->GetGameObject(), true);
        view->FadeIn(false, speed);
    }
}

void FormManager::FadeInKeep(float speed) {
    if (wupa_FadeView* view = FadeForm()) {
        plaf::UiTools::SetActive(view->GetGameObject(), true);
        // Differs from FadeIn only in the true passed as the first argument.
        view->FadeIn(true, speed);
    }
}

void FormManager::FadeOut(float speed) {
    if (wupa_FadeView* view = FadeForm()) {
        plaf::UiTools::SetActive(view->GetGameObject(), true);
        view->FadeOut(speed);
    }
}

void FormManager::ChangeFaveViewLayer(int mask) {
    if (wupa_FadeView* view = FadeForm()) plaf::UiTools::SetLayerRecursively(*view->GetGameObject(), mask);
}

void FormManager::FadeViewRender(plaf::Camera* camera) {
    if (wupa_FadeView* view = FadeForm()) view->RenderLastTexture(camera);
}

void FormManager::FadeOver() {
    // This may prepare a view when none is held; HeldFadeForm is the way to look without that.
    wupa_FadeView* view = FadeForm();
    if (!view) return;
    view->FadeOver();
    // Still held: its close handed it to its pool, which must not hand it out meanwhile.
    KeepFadeFormOutOfPool();
}

// Even this query goes through FadeForm, so it can create the view or take a closed one back from
// the pool.
bool FormManager::IsFadeIn() {
    wupa_FadeView* view = FadeForm();
    return view && view->IsFadeIn();
}

bool FormManager::IsFadeOut() {
    wupa_FadeView* view = FadeForm();
    return view && view->IsFadeOut();
}

void FormManager::EnableCameraAdaptation(bool enableCamera) {
    UICameraAdaptation* adaptation = nullptr;
    if (plaf::GameObject* root = mRoot.Get()) adaptation = root->GetComponent<UICameraAdaptation>();
    // The manager's own object is the fallback, both before Init has found the root and when the
    // root has no adaptation component.
    if (!adaptation) adaptation = GetGameObject()->GetComponent<UICameraAdaptation>();
    if (adaptation) adaptation->EnableCameraAdaptation(enableCamera);
}

} // namespace CodeShare
