// The quest windows' test stage: the window manager on the built-in templates over a stand-in
// main view, the tracker built from MainWindow.json's own `side/smallTable/taskWindow` subtree,
// the hero with an empty quest storage, and the control and map slots the windows read filled
// by the test (in the world, on a map, auto-questing recorded).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/MapRows.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/HookSlot.h"

class AppGame;
class QuestStorage;
class RoleTaskWindow;
namespace plaf {
class GameObject;
}

namespace questwindowtest {

class QuestWindowStage {
public:
    // A template of a plain window of kind 0 (FORM_TYPE_NONE).
    static constexpr const char* kPlainForm = "PlainKindZeroForm";

    QuestWindowStage();
    ~QuestWindowStage();

    // Runs frames of `frame` seconds (0.1 by default) for `seconds`.
    void Run(double seconds, double frame = 0.1);
    QuestStorage& Storage();
    // The tracker, shown; its first redraw has run.
    RoleTaskWindow& ShowTracker();

    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    AppGame* game = nullptr;
    plaf::GameObject* holder = nullptr;
    plaf::GameObject* trackerHost = nullptr;
    MapInfo map;
    bool inWorld = true, onMap = true;
    std::vector<uint32_t> autoQuests;  // the quests auto-questing started on
    std::vector<std::string> prompts;  // the floating prompts
    plaf::HookFills fills;
};

} // namespace questwindowtest
