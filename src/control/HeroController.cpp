#include "control/HeroController.h"

#include "control/GameState.h"
#include "control/TouchInput.h"
#include "hud/guides/TutorialComponent.h"
#include "platform/GameObject.h"
#include "world/Hero.h"

void HeroController::LoadFormPacket(NetBuffer& recvPacket) {
    Hero& hero = Hero::Instance();
    m_locatable = std::shared_ptr<Locatable>(&hero, [](Locatable*) {});  // the singleton outlives us
    hero.SetHeroController(this);
    MyHero(&hero);
    hero.ReadFromCreatePacket(recvPacket);
    CheckDeadRevive();
}

void HeroController::ConfigComponent() {
    PlayerController::ConfigComponent();
    if (mFirstEnterDone || !player()) return;
    mFirstEnterDone = true;
    player()->AddAttrEventHandlerOfObj(this, [this](uint32_t attrId) { myOnAttrDataChanged(attrId); });
    plaf::GameObject* inWater = plaf::GameObject::Create("InWaterMain", GetGameObject());
    m_ObjInWaterMain = plaf::Ref<plaf::GameObject>(inWater);
    m_ObjSwimIdle = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("swimIdle", inWater));
    m_ObjSwimRun = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("swimRun", inWater));
    m_ObjSwimIdle->SetActive(false);
    m_ObjSwimRun->SetActive(false);
    m_TouchInput = std::make_unique<TouchInput>();
    m_TutorialComponent = plaf::Ref<TutorialComponent>(GetGameObject()->AddComponent<TutorialComponent>());
    m_TutorialComponent->EndHint();
}

HeroController* HeroController::Local() {
    if (HeroController* controller = Hero::Instance().Controller()) return controller;
    TutorialComponent* tutorial = TutorialComponent::Local();
    return tutorial ? tutorial->GetGameObject()->GetComponent<HeroController>() : nullptr;
}

TutorialComponent* HeroController::Tutorial() {
    HeroController* controller = Local();
    return controller ? controller->m_TutorialComponent.Get() : nullptr;
}

void HeroController::OnDestroyed() {
    PlayerController::OnDestroyed();
    if (m_hero && m_hero->Controller() == this) m_hero->Controller(nullptr);  // the hero keeps no dangling controller
}

void HeroController::OnFrame() {
    if (!GameState::Instance().IsInWorld) return;
    PlayerController::OnFrame();
}
