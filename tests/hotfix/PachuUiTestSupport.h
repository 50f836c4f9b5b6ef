// Fixture of the forwarder and binder tests: a fake clock, a frame driver, the event bus,
// the UI root with its window manager and code-built window templates, the component
// classes of the UI and of the patch-added classes, and the registry of patch-added classes
// reset, with helpers that stand in for a patch through the registry's test seam.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "hotfix/CanAddPachuManager.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/Form.h"
#include "ui/UIMainLayer.h"

namespace hftest {

class PachuUiTest : public ::testing::Test {
public:
    // What the stand-in patch saw: "release <class> <key>", and each method's calls.
    std::vector<std::string> journal;

protected:
    PachuUiTest();
    ~PachuUiTest() override;

    // A window template: an inactive object `name` with a Panel and a component of the
    // registered class `formClass`.
    plaf::GameObject* AddWindowTemplate(const std::string& name, const std::string& formClass);
    CodeShare::Form* Push(const std::string& name) { return CodeShare::UIMainLayer::Instance()->PushForm(name, nullptr); }
    void Step(int frames = 1);

    // The stand-in patch: classes registered through `fill` at the registry's creation, and
    // creation and release hooks that give out keys 0, 1, ... for those classes and note
    // every release in the journal.
    using ClassFill = std::function<void(Pachu::Extender::CanAddPachuClassInfo&)>;
    void StandInPatch(std::map<std::string, ClassFill> classes);
    // A method that notes "<name> <argument count>" in the journal and returns `result`.
    Pachu::Extender::CanAddPachuMethodInfo::CallbackMethod Note(const std::string& name, std::any result = {});

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    std::unique_ptr<plaf::FrameDriver> driver;
    std::unique_ptr<MPEventManager> bus;
    plaf::GameObject* uiRoot = nullptr;
    plaf::GameObject* templates = nullptr;
    std::map<std::string, plaf::Ref<plaf::GameObject>> templateByName;
    std::set<std::string> patchClasses;
    uint8_t nextKey = 0;
};

} // namespace hftest
