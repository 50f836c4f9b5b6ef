// The player-shop window "PlayerShopForm": the own shop's selling view for the hero's own id,
// else the buying view of that owner's shop.
#pragma once

#include <string_view>

#include "app/ObjGUID.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

class PlayerShopForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kBuyView = "PlayerShopBuyView";
    static constexpr const char* kSellView = "PlayerShopSellView";

    ObjGUID m_playerGuid;
    // The arguments it was opened with, handed on to the view it shows.
    CodeShare::FormParamterPtr m_arg;

    // Argument 0: the owner's ObjGUID.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void Open() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
