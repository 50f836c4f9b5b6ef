// The fixtures of the presentation tests that load models: the test's own table database, and
// a root holding the asset loader and the effect pool over a fresh persistent folder (the
// application's root, with the shared state reset and an event bus, for the scene tests).
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "app/AppGameFixture.h"
#include "app/MPEventManager.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/RegistryScope.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "presentation/EffectPoolSupport.h"

namespace effecttest {

class LoaderTest : public ::testing::Test {
protected:
    // The root and its loader scope; after the tables are loaded.
    void MakeRoot() {
        root = plaf::GameObject::Create("Root");
        scope = std::make_unique<EffectLoaderScope>(*root);
    }
    // The root goes, then the scope with its folder.
    void TearDown() override {
        plaf::GameObject::DestroyImmediate(root);
        scope.reset();
    }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    plaf::GameObject* root = nullptr;
    std::unique_ptr<EffectLoaderScope> scope;
};

// The application's root "AppRoot" as the loader's root.
class AppLoaderTest : public ::testing::Test {
protected:
    // The application and its loader scope; after the tables are loaded.
    void MakeApp() {
        app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        scope = std::make_unique<EffectLoaderScope>(*app->GetGameObject());
    }
    // The application's root goes, then the scope with its folder.
    void DropApp() {
        plaf::GameObject::DestroyImmediate(app->GetGameObject());
        scope.reset();
    }

    apptest::SharedStateReset reset;
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    MPEventManager bus;
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    AppGame* app = nullptr;
    std::unique_ptr<EffectLoaderScope> scope;
};

} // namespace effecttest
