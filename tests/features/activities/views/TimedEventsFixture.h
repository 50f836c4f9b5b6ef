// The timed events' test scene: the instance panels' scene with the maze, refine tower and
// Wolf Spirit Fortress tables and texts added, and the timed events' modules' state reset.
#pragma once

#include "InstancePanelFixture.h"

#include "features/activities/views/FireDragonWarMgr.h"
#include "features/activities/views/MazeManager.h"
#include "features/activities/views/RefineTowerMgr.h"
#include "platform/Log.h"

namespace timedeventtest {

using json = nlohmann::json;
constexpr uint32_t kMazeLayout = 3;
constexpr uint32_t kTimeTask = 1, kKillInTimeTask = 2, kKillTask = 3;
constexpr uint32_t kTowerItem = 9100, kWingItem = 9101, kMountItem = 9102, kForbiddenMount = 9103;
constexpr uint32_t kStatueProto = 777;
constexpr uint32_t kDragonKind = 4;

// Rows appended to the table `cls` of `tables`, made when there is none.
using fixtures::AddRows;

// A GlobalValue row.
json Global(uint32_t id, uint32_t key, uint32_t value, json vals = json::array());

class TimedEvents : public instancepaneltest::InstancePanel {
protected:
    plaf::LogCapture log;

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override;

    void SetUp() override;
    void TearDown() override;

    // The events of `type` delivered from now on, counted.
    int& Count(MPETypes type) {
        int& n = counts[static_cast<int>(type)];
        client.bus->AddEventHandlerOfObj(&n, type, [&n](const MPEventArgs&) { ++n; });
        return n;
    }
    std::map<int, int> counts;
    void DropCounts() {
        for (auto& [type, n] : counts) client.bus->RemoveAllMPEventHandlerOfObj(&n);
    }
};

} // namespace timedeventtest
