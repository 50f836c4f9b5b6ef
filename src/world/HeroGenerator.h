// A scene component of the local player's creation: its creation and first-frame steps do
// nothing, and its waiting task waits one frame and ends. Nothing attaches or runs it yet.
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Task.h"

class HeroGenerator : public plaf::Component {
public:
    static constexpr const char* kRestartError = "HeroGenerator.WaitingCreateHero: restarting the task is not supported";

    // The waiting task as its maker hands it over: it runs once, on the component that
    // starts it; a second start logs kRestartError and starts nothing.
    class WaitingTask {
    public:
        explicit WaitingTask(plaf::Task task) : mTask(std::move(task)) {}
        // The task's id; 0 when it was started before (or its owner cannot run tasks).
        plaf::TaskId Start(plaf::Component& owner);

    private:
        std::optional<plaf::Task> mTask;
    };

    // Waits one frame, then ends.
    WaitingTask WaitingCreateHero();
};
