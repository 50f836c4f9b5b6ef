// The forwarders' operations that are not templates.
#include "hotfix/CanAddPachuCells.h"
#include "hotfix/CanAddPachuWindows.h"

namespace Pachu::Extender {

// --- the tabbed window ---

void CanAddPachu_TableForm::SetNextTable(CodeShare::FUNC_FORM_ARG type, bool isImme, bool isForce) {
    if (!TryCallMethod("SetNextTable", {Box(type), Box(isImme), Box(isForce)}))
        TableForm::SetNextTable(type, isImme, isForce);
}

void CanAddPachu_TableForm::SetNextTable(const std::string& keyname, bool isImme, bool isForce) {
    if (!TryCallMethod("SetNextTable", {Box(keyname), Box(isImme), Box(isForce)}))
        TableForm::SetNextTable(keyname, isImme, isForce);
}

void CanAddPachu_TableForm::SetNextTable(const std::string& keyname, const CodeShare::FormParamterPtr& arg) {
    if (!TryCallMethod("SetNextTable", {Box(keyname), Box(arg)})) TableForm::SetNextTable(keyname, arg);
}

bool CanAddPachu_TableForm::IsActiveTableForm(CodeShare::FormType formType) const {
    bool ret;
    return TryCallMethod(ret, "IsActiveTableForm", {Box(formType)}) ? ret : TableForm::IsActiveTableForm(formType);
}

// --- the list cell ---

void CanAddPachu_UIItemSlot::Dirty(bool isRightNow) {
    if (!TryCallMethod("Dirty", {Box(isRightNow)})) UIItemSlot::Dirty(isRightNow);
}

void CanAddPachu_UIItemSlot::OnReset() {
    if (!TryCallMethod("OnReset", NoArgs())) UIItemSlot::OnReset();
}

void CanAddPachu_UIItemSlot::OnFrame() {
    if (!TryCallMethod("OnFrame", NoArgs())) UIItemSlot::OnFrame();
}

bool CanAddPachu_UIItemSlot::IsShowRedDot() {
    bool ret;
    return TryCallMethod(ret, "IsShowRedDot", NoArgs()) ? ret : UIItemSlot::IsShowRedDot();
}

void CanAddPachu_UIItemSlot::SetItemData(const CodeShare::UIItemDataPtr& itemData) {
    if (!TryCallMethod("SetItemData", {Box(itemData)})) UIItemSlot::SetItemData(itemData);
}

void CanAddPachu_UIItemSlot::RefreshRedDot() {
    if (!TryCallMethod("RefreshRedDot", NoArgs())) UIItemSlot::RefreshRedDot();
}

void CanAddPachu_UIItemSlot::UnSelected() {
    if (!TryCallMethod("UnSelected", NoArgs())) UIItemSlot::UnSelected();
}

void CanAddPachu_UIItemSlot::OnSelected() {
    if (!TryCallMethod("OnSelected", NoArgs())) UIItemSlot::OnSelected();
}

bool CanAddPachu_UIItemSlot::CanSelect() {
    bool ret;
    return TryCallMethod(ret, "CanSelect", NoArgs()) ? ret : UIItemSlot::CanSelect();
}

void CanAddPachu_UIItemSlot::OnClickItem() {
    if (!TryCallMethod("OnClickItem", NoArgs())) UIItemSlot::OnClickItem();
}

void CanAddPachu_UIItemSlot::OnDestroyed() {
    ForwardDestroy([] {});
}

} // namespace Pachu::Extender
