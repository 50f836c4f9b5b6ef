/*
 * Sets up and tears down the environment for tests of patch-added classes: it resets the registry,
 * registers the component classes, then creates the frame driver, the event bus and the UI root.
 * Window templates are kept by name for later pushes, and StandInPatch installs hooks that play
 * the patch. Those hooks and the methods made by Note write to one journal, so its order is the
 * order in which calls happened. They capture the fixture by pointer and may only run while it
 * lives.
 */
#include "hotfix/PachuUiTestSupport.h"

#include "hotfix/PachuClasses.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRegistration.h"
#include "ui/FormManager.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"

using namespace Pachu::Extender;

namespace hftest {

PachuUiTest::PachuUiTest() {
    CanAddPachuManager::ResetForTests();
    CodeShare::RegisterUiClasses();
    RegisterPachuClasses();
    UiModule::Uninstall();
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    driver = std::make_unique<plaf::FrameDriver>();
    bus = std::make_unique<MPEventManager>();
    templates = plaf::GameObject::Create("_templates");
    templates->SetActive(false);
    uitest::UseTemplates({uitest::CodeTemplates(templateByName), uitest::BuiltInTemplates()});
    uiRoot = uitest::MakeUiRoot();
}

PachuUiTest::~PachuUiTest() {
    CodeShare::FormManager::SetTemplateSource(nullptr);
    // Ends the driver before the bus. Left to member destruction, the reverse declaration order
    // would end the bus first.
    driver.reset();
    bus.reset();
    UiModule::Uninstall();
    CanAddPachuManager::ResetForTests();
}

plaf::GameObject* PachuUiTest::AddWindowTemplate(const std::string& name, const std::string& formClass) {
    plaf::GameObject* root = plaf::GameObject::Create(name, templates);
    root->AddComponent<plaf::Panel>();
    const plaf::ComponentClass* cls = plaf::ComponentFactory::Instance().Find(formClass);
    // The class must already be registered under this name; an unknown one throws and fails the
    // test at once.
    if (!cls) throw std::runtime_error("no component class " + formClass);
    cls->add(*root);
    templateByName[name] = plaf::Ref<plaf::GameObject>(root);
    return root;
}

void PachuUiTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) driver->Step(1.0 / 30);
}

void PachuUiTest::StandInPatch(std::map<std::string, ClassFill> classes) {
    // Names add up over several calls, while the hooks set below replace the earlier ones.
    for (const auto& [name, fill] : classes) patchClasses.insert(name);
    PachuHooks hooks;
    hooks.InitNewNormalClassInfo = [classes](CanAddPachuManager& m) {
        for (const auto& [name, fill] : classes) fill(m.AddClassInfo(name));
    };
    hooks.CreateAddedNormalClassInstance = [this](const std::string& name, uint8_t& key) {
        // Post-increment, so the first instance gets key 0. A class outside the set leaves `key`
        // as the caller passed it.
        if (patchClasses.count(name)) key = nextKey++;
    };
    hooks.RemoveNewNormalClassInstanceByKey = [this](const std::string& name, uint8_t key) {
        // Noted before the name is checked, so a release of an unknown class shows in the journal
        // too.
        journal.push_back("release " + name + " " + std::to_string(key));
        return patchClasses.count(name) > 0;
    };
    CanAddPachuManager::SetHooks(std::move(hooks));
}

CanAddPachuMethodInfo::CallbackMethod PachuUiTest::Note(const std::string& name, std::any result) {
    return [this, name, result] {
        // The argument count is read when the method is called, not when Note builds it.
        journal.push_back(name + " " + std::to_string(CanAddPachuManager::Instance().Parameters().Count()));
        return result;
    };
}

} // namespace hftest
