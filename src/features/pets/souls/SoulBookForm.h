// The hole-opening books of the bag (class Material, sub class Material_SlotBook) in slot
// order, drawn by the book grid's cells.
#pragma once

#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
}

class SoulBookForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> bookGrid, needItem;
    CodeShare::UIItemDataList booksData, needsItem;

    void OnReset() override;
    void GetData();
    // Only empties `needsItem`: nothing fills the needed-item grid.
    void GetNeedItems();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
