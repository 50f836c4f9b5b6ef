// One frame of a busy scene: 1000 scene objects (100 roots with 9 children each) carrying
// three components each, one of them with a per-frame hook, and 50 windows open on the main
// window stack of the UI framework.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/MPEventManager.h"
#include "platform/ComponentFactory.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "ui/UiClasses.h"

namespace {

constexpr int kRoots = 100;
constexpr int kChildrenPerRoot = 9;
constexpr int kWindows = 50;

int64_t gSpins = 0;

// A component with a per-frame hook and a little state.
class Spinner : public plaf::Component {
public:
    float angle = 0;

protected:
    void OnFrame() override {
        angle += 1.5f;
        ++gSpins;
    }
};

// Components without frame hooks.
class Tag : public plaf::Component {
public:
    int value = 0;
};

class Watcher : public plaf::Component {
public:
    int enables = 0;

protected:
    void OnEnabled() override { ++enables; }
};

class BenchForm : public CodeShare::Form {};

// The frame driver, the event bus, the UI root with its window manager, the scene and the
// open windows.
struct Scene {
    plaf::LogCapture log;  // keeps the window set-up quiet
    std::unique_ptr<plaf::FrameDriver> driver = std::make_unique<plaf::FrameDriver>();
    MPEventManager bus;
    plaf::GameObject* templates = nullptr;
    std::vector<plaf::Ref<plaf::GameObject>> templateByIndex;

    Scene() {
        static bool registered = false;
        if (!registered) {
            registered = true;
            CodeShare::RegisterUiClasses();
            auto b = plaf::ComponentFactory::Instance().Register<BenchForm>("BenchForm");
            CodeShare::FormFields(b);
        }
        templates = plaf::GameObject::Create("_templates");
        templates->SetActive(false);
        for (int w = 0; w < kWindows; ++w) templateByIndex.emplace_back(AddWindowTemplate(w));
        CodeShare::FormManager::SetTemplateSource([this](const std::string& name) -> CodeShare::FormTemplate {
            const int index = std::stoi(name.substr(1));
            return CodeShare::FormTemplate{nullptr, templateByIndex.at(static_cast<size_t>(index)).Get()};
        });
        plaf::GameObject* uiRoot = plaf::GameObject::Create("UIRoot");
        uiRoot->AddComponent<plaf::UiRoot>();
        uiRoot->AddComponent<CodeShare::FormManager>()->Init();

        for (int r = 0; r < kRoots; ++r) {
            plaf::GameObject* root = Populate(plaf::GameObject::Create("unit" + std::to_string(r)));
            for (int c = 0; c < kChildrenPerRoot; ++c)
                Populate(plaf::GameObject::Create("part" + std::to_string(c), root));
        }
        for (int w = 0; w < kWindows; ++w) CodeShare::UIMainLayer::Instance()->PushForm(WindowName(w), nullptr);
        for (int f = 0; f < 3; ++f) driver->RunFrame();  // first frames and the windows' first redraws
    }
    ~Scene() {
        CodeShare::FormManager::SetTemplateSource(nullptr);
        driver.reset();
    }

    static std::string WindowName(int index) { return "W" + std::to_string(index); }

    static plaf::GameObject* Populate(plaf::GameObject* object) {
        object->AddComponent<Tag>();
        object->AddComponent<Spinner>();
        object->AddComponent<Watcher>();
        return object;
    }

    // Like the test windows: a panel and the window on the root, an inner panel with a title
    // label and a button.
    plaf::GameObject* AddWindowTemplate(int index) {
        plaf::GameObject* root = plaf::GameObject::Create(WindowName(index), templates);
        root->AddComponent<plaf::Panel>();
        root->AddComponent<BenchForm>();
        plaf::GameObject* body = plaf::GameObject::Create("body", root);
        body->AddComponent<plaf::Panel>()->depth = 5;
        plaf::GameObject::Create("title", body)->AddComponent<plaf::Label>()->SetText(WindowName(index));
        plaf::GameObject::Create("ok", body)->AddComponent<plaf::Button>();
        return root;
    }
};

void BM_FrameStep(benchmark::State& state) {
    Scene scene;
    const int open = CodeShare::UIMainLayer::Instance()->GetFormStackNum();
    if (open != kWindows) state.SkipWithError(("windows open: " + std::to_string(open)).c_str());
    const int64_t spinsBefore = gSpins;
    for (auto _ : state) scene.driver->RunFrame();
    state.SetItemsProcessed(state.iterations());
    state.counters["windows"] = open;
    state.counters["spinners"] = static_cast<double>(gSpins - spinsBefore) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);
