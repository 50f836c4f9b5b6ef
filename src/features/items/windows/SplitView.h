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

private:
    void SetInput(int32_t count);
};
