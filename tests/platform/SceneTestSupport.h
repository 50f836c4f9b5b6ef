// Shared fixture of the scene tests: a fake clock, a frame driver and a component that
// records its hooks into a shared journal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace scenetest {

using Journal = std::vector<std::string>;

class Recorder : public plaf::Component {
public:
    Recorder(Journal& journal, std::string tag) : mJournal(journal), mTag(std::move(tag)) {}
    std::function<void()> onFrame;      // optional extra work inside OnFrame
    std::function<void()> onDestroyed;  // optional extra work inside OnDestroyed, after the note

protected:
    void OnCreated() override { Note("Created"); }
    void OnEnabled() override { Note("Enabled"); }
    void OnFirstFrame() override { Note("FirstFrame"); }
    void OnFrame() override {
        Note("Frame");
        if (auto work = onFrame) work();  // a copy: the work may replace itself
    }
    void OnLateFrame() override { Note("LateFrame"); }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override {
        Note("Destroyed");
        if (onDestroyed) onDestroyed();
    }

private:
    void Note(const char* hook) { mJournal.push_back(mTag + "." + hook); }
    Journal& mJournal;
    std::string mTag;
};

// A component that only hosts tasks and delayed calls.
class Host : public plaf::Component {};

class SceneTest : public ::testing::Test {
protected:
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    Journal journal;  // before the driver: the driver's teardown still writes to it
    std::unique_ptr<plaf::FrameDriver> driver = std::make_unique<plaf::FrameDriver>();

    void Step(double seconds = 1.0 / 32) { driver->Step(seconds); }
};

} // namespace scenetest
