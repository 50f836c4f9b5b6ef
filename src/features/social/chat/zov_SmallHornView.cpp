/*
 * Shows the hero's small-horn count in one of two layouts and edits the automatic-use option.
 * SetupArg stores the layout that OnReset then applies, so it has to run first. The option itself
 * is kept by the chat window object, which this view reads on reset and writes on each change.
 */
#include "features/social/chat/zov_SmallHornView.h"

#include <any>

#include "data/DataManager.h"
#include "app/StringBuilderManager.h"
#include "features/items/ItemStorage.h"
#include "features/social/chat/wupa_ChatForm.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kRemainingCountText = 1059;  // Small_Horn_Remaining_Count
}

void zov_SmallHornView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Set before the argument is looked at, so a view opened earlier as a hint does not keep that
    // layout.
    m_openType = OPENTYPE::WRTIE;
    if (!p) return;
    // The pointer form of any_cast returns null on a type mismatch, so an argument of another type
    // leaves the input layout in place.
    if (const auto* type = std::any_cast<OPENTYPE>(&p->mArg0)) m_openType = *type;
    else if (const auto* value = std::any_cast<int32_t>(&p->mArg0)) m_openType = static_cast<OPENTYPE>(*value);
}

void zov_SmallHornView::OnReset() {
    TableForm::OnReset();
    const bool tip = m_openType == OPENTYPE::TIP;
    plaf::SetActive(m_tipObj, tip);
    plaf::SetActive(m_writeObj, m_openType == OPENTYPE::WRTIE);
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    const uint32_t count = storage ? storage->GetItemAmount(kSmallHornItemId, 0, static_cast<uint32_t>(-1)) : 0;
    const std::string text = DataManager::GetText4UI(kRemainingCountText, {FormatArg(count)});
    // Just the label of the layout in use gets the new count.
    plaf::SetText(tip ? m_remainingCountTip : m_remainingCountWrite, text);
    if (plaf::Toggle* toggle = m_isAutoUseHorn.Get()) toggle->SetValue(wupa_ChatForm::Instance().bIsAutoUseSmallHorn);
}

void zov_SmallHornView::OnAutoUseChange() {
    if (const plaf::Toggle* toggle = m_isAutoUseHorn.Get()) wupa_ChatForm::Instance().bIsAutoUseSmallHorn = toggle->Value();
}

void zov_SmallHornView::OnClickCancel() {
    if (!SafeClose(GetFormType(), true, false)) Close();
    // Runs after the close, through the chat window object rather than this view's own fields.
    if (plaf::Toggle* horn = wupa_ChatForm::Instance().m_tglSmallHorn.Get()) horn->SetValue(false);
}

bool zov_SmallHornView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickCancel") OnClickCancel();
    else if (message == "OnClickUseHorn") OnClickUseHorn();
    else if (message == "OnAutoUseChange") OnAutoUseChange();
    else return false;
    return true;
}
