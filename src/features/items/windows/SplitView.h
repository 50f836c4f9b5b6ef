// The split window "splitView": how many items to take off a stack; confirming asks the
// server to split it (74). The count is always held to 0 .. the stack's count.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"

class Item;
namespace plaf {
class InputField;
class Label;
}

// The count a split takes from what was typed: 0 for anything but a number, else the number
// held between 0 and the stack.
int32_t SplitCountOf(std::string_view typed, int64_t stack);

// The steps of a split panel, on its input field and count (the split window and the item tip
// each hold their own).
namespace SplitPanel {
// The count written into the input field.
void Show(const plaf::Ref<plaf::InputField>& input, int32_t count);
// The count back at 0, and "0" in the input field.
void Reset(const plaf::Ref<plaf::InputField>& input, int32_t& count);
// The count taken from what was typed (held to the stack of `item`, none: 0) and written back.
void TakeTyped(const plaf::Ref<plaf::InputField>& input, int32_t& count, const Item* item);
// Asks the server to split `count` off the stack of `item`; false (nothing sent) for a count
// of 0 or without an item.
bool Send(const Item* item, int32_t count);
} // namespace SplitPanel

class splitView : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> splitItemName;
    plaf::Ref<plaf::InputField> splitInput;
    int32_t splitCount = 0;
    std::shared_ptr<Item> item;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SPLITVIEW; }

    void OnClickAddSplitCount();
    void OnClickCutSplitCount();
    void OnSplitCountChange();
    void OnClickConfirmSplit();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
