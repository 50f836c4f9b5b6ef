/*
 * Fills tab cells from their list records. The base OnReset stores the record, hands the icon name
 * to the virtual SetIcon when the tab id changes, then asks RedDotManager about that id and passes
 * the answer to SetRedDot. It sets neither title nor lock, so those wait for a separate call.
 */
#include "ui/FormTabItemSlot.h"

#include "data/DataManager.h"
#include "data/rows/InterfaceRows.h"
#include "platform/GameObject.h"
#include "ui/lists/RedDotManager.h"

namespace CodeShare {

namespace {
void WriteTitle(plaf::Label* title, plaf::Label* shadow, const std::string& text) {
    if (title) title->SetText(text);
    if (shadow) shadow->SetText(text);
}

void Show(plaf::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}
} // namespace

void FormTabBaseItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<TabFormItemData>();
    // A record without form info leaves the id, icon and red dot as they were.
    if (!data || !data->pFormInfo) return;
    // Skips the icon lookup on a refill with the same id, which relies on one id keeping one icon
    // name.
    if (data->pFormInfo->formid != nFormId) {
        nFormId = data->pFormInfo->formid;
        SetIcon(data->pFormInfo->iconname);
    }
    // Outside the check above, because the dot can change while the id stays.
    ResetRedDot();
}

void FormTabBaseItemSlot::ResetRedDot() { SetRedDot(RedDotManager::Instance().CheckNode(nFormId)); }

void FormTabItemSlot::SetIcon(const std::string& iconName) {
    if (plaf::Sprite* icon = sprIcon.Get()) DataManager::GetIconPath(iconName, icon, true);
}

void FormTabItemSlot::SetTitle(const std::string& title) { WriteTitle(lblTitle.Get(), lblTitleS.Get(), title); }

void FormTabItemSlot::SetRedDot(bool value) { Show(gbRedDot.Get(), value); }

void FormTabSimpleItemSlot::SetTitle(const std::string& title) { WriteTitle(lblTitle.Get(), lblTitleS.Get(), title); }

void FormTabSimpleItemSlot::SetLock(bool bLock) { Show(gbLock.Get(), bLock); }

void FormTabSimpleItemSlot::SetRedDot(bool value) { Show(gbRedDot.Get(), value); }

void wupa_TabItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<wupa_TabItemData>();
    if (!mItemData) {
        GetGameObject()->SetActive(false);
        return;
    }
    // A type without a text blanks both labels, so a reused cell does not keep its former title.
    WriteTitle(m_label.Get(), m_labelOff.Get(), GetStringByType(mItemData->type).value_or(""));
}

std::optional<std::string> wupa_TabItemSlot::GetStringByType(uint32_t nId) {
    (void)nId;
    return std::nullopt;
}

} // namespace CodeShare
