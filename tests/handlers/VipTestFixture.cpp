// The VIP tests' scene (VipTestFixture.h): the commerce module, the hero's VIP manager, the platform
// plug-in and the recharge tables.
#include "VipTestFixture.h"

namespace viptest {

// Order matters here: the module is installed on top of the base scene, then the hero is spawned,
// and the plug-in needs the root object. A failed spawn returns at once, so root, game and plugin
// keep their null initial values.
void VipTest::SetUp() {
    SocialHandlersTest::SetUp();
    CommerceModule::Install();
    ASSERT_TRUE(SpawnHero());
    Hero::Instance().m_VipManager = std::make_shared<VipManager>();  // the hero came before the module
    // Purchases() filters the call list of this shared instance, so it is reset here and again in
    // TearDown. Otherwise calls of an earlier test would be counted.
    plaf::SdkHost::Instance().Reset();
    root = plaf::GameObject::Create("AppRoot");
    game = root->AddComponent<AppGame>();
    plugin = PlafPlugin::CreatePlugin(*root);
    game->m_PlafPlugin = plugin;
    // The order flow test expects 77 and 3 as the last two arguments of "Purchase"; they come from
    // the GUID below and from this id.
    AppState::GsID = 3;
    AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(0x10002u, 77u); };
}

void VipTest::TearDown() {
    AppWorldHooks::Get().HeroGuid = nullptr;
    // The frame after Destroy still runs with the hero's VIP manager and the module in place; both
    // go only afterwards.
    plaf::GameObject::Destroy(root);
    Step();
    plaf::SdkHost::Instance().Reset();
    plaf::Settings::Clear();
    Hero::Instance().m_VipManager.reset();
    CommerceModule::Uninstall();
    SocialHandlersTest::TearDown();
}

void VipTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, nlohmann::json& texts) {
    SocialHandlersTest::AddTables(layouts, tables, texts);
    layouts.push_back("item_sources.layout");
    layouts.push_back("vip_welfare.layout");
    layouts.push_back("levels.layout");
    // A gold of 0 leaves getMoney empty, as for the card offer.
    auto row = [](uint32_t id, uint32_t platform, uint32_t buyType, uint32_t price, const char* shown, uint64_t gold,
                  const char* client, const char* product) {
        nlohmann::json money = nlohmann::json::array();
        if (gold) money.push_back({{"type", kRechargeCurrency}, {"value", gold}});
        return nlohmann::json{{"ID", id},          {"platformID", platform}, {"buyType", buyType},
                              {"buyPrice", price}, {"buyPriceShow", shown},  {"getMoney", money},
                              {"showInClient", client}, {"gotoURL", product}};
    };
    // First-purchase rows are keyed by offer id * 100 + times bought: 1100 credits 120 and 1101
    // credits 90 instead of 60. Their platform 0 keeps them out of the listed offers.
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
    // Progress is measured against the next level's row: at level 1 with 120 experience, 300 - 120
    // = 180 is missing.
    tables.push_back({"LvSummary", {{{"Level", 1}, {"VipExp", 100}}, {{"Level", 2}, {"VipExp", 300}},
                                    {{"Level", kMaxVip}, {"VipExp", 5000}}}});
}

std::map<uint32_t, std::string> VipTest::Texts() const {
    return {{14902, "Buy this offer?"}, {802, "OK"},       {800, "Cancel"},      {8009, "{0} dollars"},
            {8072, "VIP {0}"},          {8055, "Top VIP"}, {2059, "Recharge "}};
}

} // namespace viptest
