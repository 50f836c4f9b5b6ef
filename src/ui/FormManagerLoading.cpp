// The window manager's loading window: one window, prepared once and kept out of the pool.
#include "platform/GameObject.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/FormType.h"

namespace CodeShare {

namespace {
constexpr const char* kLoadingTemplate = "LoadingForm";
}

Form* FormManager::GetLoadingForm() {
    if (Form* held = mLoadingForm.Get()) return held;
    Form* prepared = GetFreeInCache(kLoadingTemplate);
    if (!prepared) return nullptr;
    if (prepared->GetFormType() != FormType::FORM_TYPE_LOADING) {
        plaf::Log::Error(std::string("the window template ") + kLoadingTemplate + " is not a loading window");
        RemoveForm(prepared);
        return nullptr;
    }
    mLoadingForm = prepared;
    plaf::GameObject* go = prepared->GetGameObject();
    go->SetParent(QueryRoot(), true);
    go->GetTransform().SetLocalPosition({0, 0, 100});
    go->GetTransform().SetLocalScale({1, 1, 1});
    return prepared;
}

void FormManager::ShowLoadingForm() {
    if (Form* form = GetLoadingForm()) form->Open();
}

// A window never prepared has nothing to hide.
void FormManager::HideLoadingForm() {
    if (Form* form = mLoadingForm.Get()) form->Close();
}

bool FormManager::IsLoadingFormActive() {
    Form* form = mLoadingForm.Get();
    return form && form->GetGameObject()->ActiveSelf();
}

} // namespace CodeShare
