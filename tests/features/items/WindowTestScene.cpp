/*
 * Builds the UI surroundings in which item windows run under test and gives helpers to drive and
 * inspect them. WindowStage sets up the classes, templates and root, and its Run plays a script
 * and then updates the event bus. WindowScene puts a stage on top of the storage fixture and takes
 * things down in reverse order.
 */
#include "features/items/WindowTestScene.h"

#include "features/items/ItemsModule.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/WindowModels.h"
#include "ui/FormManager.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiTestSupport.h"

namespace itemwindowtest {

WindowStage::WindowStage() {
    uitest::RegisterTestClasses();
    WindowModels::Register();
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    driver = std::make_unique<plaf::FrameDriver>();
    uitest::UseTemplates({uitest::CodeTemplates(codeTemplates), uitest::BuiltInTemplates()});
    uitest::MakeUiRoot();
}

WindowStage::~WindowStage() {
    CodeShare::FormManager::SetTemplateSource(nullptr);
    driver.reset();
}

std::string WindowStage::Run(MPEventManager& bus, const std::string& text) {
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    std::string dumped;
    script.output = [&](const std::string& s) { dumped += s; };
    EXPECT_TRUE(script.RunText(text)) << script.Error() << "\n" << dumped;
    // Events queued by the script's clicks are handed out before the caller makes its checks.
    bus.Update();
    return dumped;
}

void WindowStage::AddRecordingWindow(const std::string& name) {
    if (!holder) {
        // The templates hang under an inactive parent, so they are not active in the scene
        // themselves.
        holder = plaf::GameObject::Create("_templates");
        holder->SetActive(false);
    }
    plaf::GameObject* root = plaf::GameObject::Create(name, holder);
    root->AddComponent<plaf::Panel>();
    // Counted before the insertion below: the first window gets 9000, the second 9001.
    root->AddComponent<uitest::TestForm>()->kind = 9000 + static_cast<int>(codeTemplates.size());
    codeTemplates[name] = root;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

CodeShare::Form* Top() { return CodeShare::UIMainLayer::Instance()->TopForm(); }

std::optional<CodeShare::TipsOpenType> OpenedWith(const std::string& name) {
    auto* form = Window<uitest::TestForm>(name);
    // Nothing is returned for a window that is missing, closed or opened without an argument, nor
    // below for an argument of another type.
    if (!form || form->IsClosed() || !form->lastArg) return std::nullopt;
    const auto* type = CodeShare::ArgAs<CodeShare::TipsOpenType>(form->lastArg->mArg1);
    return type ? std::optional(*type) : std::nullopt;
}

void WindowScene::SetUp() {
    StorageTest::SetUp();
    ItemsModule::Install();
    stage = std::make_unique<WindowStage>();
}

void WindowScene::TearDown() {
    stage.reset();
    ItemsModule::Uninstall();
    StorageTest::TearDown();
}

} // namespace itemwindowtest
