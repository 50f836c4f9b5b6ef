// The engine side of an offline player shop standing in the world: the component on the shop's
// object that a tap on it reaches by the "OnClick" notification. The shop's window belongs to
// the personal shop code; until it lands the component only counts the clicks it got.
#pragma once

#include <memory>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Messages.h"

struct ClientShow_OfflinePlayerShop;  // the shop's record (world)

class OfflinePlayerShopShow : public plaf::Component, public plaf::MessageReceiver {
public:
    std::shared_ptr<ClientShow_OfflinePlayerShop> shop;
    int clicks = 0;
    void OnMessage(std::string_view name, const std::any&) override {
        if (name == "OnClick") ++clicks;
    }
};
