// The instance panels' test scene: generated map, sound, reward and text rows, the panels'
// templates, a stepped server clock and the client's event bus.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/AppTime.h"
#include "control/GameState.h"
#include "data/rows/MapRows.h"
#include "features/activities/views/GameCopyInfoView.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/CreatureTestSupport.h"
#include "world/Hero.h"
#include "data/ObjectProperties.h"

namespace instancepaneltest {


using json = nlohmann::json;
constexpr uint32_t kRedFortressMap = 9005;
constexpr uint32_t kBloodyCastleMap = 9004;
constexpr uint32_t kBattleSkill = 5001;
constexpr uint32_t kUnknownSkill = 5999;

class InstancePanel : public creaturetest::CreatureFixture {
protected:
    nettest::Client client;  // its event bus is the current one
    GameCopyInfoView* panel = nullptr;
    plaf::GameObject* root = nullptr;
    std::vector<int32_t> phases;  // the 817 events, in order
    std::vector<uint32_t> walks;  // auto-way runs to a creature type

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override;

    void SetUp() override;
    void TearDown() override;

    void EnterMap(uint32_t map) { GameState::Instance().MapInfo = db.tblMapInfo->GetEntry(map); }

    // The panel as the HUD's template builds it: inactive until the map activates it.
    void MakePanel();

    void At(int64_t seconds) {
        plaf::Clock::SetFakeWallClockMs(seconds * 1000);
        AppTime::Reset();
    }
    void Post(MPETypes type, std::vector<std::any> params = {}) {
        client.bus->AddNewEvent(type, 0, std::move(params));
        client.bus->Update();
    }
    void Info(int64_t start, uint32_t prepare, uint32_t total, uint32_t wait) {
        Post(MPETypes::GAME_COPY_INFO_REFRESH, {start, prepare, total, uint8_t{1}, wait});
    }
    void Stage(uint8_t stage, uint32_t kills, uint32_t needed) {
        Post(MPETypes::BLOODY_CASTLE_INFO_REFRESH, {stage, int64_t{0}, kills, needed});
    }
    // The panel's texts one frame at `now`.
    std::string Countdown(int64_t now);
    // A panel with its task and team objects and labels by name, active.
    template <class T> T* Panel(std::vector<std::pair<plaf::Ref<plaf::Label> T::*, const char*>> labels) {
        plaf::GameObject* object = plaf::GameObject::Create("panel");
        object->SetActive(false);
        T* made = object->AddComponent<T>();
        made->task = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("task", object));
        made->team = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("team", object));
        for (const auto& [field, name] : labels) {
            plaf::GameObject* child = plaf::GameObject::Create(std::string(name), object);
            made->*field = plaf::Ref<plaf::Label>(child->AddComponent<plaf::Label>());
        }
        object->SetActive(true);
        return made;
    }
    // The hero of `level` and `career` as the windows read it; undone by TearDown.
    void HeroAt(int32_t level, int32_t career = 1);
    void SetTeamSide(int32_t side) {
        ::Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_TEAM_SIDE), side);
    }
    // The window `name` opened with `args`, on top of the main stack.
    CodeShare::Form* Open(const std::string& name, CodeShare::FormParamterPtr args) {
        CodeShare::PushMainForm(name, std::move(args));
        Step(0);
        return CodeShare::UIMainLayer::Instance()->TopForm();
    }
    // Client frames of 1/30 s until `done` holds (at most 2000); whether it holds. While a
    // reply is awaited the frames are of no time: the clock would otherwise pass the request's
    // timeout for as long as the server takes to answer.
    template <class F> bool Pump(F done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            client.Frame();
            Step(client.session->PendingRequestCount() > 0 ? 0.0 : 1.0 / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The game server peer running `script`, connected.
    void Connect(nettest::ScriptedPeer& peer);
    std::vector<std::string> Sounds();
};

} // namespace instancepaneltest
