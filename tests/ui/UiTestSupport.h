// Shared fixture of the window tests: a fake clock, a frame driver, the event bus, the UI
// root with its window manager, and window templates built in code (or taken from the
// UI's built-in archive).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "platform/BuiltInArchive.h"
#include "platform/Clock.h"
#include "platform/ComponentFactory.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/AnimationForm.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/UIHintLayer.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "ui/UiClasses.h"
#include "ui/UiHooks.h"

namespace uitest {

using Journal = std::vector<std::string>;
// What the test windows did, as "<window name>.<hook>".
Journal& Events();

// A window whose kind and flags come from its template; it records its hooks.
class TestForm : public CodeShare::Form {
public:
    int kind = 1;
    bool needSetLayer = false;
    bool forceDestroy = false;
    CodeShare::FormParamterPtr lastArg;

    void OnReset() override { Note("OnReset"); }
    void SetupArg(const CodeShare::FormParamterPtr& p) override {
        lastArg = p;
        Note("SetupArg");
    }
    void OnOpen() override {
        Note("OnOpen");
        Form::OnOpen();
    }
    void OnClose() override {
        Note("OnClose");
        Form::OnClose();
    }
    void DirtyFromPop() override { Note("DirtyFromPop"); }
    bool ForceDestory() override { return forceDestroy; }
    bool IsNeedSetLayer() override { return needSetLayer; }
    CodeShare::FormType GetFormType() const override { return static_cast<CodeShare::FormType>(kind); }
    void MarkMustClose() { m_IsMustClose = true; }

protected:
    void OnEnabled() override {
        Note("Enabled");
        Form::OnEnabled();
    }
    void Note(const char* hook) { Events().push_back(GetGameObject()->Name() + "." + hook); }
};

class TestAnimForm : public CodeShare::AnimationForm {
public:
    int kind = 2;
    void OnOpen() override {
        Events().push_back(GetGameObject()->Name() + ".OnOpen");
        AnimationForm::OnOpen();
    }
    void OnClose() override {
        Events().push_back(GetGameObject()->Name() + ".OnClose");
        AnimationForm::OnClose();
    }
    void OnEnterAnimationOver() override { Events().push_back(GetGameObject()->Name() + ".EnterOver"); }
    CodeShare::FormType GetFormType() const override { return static_cast<CodeShare::FormType>(kind); }
    void CloseImmediately() { mCloseImmediately = true; }
};

// Registers the test classes with the component factory (once).
void RegisterTestClasses();

class UiTest : public ::testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    // A window template: an inactive object tree named `name` with a Panel and a TestForm
    // of that kind, a "title" label, an "ok" button and an inner panel "body" (depth 5).
    plaf::GameObject* AddTestTemplate(const std::string& name, int kind, bool needSetLayer = false,
                                      bool forceDestroy = false);
    // Registers a template built by `build` (an inactive root) under `name`.
    void AddTemplate(const std::string& name, plaf::GameObject* root);
    // A PlaceholderForm template of that form type whose label "Args" shows the arguments of
    // the last opening (for a window another folder owns).
    plaf::GameObject* AddPlaceholderTemplate(const std::string& name, int32_t formType);
    // Counts how often each template was loaded.
    int Loads(const std::string& name) const;

    void Step(int frames = 1);
    void StepSeconds(double seconds);

    CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    CodeShare::UIHintLayer& Hint() { return *CodeShare::UIHintLayer::Instance(); }
    CodeShare::FormManager& Manager() { return *CodeShare::FormManager::Instance(); }
    CodeShare::Form* Push(const std::string& name, CodeShare::FormParamterPtr arg = nullptr) {
        return Main().PushForm(name, std::move(arg));
    }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    std::unique_ptr<plaf::FrameDriver> driver;
    std::unique_ptr<MPEventManager> bus;
    plaf::GameObject* uiRoot = nullptr;
    plaf::GameObject* templates = nullptr;  // inactive holder of the code-built templates
    std::map<std::string, plaf::Ref<plaf::GameObject>> templateByName;
    std::map<std::string, int> loads;
};

} // namespace uitest
