/*
 * Runs a tree of windows in which a parent has one current child at a time. AddChild registers a
 * view under a key name, SetNextTable notes the wanted key in mNextTable, and SwitchTable, called
 * at once or from OnFrame, exits the old child, makes the key current and enters the new one. The
 * root is opened and closed from outside, while children go through OnEnter and OnExit, and
 * OnClose passes the exit down to the current child.
 */
#include "ui/TableForm.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "ui/FormManager.h"
#include "ui/UILayerStack.h"

namespace CodeShare {

namespace {
TableForm* FindViewBelow(plaf::GameObject& root, const std::string& name) {
    for (TableForm* t : plaf::UiTools::ComponentsInChildren<TableForm>(root, true))
        if (t->GetGameObject() != &root && t->GetGameObject()->Name() == name) return t;
    return nullptr;
}
} // namespace

TableForm* TableForm::AddView(const std::string& name) {
    // A view already below this window is reused, found by the name that SetName gives it further
    // down, so a repeated call builds no second copy.
    if (TableForm* found = FindViewBelow(*GetGameObject(), name)) return found;
    FormManager* m = FormManager::Instance();
    Form* form = m ? m->GetFreeInCache(name) : nullptr;
    auto* view = dynamic_cast<TableForm*>(form);
    if (!view) return nullptr;
    plaf::GameObject* go = view->GetGameObject();
    go->SetParent(GetGameObject(), false);
    go->GetTransform().SetLocalScale({1, 1, 1});
    go->GetTransform().SetLocalPosition({});
    int baseDepth = 0;
    if (auto* own = GetGameObject()->GetComponent<plaf::Panel>()) baseDepth = own->depth;
    // Lifts the view's panels by this window's own depth and keeps their order: with a depth of
    // 100 here, panels at 0 and 1 become 100 and 101.
    for (plaf::Panel* p : plaf::Panel::AllPanelsOf(*go, true)) p->depth += baseDepth;
    go->SetName(name);
    view->mParent = plaf::Ref<TableForm>(this);
    return view;
}

TableForm* TableForm::AddChild(const std::string& keyname, bool bNewPos) {
    TableForm* view = AddView(keyname);
    if (!view) return nullptr;
    // A key that is already registered keeps its wiring, place and active state; the steps below
    // are for a new child.
    if (IsChild(keyname)) return view;
    view->mParentByKey = plaf::Ref<TableForm>(this);
    view->mKeyName = keyname;
    mChildren[keyname] = plaf::Ref<TableForm>(view);
    if (bNewPos) view->GetGameObject()->SetParent(ChildContainer ? ChildContainer.Get() : GetGameObject(), true);
    // A new child stays hidden until a switch enters it.
    view->GetGameObject()->SetActive(false);
    return view;
}

void TableForm::RemoveChild(const std::string& keyname) {
    auto it = mChildren.find(keyname);
    if (it == mChildren.end()) return;
    if (TableForm* child = it->second.Get()) {
        // Detached before the destroy call, so a later AddView with this name does not find the
        // old view below this window.
        child->GetGameObject()->SetParent(nullptr, true);
        plaf::GameObject::Destroy(child->GetGameObject());
    }
    mChildren.erase(it);
    if (mCurrentTable == keyname) mCurrentTable.clear();
}

TableForm* TableForm::GetCurTable() const { return mCurrentTable.empty() ? nullptr : GetTable(mCurrentTable); }

TableForm* TableForm::GetTable(const std::string& name) const {
    auto it = mChildren.find(name);
    return it == mChildren.end() ? nullptr : it->second.Get();
}

bool TableForm::IsActiveTable(const TableForm* t) const {
    return GetGameObject()->ActiveInHierarchy() && !mCurrentTable.empty() && GetCurTable() == t;
}

bool TableForm::IsActiveTableForm(FormType formType) const {
    if (!GetGameObject()->ActiveInHierarchy()) return false;
    if (GetFormType() == formType) return true;
    TableForm* current = GetCurTable();
    if (!current) return false;
    // The current child's own type is tested before the recursion, so it counts even while its
    // object is inactive, where the recursive call would give false.
    if (current->GetFormType() == formType) return true;
    return current->IsActiveTableForm(formType);
}

bool TableForm::IsPlayingAnimation() const {
    if (AnimationForm::IsPlayingAnimation()) return true;
    TableForm* current = GetCurTable();
    return current && current->IsPlayingAnimation();
}

bool TableForm::IsMustClose() const {
    // Both overloads climb through mParent, so the whole tree shares the flag held by its root.
    if (TableForm* p = mParent.Get()) return p->IsMustClose();
    return AnimationForm::IsMustClose();
}

void TableForm::IsMustClose(bool value) {
    if (TableForm* p = mParent.Get()) p->IsMustClose(value);
    else AnimationForm::IsMustClose(value);
}

void TableForm::SetNextTable(FUNC_FORM_ARG type, bool isImme, bool isForce) {
    auto it = mChildrenId.find(type);
    if (it == mChildrenId.end()) return;
    if (TableForm* child = it->second.Get()) SetNextTable(child->KeyName(), isImme, isForce);
}

void TableForm::SetNextTable(const std::string& keyname, bool isImme, bool isForce) {
    bForceSwitchTable = isForce;
    if (isImme) {
        // The key is set unchecked here because SwitchTable drops one that is not a child.
        mNextTable = keyname;
        SwitchTable(nullptr);
        return;
    }
    if (IsChild(keyname) && (keyname != mCurrentTable || mNextTable != keyname)) mNextTable = keyname;
}

void TableForm::SetNextTable(const std::string& keyname, const FormParamterPtr& arg) {
    if (IsChild(keyname) && (keyname != mCurrentTable || mNextTable != keyname)) {
        mNextTable = keyname;
        SwitchTable(arg);
    }
}

void TableForm::SwitchTable(const FormParamterPtr& arg) {
    if (mNextTable.empty()) return;
    if (!IsChild(mNextTable)) {
        mNextTable.clear();
        return;
    }
    // Choosing the current tab again without force does not exit it. With arguments it is set up
    // and entered once more; without them nothing happens.
    if (mNextTable == mCurrentTable && !bForceSwitchTable) {
        mNextTable.clear();
        if (arg) {
            if (TableForm* current = GetCurTable()) {
                SetupWhileActive(current, arg);
                current->OnEnter();
            }
        }
        return;
    }
    bForceSwitchTable = false;
    if (TableForm* current = GetCurTable()) current->OnExit();
    mCurrentTable = mNextTable;
    // Cleared before OnEnter, so that a tab queued from inside that call survives and is taken up
    // by a later frame.
    mNextTable.clear();
    TableForm* next = GetCurTable();
    if (next) {
        if (arg) SetupWhileActive(next, arg);
        next->OnEnter();
    }
    RunTutorialCheck();
}

void TableForm::OnEnter() {
    if (plaf::Toggle* tab = m_tgMyTab.Get()) tab->SetValue(true);
    // The base Open is named explicitly: this class's Open refuses a view with a parent, and for a
    // closed root it would lead back here.
    AnimationForm::Open();
    if (TableForm* current = GetCurTable()) {
        current->OnEnter();
        // OnOpenFinish runs only when a current child was entered, so a window without a chosen
        // tab does not report.
        plaf::UiTools::SafeCall("open finished", OnOpenFinish);
    }
}

void TableForm::OnExit() { AnimationForm::Close(); }

void TableForm::Open() {
    if (mParent) {
        plaf::Log::Error("only root can open.");
        return;
    }
    if (IsClosed()) OnEnter();
}

void TableForm::Close() {
    if (mParent) {
        plaf::Log::Error("only root can close.");
        return;
    }
    if (!IsClosed()) OnExit();
}

void TableForm::OnOpen() { AnimationForm::OnOpen(); }

void TableForm::OnClose() {
    if (TableForm* current = GetCurTable()) current->OnExit();
    AnimationForm::OnClose();
}

void TableForm::OnReset() {}

void TableForm::SetupArg(const FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    if (!p) return;
    // The named child receives its own arguments whether or not it is current; this call does not
    // switch to it.
    if (TableForm* child = GetTable(p->mSubFormName)) {
        SetupWhileActive(child, p->mSubFormParamter);
        child->Dirty(false);
    }
}

void TableForm::HandBack() {
    if (mParent) GetGameObject()->SetActive(false);
    else AnimationForm::HandBack();
}

void TableForm::OnFrame() {
    AnimationForm::OnFrame();
    // Takes up a tab queued without isImme; with an empty mNextTable the call returns at once.
    SwitchTable(nullptr);
}

} // namespace CodeShare
