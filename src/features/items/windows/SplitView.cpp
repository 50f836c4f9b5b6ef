/*
 * Runs the window that splits a number of pieces off an item stack. The plus and minus buttons and
 * typing all change splitCount and write it back to the input, confirming sends it, and closing
 * resets both. The SplitPanel functions keep no state of their own but work on the input and count
 * passed in, which lets PetguardTips use Reset too.
 */
#include "features/items/windows/SplitView.h"

#include <string>

#include "features/items/Item.h"
#include "net/GameSession.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/DecimalParse.h"

void splitView::Awake() {
    Form::Awake();
    if (plaf::InputField* input = splitInput.Get()) input->onChange.push_back([this](const std::string&) { OnSplitCountChange(); });
}

void splitView::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    const std::shared_ptr<Item>* arg = p ? CodeShare::ArgAs<std::shared_ptr<Item>>(p->mArg0) : nullptr;
    // Without an argument the item is cleared; a typed count then becomes 0 and confirming sends
    // nothing.
    item = arg ? *arg : nullptr;
}

void splitView::OnOpen() {
    Form::OnOpen();
    if (plaf::Label* name = splitItemName.Get()) name->SetText(item ? item->ItemName() : std::string());
}

int32_t SplitCountOf(std::string_view typed, int64_t stack) {
    const std::optional<int32_t> count = CodeShare::ParseDecimal<int32_t>(typed);
    // Text that does not parse or is negative counts as 0, and more than the stack is cut to the
    // stack: for a stack of 20, 35 gives 20 and -3 gives 0.
    if (!count || *count < 0) return 0;
    return static_cast<int32_t>(*count > stack ? stack : *count);
}

namespace SplitPanel {

void Show(const plaf::Ref<plaf::InputField>& input, int32_t count) {
    if (plaf::InputField* field = input.Get()) field->SetValue(std::to_string(count));
}

void Reset(const plaf::Ref<plaf::InputField>& input, int32_t& count) {
    if (plaf::InputField* field = input.Get()) field->SetValue("0");
    count = 0;
}

void TakeTyped(const plaf::Ref<plaf::InputField>& input, int32_t& count, const Item* item) {
    plaf::InputField* field = input.Get();
    if (!field) return;
    count = SplitCountOf(field->Value(), item ? static_cast<int64_t>(item->GetOverlap()) : 0);
    // Writes the corrected number back, so the input shows the count that would be sent.
    field->SetValue(std::to_string(count));
}

bool Send(const Item* item, int32_t count) {
    if (count == 0 || !item) return false;
    if (GameSession* session = GameSession::Instance())
        session->SendSplitItem(static_cast<int32_t>(item->GetSlotType()), item->GetItemSlot(),
                               static_cast<uint32_t>(count));
    // Means that there was something to split; it is true without a session as well.
    return true;
}

} // namespace SplitPanel

void splitView::OnClickAddSplitCount() { SplitPanel::Show(splitInput, ++splitCount); }
void splitView::OnClickCutSplitCount() { SplitPanel::Show(splitInput, --splitCount); }
void splitView::OnSplitCountChange() { SplitPanel::TakeTyped(splitInput, splitCount, item.get()); }

void splitView::OnClickConfirmSplit() {
    // With a count of 0 or no item the window stays open.
    if (SplitPanel::Send(item.get(), splitCount)) OnClickClose();
}

void splitView::OnClickClose() {
    SplitPanel::Reset(splitInput, splitCount);
    SafeClose();
}

bool splitView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickAddSplitCount") OnClickAddSplitCount();
    else if (message == "OnClickCutSplitCount") OnClickCutSplitCount();
    else if (message == "OnClickConfirmSplit") OnClickConfirmSplit();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
