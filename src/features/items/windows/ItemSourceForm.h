// The item source window "ItemSourceForm": one item in a cell and, below it, where the item
// can be got (the rows of its source entry), each row with a button to the window of that
// source.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/rows/ItemSourceRows.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class qir_GameItemSlot;
namespace CodeShare {
class UIItemGrid;
}

class ItemSourceForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;  // the source list
    plaf::Ref<qir_GameItemSlot> itemSlot;        // the item
    std::optional<jumpsource> jumpsourceData;
    uint32_t itemID = 0;
    CodeShare::UIItemDataList itemList;

    // Arguments: the source entry (a `const jumpsource*` or a `jumpsource`; may be none),
    // then the item type id (u32).
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ITEM_SOURCE; }

    void GetItemData();
    void GetSourceData();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
