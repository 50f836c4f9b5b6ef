/*
 * Plays windows by UI scripts on top of the storage's peer scene. MakeWindows builds the window
 * layer, after which Open and Play act on it. Both advance through the virtual Frame, so what a
 * derived test adds to a frame also runs while a script waits. Prompts and script dumps collect in
 * vectors that the test reads afterwards. TearDown clears the prompt hook, which captures the
 * fixture, before the driver and the base scene go.
 */
#include "features/items/WindowsPeerScene.h"

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/ports/PromptPort.h"
#include "platform/BuiltInArchive.h"
#include "platform/GameObject.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/UiModule.h"
#include "ui/UiScript.h"
#include "ui/UiTestSupport.h"
#include "ui/WindowDump.h"

namespace storagetest {

void WindowsPeerTest::SetUp() {
    StoragePeerTest::SetUp();
    uitest::RegisterTestClasses();
    UiModule::Uninstall();
}

void WindowsPeerTest::TearDown() {
    PromptPort::Get().Clear();
    TextHooks::Get().clientText = nullptr;
    CodeShare::FormManager::SetTemplateSource(nullptr);
    driver.reset();  // the windows go with the scene
    UninstallModules();
    UiModule::Uninstall();
    StoragePeerTest::TearDown();
}

void WindowsPeerTest::MakeWindows(std::vector<uitest::TemplateLookup> lookups) {
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    uitest::UseTemplates(std::move(lookups));
    uitest::MakeUiRoot();
    PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
}

void WindowsPeerTest::Frame() {
    // The windows step first, so an event they put on the bus in this step can be delivered within
    // the same frame.
    driver->Step(1.0 / 30);
    bus.Update();
}

void WindowsPeerTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

::testing::AssertionResult WindowsPeerTest::Play(const std::string& lines) {
    // The script's waits call Frame and read the driver's unscaled time, so they pass on stepped
    // frames.
    CodeShare::UiScript script(CodeShare::UiScript::Clock{[this] { Frame(); }, [this] { return driver->UnscaledTime(); }});
    script.output = [this](const std::string& text) { dumps.push_back(text); };
    if (script.RunText(lines)) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << script.Error() << "\n" << CodeShare::WindowDump::Dump();
    for (const auto& entry : log.Entries()) failure << "log: " << entry.text << "\n";
    return failure;
}

CodeShare::Form* WindowsPeerTest::Open(const std::string& window, std::any arg) {
    CodeShare::Form* form =
        CodeShare::UIMainLayer::Instance()->PushForm(window, std::make_shared<CodeShare::FormParamter>(std::move(arg)));
    StepFrames();
    return form;
}

bool WindowsPeerTest::IsOpen(const std::string& window) {
    // A closed window that is still listed on the stack does not count as open.
    for (CodeShare::Form* form : CodeShare::UIMainLayer::Instance()->Entries())
        if (form && !form->IsClosed() && form->GetGameObject()->Name() == window) return true;
    return false;
}

} // namespace storagetest
