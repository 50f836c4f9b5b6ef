// A whole headless core for one test: fake clock, event bus, frame driver and a root
// object carrying AppGame, with every hook slot empty and the shared state reset.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "app/AppModule.h"
#include "app/AppState.h"
#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/MPEventManager.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace apptest {

using Journal = std::vector<std::string>;

// Clears the process-wide state before and after a test.
struct SharedStateReset {
    SharedStateReset() { Clear(); }
    ~SharedStateReset() { Clear(); }
    static void Clear() {
        AppModule::Uninstall();
        AppState::Reset();
        GameTools::ClearAsyncTasks();
        plaf::DeviceInfo::ResetToDefaults();
        plaf::Audio::Instance().Reset();
        AppGame::CleanSceneAudios();
    }
};

class CoreTest : public ::testing::Test {
protected:
    SharedStateReset reset;
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    Journal journal;
    MPEventManager bus;
    std::unique_ptr<plaf::FrameDriver> driver = std::make_unique<plaf::FrameDriver>();

    // The root with AppGame, created on demand so a test can fill hooks first.
    AppGame* Game() {
        if (!mGame) mGame = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        return mGame;
    }
    void Step(double seconds = 0.05) { driver->Step(seconds); }

    // Records every event of these types that the bus delivers.
    void RecordEvents() {
        bus.AddEventHandlerOfObj(&journal, [this](const MPEventArgs& e) {
            journal.push_back("event " + std::to_string(static_cast<int>(e.Type)) + " uid " +
                              std::to_string(e.UID));
        });
    }

    void TearDown() override { driver.reset(); }

private:
    AppGame* mGame = nullptr;
};

} // namespace apptest
