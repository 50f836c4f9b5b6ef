// The item windows' test scenes: the window manager on the built-in templates (and recording
// test windows standing for windows of other issues), the window models and a stepped frame
// driver for UI scripts, over the storage tests' hero with the items module installed; or over
// the storage's scene with a session to the scripted game server.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "features/items/StorageTestSupport.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"

class MPEventManager;
namespace plaf {
class GameObject;
}
namespace CodeShare {
class Form;
}

namespace itemwindowtest {

// The windows' part of a scene, from construction to destruction.
class WindowStage {
public:
    WindowStage();
    ~WindowStage();

    // Runs the script and delivers the events; the dumps it wrote.
    std::string Run(MPEventManager& bus, const std::string& text);
    // A window of another issue, as a recording test window under `name`.
    void AddRecordingWindow(const std::string& name);

    std::unique_ptr<plaf::FrameDriver> driver;
    plaf::GameObject* holder = nullptr;
    std::map<std::string, plaf::GameObject*> codeTemplates;
};

template <class W> W* Window(const std::string& path) {
    plaf::GameObject* object = CodeShare::UiScript::Resolve(path);
    return object ? object->GetComponent<W>() : nullptr;
}
size_t Occurrences(const std::string& text, const std::string& part);
CodeShare::Form* Top();
// The open type a recording window was last opened with.
std::optional<CodeShare::TipsOpenType> OpenedWith(const std::string& name);

class WindowScene : public storagetest::StorageTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Run(const std::string& text) { return stage->Run(bus, text); }
    void AddRecordingWindow(const std::string& name) { stage->AddRecordingWindow(name); }
    template <class W> static W* Window(const std::string& path) { return itemwindowtest::Window<W>(path); }
    static size_t Occurrences(const std::string& text, const std::string& part) { return itemwindowtest::Occurrences(text, part); }
    static CodeShare::Form* Top() { return itemwindowtest::Top(); }
    static std::optional<CodeShare::TipsOpenType> OpenedWith(const std::string& name) { return itemwindowtest::OpenedWith(name); }

    plaf::FakeClockScope clock;
    std::unique_ptr<WindowStage> stage;
};

} // namespace itemwindowtest
