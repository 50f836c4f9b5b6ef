#include "ui/TableForm.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/InterfaceRows.h"
#include "data/rows/SystemRows.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "ui/FormManager.h"
#include "ui/FormTabItemSlot.h"
#include "ui/UILayerStack.h"

namespace CodeShare {

namespace {
TableForm* FindViewBelow(plaf::GameObject& root, const std::string& name) {
    for (TableForm* t : plaf::UiTools::ComponentsInChildren<TableForm>(root, true))
        if (t->GetGameObject() != &root && t->GetGameObject()->Name() == name) return t;
    return nullptr;
}

// A tab shows while its function is unlocked or has no lock row.
bool IsTabVisible(uint32_t formid) {
    if (AskHook(GameStatePort::Get().IsFunctionUnlocked, false, formid)) return true;
    return DBMgr::Instance().tblFunctionlock->GetEntry(formid) == nullptr;
}
} // namespace

TableForm* TableForm::AddView(const std::string& name) {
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
    for (plaf::Panel* p : plaf::Panel::AllPanelsOf(*go, true)) p->depth += baseDepth;
    go->SetName(name);
    view->mParent = plaf::Ref<TableForm>(this);
    return view;
}

TableForm* TableForm::AddChild(const std::string& keyname, bool bNewPos) {
    TableForm* view = AddView(keyname);
    if (!view) return nullptr;
    if (IsChild(keyname)) return view;
    view->mParentByKey = plaf::Ref<TableForm>(this);
    view->mKeyName = keyname;
    mChildren[keyname] = plaf::Ref<TableForm>(view);
    if (bNewPos) view->GetGameObject()->SetParent(ChildContainer ? ChildContainer.Get() : GetGameObject(), true);
    view->GetGameObject()->SetActive(false);
    return view;
}

void TableForm::AddChild(FUNC_FORM_ARG type, FormTabEnableCheckFunc EnableFunc) {
    const TableFormConfig* row = DBMgr::Instance().tblTableFormConfig->GetEntry(static_cast<uint32_t>(type));
    if (!row) {
        plaf::Log::Error("ERROR! Can't find table_form_info in table! FUNC_FORM_ARG:" + FuncFormArgName(type));
        return;
    }
    TableForm* view = AddChild(row->formname, true);
    if (!view) return;
    mChildrenId[type] = plaf::Ref<TableForm>(view);
    auto record = std::make_shared<TabFormItemData>(row);
    record->pParentForm = plaf::Ref<TableForm>(this);
    record->pEnableCheckFunc = std::move(EnableFunc);
    if (mFormTabData.empty()) mOpenView = type;
    mFormTabData.push_back(std::move(record));
    view->mParent = plaf::Ref<TableForm>(this);
}

std::string TableForm::GetChildName(FUNC_FORM_ARG type) const {
    auto it = mChildrenId.find(type);
    TableForm* child = it == mChildrenId.end() ? nullptr : it->second.Get();
    return child ? child->KeyName() : std::string();
}

void TableForm::ResetFormTab(bool dirty) {
    UIItemGrid* grid = m_gridTab.Get();
    if (!grid) return;
    UIItemDataList& list = grid->InitDataProvider();
    int select = dirty ? 0 : -1;
    for (const auto& record : mFormTabData) {
        uint32_t formid = record->pFormInfo->formid;
        if (!IsTabVisible(formid)) continue;
        list.push_back(record);
        if (static_cast<FUNC_FORM_ARG>(formid) == mOpenView) select = static_cast<int>(list.size()) - 1;
    }
    grid->SelectIndex(select);
    grid->DataProvider(&list);
    m_TabSlotList.clear();
    for (UIItemSlot* cell : grid->getComponentsInChildren(true)) m_TabSlotList.emplace_back(cell);
}

void TableForm::OnSelectTab(UIItemSlot* cell) {
    auto record = cell ? cell->GetItemData<TabFormItemData>() : nullptr;
    if (!record || !record->pFormInfo) return;
    auto formid = static_cast<FUNC_FORM_ARG>(record->pFormInfo->formid);
    if (formid == mOpenView) return;
    mOpenView = formid;
    SetNextTable(record->pFormInfo->formname, true, true);
    plaf::UiTools::SafeCall("tab switch", OnSelectChange);
}

void TableForm::RefreshTableLine() {
    UIItemGrid* grid = m_gridTab.Get();
    UIItemDataList* list = grid ? grid->DataProvider() : nullptr;
    if (!list || mTableLineSprites.size() < list->size()) return;
    for (size_t i = 0; i < list->size(); ++i) {
        plaf::Sprite* line = mTableLineSprites[i].Get();
        if (!line) continue;
        line->GetGameObject()->SetActive(true);
        DataManager::GetIconPath(i + 1 == list->size() ? "shengziwei" : "shengzi", line, true);
        line->MakePixelPerfect();
    }
}

void TableForm::RefreshRedDot() {
    AnimationForm::RefreshRedDot();
    for (const auto& ref : m_TabSlotList)
        if (auto* tab = dynamic_cast<FormTabBaseItemSlot*>(ref.Get())) tab->ResetRedDot();
}

void TableForm::Awake() {
    AnimationForm::Awake();
    if (UIItemGrid* grid = m_gridTab.Get()) {
        grid->AutoSelect(true);
        grid->SelectIndex(0);
        grid->_OnSelect = [self = plaf::Ref<TableForm>(this)](UIItemSlot* cell) {
            if (TableForm* t = self.Get()) t->OnSelectTab(cell);
        };
    }
    for (const auto& line : mTableLineSprites)
        if (plaf::Sprite* s = line.Get()) s->GetGameObject()->SetActive(false);
}

void TableForm::RemoveChild(const std::string& keyname) {
    auto it = mChildren.find(keyname);
    if (it == mChildren.end()) return;
    if (TableForm* child = it->second.Get()) {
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
    if (current->GetFormType() == formType) return true;
    return current->IsActiveTableForm(formType);
}

bool TableForm::IsPlayingAnimation() const {
    if (AnimationForm::IsPlayingAnimation()) return true;
    TableForm* current = GetCurTable();
    return current && current->IsPlayingAnimation();
}

bool TableForm::IsMustClose() const {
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
    mNextTable.clear();
    TableForm* next = GetCurTable();
    if (next) {
        if (arg) SetupWhileActive(next, arg);
        next->OnEnter();
    }
    ResetFormTab(false);
    RunTutorialCheck();
}

void TableForm::OnEnter() {
    if (plaf::Toggle* tab = m_tgMyTab.Get()) tab->SetValue(true);
    AnimationForm::Open();
    if (TableForm* current = GetCurTable()) {
        current->OnEnter();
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

void TableForm::OnOpen() {
    AnimationForm::OnOpen();
    SetNextTable(mOpenView, true, false);
}

void TableForm::OnClose() {
    if (TableForm* current = GetCurTable()) current->OnExit();
    AnimationForm::OnClose();
}

void TableForm::OnReset() {
    ResetFormTab(true);
    RefreshTableLine();
}

void TableForm::SetupArg(const FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    if (!p) return;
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
    SwitchTable(nullptr);
}

} // namespace CodeShare
