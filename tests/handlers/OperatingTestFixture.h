// The operating activity tests' scene: the commerce module over the market handlers' peer
// scene, with the control module's operating-state fills, a spawned hero with its VIP manager,
// the card ids of global value CardsID, the operating texts and a fixed server time; and
// builders of the records the scripted game server writes ("operating_base",
// "operating_detail").
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "handlers/CommercePeerSupport.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "ui/UIItemGrid.h"

namespace operatingtest {

using json = nlohmann::json;

// The server time of the tests (Unix seconds) and a day.
constexpr int64_t kNow = 1'800'000'000, kDay = 86400;
// The cards of global value CardsID.
constexpr uint32_t kMonth1 = 21, kMonth2 = 22, kLifelong = 23;

// A base record: running from an hour ago for a day, shown from two hours ago for two days.
json Base(uint64_t key, uint32_t type, uint32_t group, const std::string& name, const std::string& params = "");
// The list answer 297 of these base records, as peer fields.
json List(const std::vector<json>& records);
// The detail answer 299 (key, result 0, record), as peer fields.
json Detail(uint64_t key, const json& record);
// An expected client request.
json Expect(uint16_t opcode, json checks = json::object());

// Item types of the item table of OperatingItemsTest, for rewards and exchange sources.
constexpr uint32_t kSword = 701, kShield = 702, kHerb = 703;
// One entry of each item type, one of each.
json Entries(std::initializer_list<uint32_t> ids);
// The shown cells of type T of a grid, in order.
template <class T> std::vector<T*> ShownCells(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
    std::vector<T*> cells;
    if (!grid) return cells;
    for (CodeShare::UIItemSlot* slot : grid->getComponentsInChildren(false))
        if (auto* cell = dynamic_cast<T*>(slot); cell && cell->GetGameObject()->ActiveSelf()) cells.push_back(cell);
    return cells;
}

class OperatingTest : public commercetest::CommercePeerTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;
    std::map<uint32_t, std::string> Texts() const override;

    plaf::HookFills fills;
};

// The operating tests whose rewards are items: the item table holds kSword, kShield, kHerb.
class OperatingItemsTest : public OperatingTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;
};

} // namespace operatingtest
