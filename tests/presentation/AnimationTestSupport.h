// The unit animation tests' fixture: a stepped clock, the global values of the swim and
// mount-run delays and of the swimming maps, the clip table, and a unit object with the
// animation component, its clip players on child objects and, where a test needs one, a
// unit controller (a player's when asked) that journals its render effects.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/GameConfig.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/ItemRows.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/animation/AnimationComponent.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/RenderSFXComponent.h"
#include "world/UnitController.h"
#include "world/WorldItem.h"

namespace animtest {

using Journal = std::vector<std::string>;
using Anim = presentation::AnimationComponent;
using AS = ::AnimationComponent::ActionState;

inline constexpr uint32_t kSwimMap = 7;
inline constexpr float kQuickSwimSeconds = 0.5f;  // global value 114: 500 ms
inline constexpr float kMountRunSeconds = 0.8f;   // global value 220: 800 ms

class JournalRender : public RenderSFXComponent {
public:
    explicit JournalRender(Journal& j) : journal(j) {}
    void ConfigComponent(MoveableController&) override {}
    void UnLoadAssetBundle() override {}
    void OutlineRed(float) override {}
    void DissolveFade(float time) override { journal.push_back("dissolve " + std::to_string(time)); }
    Journal& journal;
};

// A unit controller whose data, player flag and render effects the test sets.
class TestController : public UnitController {
public:
    bool player = false;
    bool IsPlayerController() const override { return player; }
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
    void SetRender(std::unique_ptr<RenderSFXComponent> render) { m_RenderSFXComponent = std::move(render); }
};

// An equipped piece of a sub class and forge level.
class TestItem : public WorldItem {
public:
    TestItem(uint32_t subClass, uint32_t forge) : mForge(forge) { mProto.itemSubClass = subClass; }
    uint32_t GetItemTypeID() const override { return 1; }
    uint32_t GetItemModelID() const override { return 1; }
    EquipWeaponType GetItemWeaponType() const override { return EquipWeaponType::none; }
    ItemModelSfxInfo GetItemModelSfxInfo() const override { return {}; }
    const ItemPrototype* GetItemProto() const override { return &mProto; }
    uint32_t GetItemEquipForgeLevel() const override { return mForge; }

private:
    ItemPrototype mProto;
    uint32_t mForge;
};

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        morerows::LoadGenerated(db, {"system_tables.layout"},
                                {{"GlobalValue",
                                  {{{"Id", 99}, {"u32Vals", {kSwimMap}}},
                                   {{"Id", 114}, {"value", 500}},
                                   {{"Id", 220}, {"value", 800}}}}});
        GameConfig& config = GameConfig::Instance();
        config.m_smoothAction.clear();
        config.specialDieAnim.clear();
        Anim::InitGActionAniDic();
        NewUnit();
    }
    void TearDown() override {
        fills.ClearAll();
        plaf::GameObject::DestroyImmediate(unit);
        Hero::ResetInstanceForTests();
    }
    // A fresh unit object with its animation component (the earlier one destroyed).
    void NewUnit() {
        if (unit) plaf::GameObject::DestroyImmediate(unit);
        journal.clear();
        data.reset();
        unit = plaf::GameObject::Create("unit");
        animation = unit->AddComponent<Anim>();
    }

    // A child object with a clip player holding the clips (1 s each, looping).
    plaf::GameObject* PartObject(const std::string& name, const std::vector<std::string>& clips) {
        plaf::GameObject* object = plaf::GameObject::Create(name, unit);
        auto* player = object->AddComponent<plaf::Animation>();
        player->playAutomatically = false;
        for (const std::string& clip : clips) player->clips.emplace_back(clip, 1.0f, plaf::WrapMode::Loop);
        return object;
    }
    plaf::Animation* Clips(plaf::GameObject* object) { return object->GetComponent<plaf::Animation>(); }
    // A body clip player bound as the unit's body.
    plaf::Animation* Body(const std::vector<std::string>& clips) {
        plaf::Animation* body = Clips(PartObject("body", clips));
        animation->RePlayerPrototInit(body);
        return body;
    }
    // A controller on the unit, configured; a player's holds a Player record.
    TestController* Controller(bool player) {
        auto* controller = unit->AddComponent<TestController>();
        controller->player = player;
        if (player) {
            data = std::make_shared<::Player>(ObjectDef::OBJECT_TYPE::TYPE_PLAYER);
            controller->SetData(data);
        }
        controller->SetRender(std::make_unique<JournalRender>(journal));
        animation->ConfigComponent(*static_cast<LocatableController*>(controller));
        return controller;
    }
    void Step(double seconds) { driver->Step(seconds); }
    // Steps the clock by `seconds` in frames of 1/20 s.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Step(0.05);
    }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    Journal journal;
    std::unique_ptr<plaf::FrameDriver> driver = std::make_unique<plaf::FrameDriver>();
    RegistryScope registry;
    DataManager dataManager;
    DBMgr db;
    plaf::HookFills fills;
    plaf::GameObject* unit = nullptr;
    Anim* animation = nullptr;
    std::shared_ptr<::Player> data;
};

} // namespace animtest
