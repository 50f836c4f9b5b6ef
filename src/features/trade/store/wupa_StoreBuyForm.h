// The buy-count dialog: the item bought, a count between 1 and the most allowed with its cost,
// and the buy through the argument bag's callback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"

class GangStoreItem;
class Item;
class stShopItem;
namespace CodeShare {
class UIShopCountInput;
}
namespace plaf {
class Label;
class Sprite;
}

class wupa_StoreBuyForm : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    enum class BuyArgType : uint32_t { Gang = 0, NormalShop = 1, Consignment = 2 };

    // One purchase: ids, price, count limits, currency and callbacks; the opener fills what the
    // constructors leave.
    class BuyArg {
    public:
        static constexpr uint32_t kStackLimit = 0xFFFFFFFFu;  // maxCount: take the item's stack size

        BuyArg() = default;
        // A goods entry: its left stock (lowered for potions by what the bag still holds) and
        // its buy request as the count callback.
        explicit BuyArg(const std::shared_ptr<stShopItem>& goods);
        // A guild store good: what is left of its total as the most, sent by the dialog itself
        // when `autoSendBuy`.
        BuyArg(const GangStoreItem& good, bool autoSendBuy);

        BuyArgType m_buyType = BuyArgType::Gang;
        bool m_autoSendBuy = false;
        uint32_t m_boxId = 0;
        uint32_t m_goodsId = 0;
        uint32_t m_itemId = 0;  // a currency of at most 22 as its item type id
        uint64_t price = 0;
        uint32_t maxCount = 99;
        uint32_t costType = 0;
        std::function<void(uint32_t boxId, uint32_t goodsId, uint32_t count)> m_buyCallBack;
        std::function<void(uint32_t count)> m_onlyCountCallBack;
        uint32_t buyCount = 1;
        std::shared_ptr<Item> item;
        bool lockCount = false;
        uint32_t stride = 1;
        uint32_t type = 0;
        std::function<void(uint32_t goodsId, uint32_t count)> callback;
        uint32_t leftcount = 0;

        uint64_t totalCost() const { return price * buyCount; }
        // The item type id of a currency (at most 22), else the id itself.
        static uint32_t ItemIdOf(uint32_t id);
        // m_itemId from `item` when unset; a maxCount of kStackLimit becomes the stack size, at
        // most `most` (a stack size of 0 gives `most` when `zeroStackIsMost`, else 0).
        void Complete(uint32_t most, bool zeroStackIsMost);
    };

    plaf::Ref<CodeShare::UIShopCountInput> m_countInput;
    plaf::Ref<plaf::Sprite> m_itemIcon, m_itemQuality;
    plaf::Ref<plaf::Label> m_itemName;
    std::shared_ptr<BuyArg> mBuyArg;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_STORE_BUY; }
    void ChangeBuyInfo();
    void OnValueChanged();
    void OnBuy();
    void OnCancel() { Close(); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnReset() override;
};
