// The window manager's cutscene dialog: one window, prepared on first use and reused.
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/CutSceneDialog.h"
#include "ui/Form.h"
#include "ui/FormManager.h"

namespace CodeShare {

namespace {
constexpr const char* kCutSceneDialogTemplate = "yurk_CutsceneDialogForm";
}

Form* FormManager::CutSceneDialogForm() {
    Form* held = mCutSceneDialog.Get();
    // Closing may have put the window on its pool's idle list, from where Take could hand the same
    // object to someone else while it is still held here.
    if (held && held->IsClosed()) ReclaimFromPool(held);  // closed at the last stop
    if (!held) {
        held = GetFreeInCache(kCutSceneDialogTemplate);
        if (!held) return nullptr;
        if (!dynamic_cast<CutSceneDialog*>(held)) {
            plaf::Log::Error(std::string("the window template ") + kCutSceneDialogTemplate + " is not a cutscene dialog");
            // The wrong kind of window goes back to its pool and is not held, so the next call
            // tries again.
            RemoveForm(held);
            return nullptr;
        }
        mCutSceneDialog = held;
    }
    plaf::GameObject* go = held->GetGameObject();
    plaf::GameObject* root = QueryRoot();
    // A window back from the pool may still sit under the cache root; one already in place is not
    // reparented.
    if (root && go->GetTransform().Parent() != &root->GetTransform()) go->SetParent(root, true);
    go->GetTransform().SetLocalPosition({0, 0, -1000});
    go->GetTransform().SetLocalScale({1, 1, 1});
    if (held->IsClosed()) held->Open();
    return held;
}

// Prepares and opens the window if needed; the cast also turns a null window into null, so a
// missing template drops the line.
void FormManager::PushCutSceneDialog(const std::string& content, float time) {
    if (auto* dialog = dynamic_cast<CutSceneDialog*>(CutSceneDialogForm())) dialog->ShowDialog(content, time);
}

void FormManager::SetCutSceneImage(uint32_t num, float duration, float value) {
    if (auto* dialog = dynamic_cast<CutSceneDialog*>(CutSceneDialogForm())) dialog->SetImageAlpha(num, duration, value);
}

void FormManager::PopCutSceneDialog() {
    // Reads the held window directly, since CutSceneDialogForm would create or reopen one just to
    // hide its line.
    if (auto* dialog = dynamic_cast<CutSceneDialog*>(mCutSceneDialog.Get())) dialog->HideDialog();
}

void FormManager::HideCutSceneDialog() {
    if (Form* form = mCutSceneDialog.Get())
        if (!form->IsClosed()) form->Close();
}

} // namespace CodeShare
