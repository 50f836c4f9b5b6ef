// Fixture of the head-plate tests: the controller tests' world (root, generated tables,
// registry) plus a UI root with its window manager and orthographic UI camera, the window
// "UnitIcon2DView" from the bundle that tests/fixtures/gen_bundle.py writes ("plates"),
// pushed on the main stack, a perspective game camera in the camera slot, and data objects
// bound to test controllers.
#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "data/ObjectProperties.h"
#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/Camera.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/WindowDump.h"
#include "world/ControllerTestSupport.h"
#include "world/UnitIcon2D.h"
#include "world/UnitIcon2DManager.h"
#include "world/UnitIconHooks.h"
#include "world/WorldHooks.h"

namespace platetest {

using nlohmann::json;

template <class E> constexpr uint32_t CellOf(E e) { return static_cast<uint32_t>(e); }

class UnitIconTest : public ctrltest::ControllerTest {
protected:
    void SetUp() override;
    void TearDown() override {
        CodeShare::FormManager::SetTemplateSource(nullptr);
        ControllerTest::TearDown();
        plates.reset();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        layouts.push_back("creatures.layout");
        layouts.push_back("items.layout");
        layouts.push_back("item_side.layout");
        AddPlateTables(tables, texts);
    }
    // The rows a test suite needs.
    virtual void AddPlateTables(std::vector<fixtures::TableValues>& tables, json& texts) {
        (void)tables;
        (void)texts;
    }

    // A controller registered under (type, uid) with `data` as its data object.
    ctrltest::TestController* Bind(uint16_t type, uint32_t uid, std::shared_ptr<Locatable> data) {
        ctrltest::TestController* controller = Register(Id(type, uid));
        data->SetGuid(Id(type, uid));
        controller->SetData(std::move(data));
        return controller;
    }
    template <class T> static T* Data(LocatableController* controller) { return controller->GetLocatable<T>(); }

    // The plate's object lines of the window dump.
    std::string Dump() const { return CodeShare::WindowDump::Dump(); }
    static bool Shown(const plaf::GameObject* go) {
        return go && go->ActiveInHierarchy() && go->GetTransform().LocalScale() == plaf::Vector3{1, 1, 1};
    }
    template <class T> static bool Shown(const plaf::Ref<T>& part) {
        if constexpr (std::is_same_v<T, plaf::GameObject>) return Shown(part.Get());
        else return part && Shown(part->GetGameObject());
    }

    std::shared_ptr<plaf::AssetBundle> plates;
    plaf::GameObject* uiRoot = nullptr;
    plaf::Camera* uiCamera = nullptr;
    plaf::Camera* gameCamera = nullptr;
    UnitIconCameraView cameraView;
    UnitIcon2DManager* manager = nullptr;
};

using ctrltest::TestController;

} // namespace platetest
