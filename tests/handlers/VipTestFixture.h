// The VIP tests' scene: the commerce module over the social handlers' scene with a spawned
// hero and its VIP manager, the platform plug-in under an application root, and the recharge
// tables (offers of both platforms, first-purchase rows, cards, VIP levels).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "app/AppState.h"
#include "app/AppWorldHooks.h"
#include "data/ObjectProperties.h"
#include "features/commerce/CommerceModule.h"
#include "features/commerce/vip/VipManager.h"
#include "frontend/PlafPlugin.h"
#include "handlers/SocialHandlersFixture.h"
#include "hud/mainview/MainViewHooks.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/SdkHost.h"
#include "platform/Settings.h"
#include "world/Hero.h"

namespace viptest {

using PP = ObjectProperties::PLAYER_PROPERTIES;

// Purchase rows: offers of platform 1, one of another platform, a card offer and the cards;
// the recharged currency; the highest VIP level.
constexpr uint32_t kOffer = 11, kSmallOffer = 13, kCardOffer = 14, kMonth1 = 21, kMonth2 = 22, kLifelong = 23, kPrivilege = 24;
constexpr uint32_t kRechargeCurrency = 3, kMaxVip = 15;
constexpr char kOrder[] = "ORD-7f3a-secret";

class VipTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;
    std::map<uint32_t, std::string> Texts() const override;
    // A session with the full handler table to the scripted game server playing `script`.
    struct ScriptSession {
        explicit ScriptSession(const std::string& script) : peer(script) {
            handler.InitPacketHandlerTable();
            client.session->ConnectServer("127.0.0.1", peer.Port());
        }
        bool Connected() {
            return client.PumpUntil([&] { return client.connects > 0; });
        }
        nettest::ScriptedPeer peer;
        nettest::Client client;
        GameSessionHandler handler;
    };
    static VipManager& Vip() { return *Hero::Instance().m_VipManager; }
    static void SetVipLevel(int32_t level) { Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_VIP_LEVEL), level); }
    static bool GiftBagDot() {
        const auto& unbought = MainViewHooks::Get().VipCardUnbought;
        return AskHook(unbought, false, kMonth1, false) || AskHook(unbought, false, kMonth2, false) ||
               AskHook(unbought, false, kLifelong, true);
    }
    std::vector<plaf::SdkHost::Call> Purchases() const {
        std::vector<plaf::SdkHost::Call> out;
        for (const auto& call : plaf::SdkHost::Instance().Calls())
            if (call.method == "Purchase") out.push_back(call);
        return out;
    }

    plaf::GameObject* root = nullptr;
    AppGame* game = nullptr;
    PlafPlugin* plugin = nullptr;
};

} // namespace viptest
