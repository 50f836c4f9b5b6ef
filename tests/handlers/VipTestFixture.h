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
    void SetUp() override {
        SocialHandlersTest::SetUp();
        CommerceModule::Install();
        ASSERT_TRUE(SpawnHero());
        Hero::Instance().m_VipManager = std::make_shared<VipManager>();  // the hero came before the module
        plaf::SdkHost::Instance().Reset();
        root = plaf::GameObject::Create("AppRoot");
        game = root->AddComponent<AppGame>();
        plugin = PlafPlugin::CreatePlugin(*root);
        game->m_PlafPlugin = plugin;
        AppState::GsID = 3;
        AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(0x10002u, 77u); };
    }
    void TearDown() override {
        AppWorldHooks::Get().HeroGuid = nullptr;
        plaf::GameObject::Destroy(root);
        Step();
        plaf::SdkHost::Instance().Reset();
        plaf::Settings::Clear();
        Hero::Instance().m_VipManager.reset();
        CommerceModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        SocialHandlersTest::AddTables(layouts, tables, texts);
        layouts.push_back("item_sources.layout");
        layouts.push_back("vip_welfare.layout");
        layouts.push_back("levels.layout");
        auto row = [](uint32_t id, uint32_t platform, uint32_t buyType, uint32_t price, const char* shown, uint64_t gold,
                      const char* client, const char* product) {
            nlohmann::json money = nlohmann::json::array();
            if (gold) money.push_back({{"type", kRechargeCurrency}, {"value", gold}});
            return nlohmann::json{{"ID", id},          {"platformID", platform}, {"buyType", buyType},
                                  {"buyPrice", price}, {"buyPriceShow", shown},  {"getMoney", money},
                                  {"showInClient", client}, {"gotoURL", product}};
        };
        tables.push_back({"Purchase",
                          {row(kOffer, 1, 1, 600, "$6", 60, "gold,60", "pay.gold60"),
                           row(12, 2, 1, 100, "$1 elsewhere", 10, "gold,10", "pay.other"),
                           row(kSmallOffer, 1, 1, 199, "$1.99", 25, "gold_s,20", "pay.gold20"),
                           row(kCardOffer, 1, 2, 300, "$3", 0, "card,0", "pay.card"),
                           // first-purchase offers of kOffer: never bought, bought once
                           row(kOffer * 100, 0, 1, 600, "", 120, "", ""), row(kOffer * 100 + 1, 0, 1, 600, "", 90, "", "")}});
        tables.push_back({"GlobalValue", {{{"Id", 10241}, {"u32Vals", {kMonth1, kMonth2, kLifelong, kPrivilege}}},
                                          {{"Id", 10220}, {"value", kMaxVip}},
                                          {{"Id", 126}, {"value", kRechargeCurrency}}}});
        tables.push_back({"LvSummary", {{{"Level", 1}, {"VipExp", 100}}, {{"Level", 2}, {"VipExp", 300}},
                                        {{"Level", kMaxVip}, {"VipExp", 5000}}}});
    }
    std::map<uint32_t, std::string> Texts() const override {
        return {{14902, "Buy this offer?"}, {802, "OK"},       {800, "Cancel"},      {8009, "{0} dollars"},
                {8072, "VIP {0}"},          {8055, "Top VIP"}, {2059, "Recharge "}};
    }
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
