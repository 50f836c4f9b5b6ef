// The own shop's view "PlayerShopSellView": the shelf of offers (with an add cell), the bag
// items that may be offered (minus what the offer being composed holds), the count panel
// that picks how many of an item go into the offer, the composing panel with its four prices
// and single or bundle mode, the panel of a shelf offer that takes it down, and the shop's
// name with the open and close buttons. Nothing changes while the shop is open.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class Item;
class PlayerShopSellInfo;
namespace CodeShare {
class UIItemCountInput;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
class Sprite;
class Toggle;
}

class PlayerShopSellView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    using Offers = std::vector<std::shared_ptr<PlayerShopSellInfo>>;
    enum class SellType : int32_t { Single = 0, Multi = 1 };

    // The largest gold price that can be typed (global value 83 bounds the others).
    static constexpr uint64_t kMaxGoldPrice = 9999999999ull;
    // The maps on which a shop may open.
    static constexpr uint32_t kShopMapA = 3, kShopMapB = 27;

    plaf::Ref<plaf::InputField> m_shopName;
    plaf::Ref<CodeShare::UIItemGrid> m_sellItemGrid, m_haveItemGrid;
    plaf::Ref<plaf::GameObject> m_haventSellHint, m_openSellObj, m_closeSellObj;
    plaf::Ref<plaf::GameObject> m_countInputPanel;
    plaf::Ref<plaf::Label> m_inputItemName;
    plaf::Ref<CodeShare::UIItemCountInput> m_countInput;
    plaf::Ref<plaf::GameObject> m_needSellPanel;
    plaf::Ref<CodeShare::UIItemGrid> m_needSellGrid;
    plaf::Ref<CodeShare::UIItemCountInput> m_needSellGold, m_needSellDiamond, m_needSellBlessGem, m_needSellSoulGem;
    plaf::Ref<plaf::Toggle> m_singleSellToggle;
    plaf::Ref<plaf::GameObject> itemDownPanel;
    plaf::Ref<CodeShare::UIItemGrid> ItemDownGrid;
    plaf::Ref<plaf::Label> DiamondNum, GoldNum, BlessNum, SouldNum, ItemNum;
    plaf::Ref<plaf::Sprite> ItemQuality, ItemIcon;

    std::shared_ptr<Item> m_needAddItem;
    std::shared_ptr<PlayerShopSellInfo> m_readySellItem;
    std::shared_ptr<PlayerShopSellInfo> CancelSellItem;
    uint32_t itemID = 0;
    SellType m_curSellType = SellType::Single;
    Offers m_playerSellList;

    void OnOpen() override;
    void OnClose() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;
    void OnHeroAttrChanged(uint32_t type);

    void InitNeedSellPanel();
    void InitShopName();
    void ResetSellItemGrid();
    void ResetHaveItemGrid();
    void OnSelectItem(CodeShare::UIItemSlot* cell);
    void OnSelectSellItem(CodeShare::UIItemSlot* cell);

    void OpenCountInputPanel(const std::shared_ptr<Item>& item);
    void CloseCountInputPanel();
    void OnClickConfirmAddItem();
    void OnClickCancelAddItem();
    void AddNeedSellItem(const std::shared_ptr<Item>& item, uint32_t count);

    void OpenNeedSellPanel();
    void ResetNeedSellPanel();
    void CloseNeedSellPanel();
    void ClearNeedSellInfo();
    void OnClickChangeSellType(plaf::GameObject* sender);
    void OnClickConfirmSell();
    void OnClickCancelSell();

    void OnClickCloseDownTip();
    void OnClickCancelShopItem();
    void OnClickOpenShop();
    void OnClickCloseShop();
    void OnClickArrangeBag();
    void OnClickOpenExpandBag();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    // Asks the own shop's offers; the reply becomes the shelf. With `closeWhenEmpty` (the
    // opening and a change reported by the server) an empty shop is also closed.
    void AskOwnShop(bool closeWhenEmpty);
    void ShowShopButtons();
    // True, with the prompt, while the shop is open.
    bool RefuseWhileOpen() const;
    // The count of the item the composed offer holds.
    uint32_t ComposedCount(const Item& item) const;
    void StartShop();

    CodeShare::UIItemDataList mShelfRecords, mBagRecords, mComposedRecords, mDownRecords;
    plaf::Ref<CodeShare::UIItemSlot> mLastBagCell, mLastShelfCell;
    // Set while open: the grids' selections and the hero's changes reach the view.
    bool mSubscribed = false;
};
