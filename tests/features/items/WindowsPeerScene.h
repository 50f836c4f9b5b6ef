// The storage's peer scene with the window layer played by UI scripts: the UI classes, the
// window manager on a test's template look-ups, the prompts recorded, a stepped frame driver
// whose frames a test may extend (the session's, its buses), the dumps of the scripts, and
// the windows opened on the main stack.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/items/StorageTestSupport.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "ui/UiRootSetUp.h"

namespace CodeShare {
class Form;
}

namespace storagetest {

class WindowsPeerTest : public StoragePeerTest {
protected:
    // The storage's peer scene, the UI classes registered, no window layer yet.
    void SetUp() override;
    // The prompts and the client texts unhooked, the windows gone with the frame driver, the
    // test's modules (UninstallModules), the window layer, then the storage's peer scene.
    void TearDown() override;
    virtual void UninstallModules() {}

    // The window layer on these template look-ups, recording the prompts.
    void MakeWindows(std::vector<uitest::TemplateLookup> lookups);
    // One frame of the scene: the driver's, then the event bus.
    virtual void Frame();
    void StepFrames(int count = 1);
    // Plays the script's lines a frame at a time; what its "dump" lines write is appended to
    // `dumps`, one entry a dump. A failure tells the window dump and the log.
    ::testing::AssertionResult Play(const std::string& lines);
    // Pushes the window on the main stack with that argument and runs a frame.
    CodeShare::Form* Open(const std::string& window, std::any arg = {});
    static bool IsOpen(const std::string& window);

    plaf::FakeClockScope clock;
    std::unique_ptr<plaf::FrameDriver> driver = std::make_unique<plaf::FrameDriver>();
    std::vector<std::string> prompts;
    std::vector<std::string> dumps;
};

} // namespace storagetest
