/*
 * Opens, covers, reopens and pops the windows of one layer; the back of the vector is the top.
 * Opening by name goes through Push, which refuses, reuses an entry already on the stack, or takes
 * a free window from FormManager and hands it to PushPrepared. A window that asks for it hides the
 * one below through SetLayer(true), and PopForm undoes this with SetLayer(false) once the entry is
 * off the stack. Entries are references that turn null when their window is destroyed, so lookups
 * test each one.
 */
#include "ui/UILayerStack.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/TableForm.h"
#include "ui/UiHooks.h"

namespace CodeShare {

namespace {
bool IsClearingAll() {
    FormManager* m = FormManager::Instance();
    return m && m->IsClearingAll();
}
} // namespace

void RunTutorialCheck() { plaf::UiTools::SafeCall("tutorial check", UiHooks::Get().TutorialCheckForm); }

void SetupWhileActive(Form* f, const FormParamterPtr& arg) {
    plaf::UiTools::SetActive(f->GetGameObject(), true);
    f->SetupArg(arg);
    f->GetGameObject()->SetActive(false);
}

Form* UILayerStack::TopForm() const { return mFormStack.empty() ? nullptr : mFormStack.back().Get(); }

std::vector<Form*> UILayerStack::Entries() const {
    std::vector<Form*> out;
    // Destroyed entries come out as null, which keeps the positions equal to the stack's own.
    for (const auto& ref : mFormStack) out.push_back(ref.Get());
    return out;
}

bool UILayerStack::IsRefused() const { return IsTopmostFormByName("LoadingForm") || IsTopmostFormByName("WaitingBox"); }

Form* UILayerStack::Reuse(Form* found, const FormParamterPtr& arg, bool viaBag) {
    PopAllFormUntilType(found->GetFormType());
    // A closed entry went back to its pool: take it out again and bring it home.
    if (FormManager* m = FormManager::Instance()) m->ReclaimFromPool(found);
    if (found->GetGameObject()->Parent() != GetGameObject()) found->GetGameObject()->SetParent(GetGameObject(), true);
    // Done even without an argument, so that reopening starts from an inactive object either way.
    found->GetGameObject()->SetActive(false);
    if (arg) SetupWhileActive(found, arg);
    if (!viaBag) found->ShowForm(true);
    found->Open();
    if (!viaBag) RunTutorialCheck();
    return found;
}

// The viaBag flag matters only for a window already on the stack, where Reuse then skips ShowForm
// and the tutorial check; a new window takes the same path for both values.
Form* UILayerStack::Push(const std::string& formName, const FormParamterPtr& arg, bool viaBag) {
    // Tested before the lookup, so an entry already on the stack is refused too: with an open
    // WaitingBox on top, pushing "WaitingBox" again returns null.
    if (IsRefused()) {
        // The stack's rule, not a fault of its own: a caller whose window must show says so.
        plaf::Log::Info("window stack " + GetGameObject()->Name() + " refused the window " + formName + ": " +
                           TopForm()->GetGameObject()->Name() + " is open on top");
        return nullptr;
    }
    if (Form* found = GetFormFromStack(formName)) return Reuse(found, arg, viaBag);
    FormManager* m = FormManager::Instance();
    Form* f = m ? m->GetFreeInCache(formName) : nullptr;
    if (!f) return nullptr;
    if (arg) SetupWhileActive(f, arg);
    PushPrepared(f);
    return f;
}

Form* UILayerStack::PushForm(const std::string& formName, const FormParamterPtr& arg) {
    return Push(formName, arg, false);
}

Form* UILayerStack::PushForm(const FormParamterPtr& arg) { return arg ? Push(arg->strFormName, arg, true) : nullptr; }

void UILayerStack::PushPrepared(Form* f) {
    // A window that is already open is left untouched, though Push still returns it.
    if (!f->IsClosed()) return;
    // Has to run before the new entry goes in: SetLayer acts on the current top and would
    // otherwise hide the new window itself.
    if (f->IsNeedSetLayer()) SetLayer(true);
    plaf::GameObject* go = f->GetGameObject();
    go->SetParent(GetGameObject(), true);
    if (!go->GetComponent<plaf::Panel>()) go->AddComponent<plaf::Panel>();
    Form* top = TopForm();
    // One above the top's depth, or 1 on an empty stack, plus 100 per layer: the first window of
    // layer 2 gets 201.
    int d = (top ? top->Depth() + 1 : 1) + 100 * mLayer;
    plaf::Ref<Form> powerSaving;
    // A power-saving window stays the top entry: it is lifted off, the new window goes in and
    // opens, then it is put back. A stack of A, P with new window N becomes A, N, P.
    if (top && top->GetFormType() == FormType::FORM_TYPE_ZOV_POWER_SAVING) {
        powerSaving = mFormStack.back();
        mFormStack.pop_back();
    }
    mFormStack.emplace_back(f);
    f->SetDepth(d, 0);
    f->ShowForm(true);
    f->Open();
    if (powerSaving) mFormStack.push_back(powerSaving);
    RunTutorialCheck();
    plaf::UiTools::SafeCall("open-window tutorial", UiHooks::Get().TriggerOpenFormTutorial,
                            static_cast<int32_t>(f->GetFormType()));
}

void UILayerStack::PopForm() {
    while (!mFormStack.empty()) {
        Form* f = mFormStack.back().Get();
        // Removed before SetLayer and Close, so that TopForm already means the window below when
        // that one is shown again.
        mFormStack.pop_back();
        if (!f) return;
        if (f->IsNeedSetLayer()) SetLayer(false);
        f->Close();
        if (!IsClearingAll()) RunTutorialCheck();
        if (mFormStack.empty()) return;
        Form* top = TopForm();
        if (!top) continue;  // a destroyed entry: popped like a window that must close
        // A window uncovered by the pop that must close goes in the same call. With A, B, C where
        // B must close, popping C also closes B, and only A gets DirtyFromPop.
        if (!top->IsMustClose()) {
            top->DirtyFromPop();
            return;
        }
    }
}

// Empties the stack when no entry has this type. One PopForm may remove several windows, so the
// top is read anew each round.
void UILayerStack::PopAllFormUntilType(FormType formType) {
    while (!mFormStack.empty()) {
        Form* top = TopForm();
        if (top && top->GetFormType() == formType) return;
        PopForm();
    }
}

// Shares its name with SetLayer(int), which sets the layer number; the argument's type alone picks
// between them, so pass a real bool here.
void UILayerStack::SetLayer(bool isPush) {
    Form* top = TopForm();
    if (!top || IsClearingAll() || top->GetFormType() == FormType::FORM_TYPE_ZOV_POWER_SAVING) return;
    if (isPush) {
        top->ShowForm(false);
        return;
    }
    FormManager* m = FormManager::Instance();
    // Keeps a pop on a stack outside the active layer from revealing its window; without a manager
    // the stack counts as shown.
    bool stackShown = !m || GetGameObject()->Layer() == m->ActiveLayerMask();
    top->ShowForm(stackShown);
}

bool UILayerStack::IsTopmostFormByName(const std::string& formName) const {
    Form* top = TopForm();
    // A window closed directly stays on the stack, so the name alone would not prove that it is
    // open.
    return top && top->GetGameObject()->Name() == formName && !top->IsClosed();
}

// Counts a closed entry as well, unlike the check by name.
bool UILayerStack::IsTopmostFormByType(FormType formType) const {
    Form* top = TopForm();
    return top && top->GetFormType() == formType;
}

bool UILayerStack::IsTopmostFormInShowByType(FormType formType) const {
    Form* top = TopForm();
    if (!top) return false;
    if (top->GetFormType() == formType && top->IsFormShow()) return true;
    auto* table = dynamic_cast<TableForm*>(top);
    return table && table->IsActiveTableForm(formType);
}

bool UILayerStack::IsFormActive(FormType formType) const {
    for (auto it = mFormStack.rbegin(); it != mFormStack.rend(); ++it)
        if (Form* f = it->Get(); f && f->GetFormType() == formType && !f->IsClosed()) return true;
    return false;
}

// Searches from the top down and returns closed entries too; IsFormActive is the one that skips
// them.
Form* UILayerStack::GetFormFromStack(FormType formType) const {
    for (auto it = mFormStack.rbegin(); it != mFormStack.rend(); ++it)
        if (Form* f = it->Get(); f && f->GetFormType() == formType) return f;
    return nullptr;
}

Form* UILayerStack::GetFormFromStack(const std::string& formName) const {
    for (auto it = mFormStack.rbegin(); it != mFormStack.rend(); ++it)
        if (Form* f = it->Get(); f && f->GetGameObject()->Name() == formName) return f;
    return nullptr;
}

Form* UILayerStack::SwitchForm(const std::string& forName) {
    while (!mFormStack.empty()) PopForm();
    // The old windows are gone by now, so a loading window among them cannot refuse this push, and
    // a failed one leaves the stack empty.
    return PushForm(forName, nullptr);
}

Form* UILayerStack::SwitchForm(Form*, const std::string& openForm, const FormParamterPtr& arg) {
    PopForm();
    return PushForm(openForm, arg);
}

// Replaces the top window, together with any below it that must close, while SwitchForm(forName)
// empties the whole stack.
Form* UILayerStack::SwitchFormOnce(const std::string& formName) {
    PopForm();
    return PushForm(formName, nullptr);
}

void UILayerStack::ClearForms() {
    while (!mFormStack.empty()) PopForm();
    mFormStack.clear();
}

} // namespace CodeShare
