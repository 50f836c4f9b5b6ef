// What the wing and Orvel synthesis windows share: the target, bag and put lists, the
// probability and cost widgets, the count entry with the item chosen for it, and the buttons
// and list clicks that lead to a put or a take-out.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/growth/synthesis/SynthesisShared.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/text/SpriteLabelPair.h"

class Item;
namespace CodeShare {
class UIItemCountInput;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class Button;
class GameObject;
class Label;
class Sprite;
}

class SynthetizeFormBase : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    enum class CountInputType : uint32_t { Put = 0, Out = 1 };

    // The template's widgets.
    plaf::Ref<CodeShare::UIItemGrid> m_targetGrid, m_bagGrid, m_putGrid;
    plaf::Ref<plaf::Label> m_probabilityLbl;
    plaf::Ref<plaf::Button> m_synthetizeBtn;
    plaf::Ref<plaf::Sprite> m_costIcon;
    plaf::Ref<plaf::Label> m_costLbl;
    plaf::Ref<plaf::GameObject> m_countPanel;
    plaf::Ref<plaf::Label> m_countNameLbl;
    plaf::Ref<CodeShare::UIItemCountInput> m_countInput;

    int32_t m_itemCountOnePage = SynthesisShared::kItemCountOnePage;
    uint32_t m_maxPutItemCount = 9;
    std::shared_ptr<Item> m_selectItem;
    CountInputType m_curInputType = CountInputType::Put;
    CodeShare::SpriteLabelPair m_costPair;
    CodeShare::UIItemDataList m_targetList, m_bagList, m_putList;

    virtual void PutItem(const std::shared_ptr<Item>& item, uint32_t count) = 0;
    virtual void OutItem(const std::shared_ptr<Item>& item, uint32_t count) = 0;
    virtual void OnClickSynthetize() = 0;

    void CloseCountInput();
    // A bag cell: the item's tips with the put button, which opens the count entry.
    void OnClickPutItem(CodeShare::UIItemSlot* slot);
    // A put cell: the item's tips with the take-out button, which opens the count entry.
    void OnClickOutItem(CodeShare::UIItemSlot* slot);
    void OnClickConfirmInput();
    void OnClickCancelInput();
    void OnClickRefreshBag();
    void OnClickOpenExpandBag();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;

    // The count entry for `item` of a cell that shows `shown` of it, for a put or a take-out.
    virtual void OpenCountInputFor(const std::shared_ptr<Item>& item, uint32_t shown, CountInputType type) = 0;
    // Opens the entry for `item` up to `maxCount`; an item whose stack is 1 is confirmed at once.
    void OpenEntry(const std::shared_ptr<Item>& item, uint32_t maxCount, CountInputType type);
    SynthesisShared::CountEntry Entry() const { return {m_countPanel, m_countNameLbl, m_countInput}; }

private:
    void OfferForCount(CodeShare::UIItemSlot* slot, CountInputType type);
};
