/*
 * Builds the world a window test runs in and tears it down again. The constructor clears what an
 * earlier test left, starts the frame driver and event bus, then names the template sources before
 * it makes the UI root. Tests add templates under an inactive holder, open windows from them and
 * step time; the windows write their hooks to the shared journal, and the loads map counts
 * template requests by name.
 */
#include "ui/UiTestSupport.h"

#include "platform/BundleAssets.h"
#include "platform/Layers.h"
#include "ui/PlaceholderForm.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"

namespace uitest {

Journal& Events() {
    static Journal journal;
    return journal;
}

void RegisterTestClasses() {
    // The factory outlives a single test, so a second fixture must not register the classes again.
    static bool done = false;
    if (done) return;
    done = true;
    CodeShare::RegisterUiClasses();
    auto& f = plaf::ComponentFactory::Instance();
    {
        auto b = f.Register<TestForm>("TestForm");
        CodeShare::FormFields(b);
        b.Field("kind", &TestForm::kind).Field("needSetLayer", &TestForm::needSetLayer).Field("forceDestroy", &TestForm::forceDestroy);
    }
    {
        auto b = f.Register<TestAnimForm>("TestAnimForm");
        CodeShare::AnimationFormFields(b);
        b.Field("kind", &TestAnimForm::kind);
    }
}

UiTest::UiTest() {
    RegisterTestClasses();
    Events().clear();
    UiModule::Uninstall();
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    driver = std::make_unique<plaf::FrameDriver>();
    bus = std::make_unique<MPEventManager>();
    templates = plaf::GameObject::Create("_templates");
    templates->SetActive(false);
    // The templates made here, then the built-in windows, as the resource manager gives them.
    uitest::UseTemplates({[this](const std::string& name) {
                              // This source comes first and gives an empty template, so it counts
                              // the request and leaves the window to the sources after it.
                              ++loads[name];
                              return CodeShare::FormTemplate{};
                          },
                          CodeTemplates(templateByName), BuiltInTemplates()});
    uiRoot = MakeUiRoot();
}

UiTest::~UiTest() {
    // The counting lambda captured this fixture, so the source is dropped before the members go.
    CodeShare::FormManager::SetTemplateSource(nullptr);
    driver.reset();
    bus.reset();
    UiModule::Uninstall();
}

void UiTest::AddTemplate(const std::string& name, plaf::GameObject* root) {
    root->SetParent(templates, false);
    templateByName[name] = plaf::Ref<plaf::GameObject>(root);
}

plaf::GameObject* UiTest::AddTestTemplate(const std::string& name, int kind, bool needSetLayer, bool forceDestroy) {
    plaf::GameObject* root = plaf::GameObject::Create(name, templates);
    root->AddComponent<plaf::Panel>();
    auto* form = root->AddComponent<TestForm>();
    form->kind = kind;
    form->needSetLayer = needSetLayer;
    form->forceDestroy = forceDestroy;
    plaf::GameObject* body = plaf::GameObject::Create("body", root);
    body->AddComponent<plaf::Panel>()->depth = 5;
    body->GetTransform().SetLocalPosition({0, 10, 0.3f});
    plaf::GameObject* title = plaf::GameObject::Create("title", body);
    title->AddComponent<plaf::Label>()->SetText(name);
    plaf::GameObject* ok = plaf::GameObject::Create("ok", body);
    ok->AddComponent<plaf::Button>();
    AddTemplate(name, root);
    return root;
}

plaf::GameObject* UiTest::AddPlaceholderTemplate(const std::string& name, int32_t formType) {
    plaf::GameObject* root = plaf::GameObject::Create(name, templates);
    root->AddComponent<plaf::Panel>();
    auto* form = root->AddComponent<CodeShare::PlaceholderForm>();
    form->formType = formType;
    plaf::GameObject* args = plaf::GameObject::Create("Args", root);
    form->argsLabel = plaf::Ref<plaf::Label>(args->AddComponent<plaf::Label>());
    AddTemplate(name, root);
    return root;
}

int UiTest::Loads(const std::string& name) const {
    auto it = loads.find(name);
    return it == loads.end() ? 0 : it->second;
}

void UiTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The bus runs after the frame, so an event queued before Step is handled once that
        // frame's components have run.
        driver->Step(1.0 / 30);
        bus->Update();
    }
}

void UiTest::StepSeconds(double seconds) {
    // Rounds to the nearest frame: 0.05 s gives 1.5 + 0.5 = 2 frames, which is about 0.067 s of
    // clock time.
    int frames = static_cast<int>(seconds * 30 + 0.5);
    Step(frames);
}

} // namespace uitest
