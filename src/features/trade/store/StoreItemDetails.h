// The buy details panel: the chosen goods' name, description, item kind, count with its
// buttons and typed entry, and the total cost; its buy calls the argument bag's callback.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "features/trade/store/wupa_StoreBuyForm.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"

namespace plaf {
class GameObject;
class InputField;
class Label;
class Sprite;
}

class StoreItemDetails : public plaf::Component, public plaf::UiMessageReceiver {
public:
    using BuyArg = wupa_StoreBuyForm::BuyArg;

    plaf::Ref<plaf::Label> m_name, m_desc, m_lblSize, m_lblSpend, m_lblItemClass;
    plaf::Ref<plaf::InputField> m_lblCount;
    plaf::Ref<plaf::Sprite> m_frame1, m_frame2;
    plaf::Ref<plaf::GameObject> m_goDetail, m_noDetail;
    std::shared_ptr<BuyArg> mBuyArg;

    void NotItemSet();
    void SetupArg(const BuyArg& arg);
    void SetItemInfo();
    void AddCount();
    void MinusCount();
    void FullCount();
    void OnInputChange();
    void OnBuy();
    void myOnAttrDataChanged(uint32_t attr);
    void RefreshMoney() {}
    void CheckGoldEnough(uint32_t) {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The text as an unsigned number, or none.
    static std::optional<uint32_t> ReadCount(std::string_view text);

protected:
    // Binds the count field's typed input to OnInputChange once its fields are set.
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool CanChangeCount() const { return mBuyArg && !mBuyArg->lockCount; }
};
