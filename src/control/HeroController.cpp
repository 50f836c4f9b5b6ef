/*
 * Ties the controller to the single Hero object, sets up what only the local player needs and
 * drives the auto-play steps. The create packet fills the hero first; the first frame then hooks
 * the path component, and those hooks must come off again on destruction because the hero outlives
 * the controller. ConfigComponent does its one-time setup on the first entry and resets the input
 * state on later ones. From then on OnFrame runs the steps in a fixed order, and they pass results
 * to each other through GameState.
 */
#include "control/HeroController.h"

#include "app/AppGame.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "control/GameState.h"
#include "control/MovementMessages.h"
#include "control/TouchInput.h"
#include "features/quests/QuestStorage.h"
#include "hud/guides/TutorialComponent.h"
#include "net/GameSession.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "presentation/effects/EffectManager.h"
#include "resources/ResourceManager.h"
#include "scene/camera/CameraController.h"
#include "ui/lists/RedDotManager.h"
#include "world/AnimationComponent.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"

namespace {

// The map type on which the client announces story mode.
constexpr uint32_t kStoryMapType = 2;
constexpr const char* kAutoRing = "BuiltIn/Player/sfx_choosed_ring";

} // namespace

// The hero is linked to this controller and reset before the packet is read, so the packet's
// values land on a clean object that already knows its controller.
void HeroController::LoadFormPacket(NetBuffer& recvPacket) {
    Hero& hero = Hero::Instance();
    m_locatable = std::shared_ptr<Locatable>(&hero, [](Locatable*) {});  // the singleton outlives us
    hero.SetHeroController(this);
    MyHero(&hero);
    hero.Reset();
    hero.ReadFromCreatePacket(recvPacket);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::BENEFIT_UPDATE);
    hero.SetNetPosition(hero.GetNetPosition4Ground());
    hero.OnLoadPacketFinished();
    hero.MapThreadCount(0);
    CheckDeadRevive();
}

void HeroController::OnFirstFrame() {
    PlayerController::OnFirstFrame();
    PathMoveComponent& path = Hero::Instance().GetPathMoveComponent();
    // The ids are kept for OnDestroyed. These callbacks capture this, so one left behind would
    // call into a destroyed controller.
    mMoveFinishedId = path.OnMoveFinished.Add([this](bool isFinished) { OnFinishedMove(isFinished); });
    mLastMoveFinishedId = path.OnLastMoveFinished.Add([this](bool isFinished) { OnMoveToActionFinished(isFinished); });
    mFirstMoveFinishedId =
        path.OnFirstMoveFinished.Add([](bool isFinished) { GameState::Instance().OnPathMoveFinished(isFinished); });
    // Sections between separate parts of the walkable mesh are handed to GameState, which decides
    // how to cross them.
    path.SubPathTraverser = [](const plaf::Vector3& from, const plaf::Vector3& to) {
        return GameState::Instance().TraverseOffMeshLink(from, to);
    };
    if (QuestStorage* quests = Hero::Instance().GetQuestStorage())
        StartTask("CheckQuestTooltipButton", quests->CheckQuestTooltipButton());
}

void HeroController::OnDestroyed() {
    PlayerController::OnDestroyed();
    PathMoveComponent& path = Hero::Instance().GetPathMoveComponent();
    // The three ids are set together in OnFirstFrame, so one test covers all. It is 0 if the
    // controller is destroyed before its first frame, and then there is nothing to remove.
    if (mMoveFinishedId != 0) {
        path.OnMoveFinished.Remove(mMoveFinishedId);
        path.OnLastMoveFinished.Remove(mLastMoveFinishedId);
        path.OnFirstMoveFinished.Remove(mFirstMoveFinishedId);
        path.SubPathTraverser = nullptr;
    }
    mMoveFinishedId = mLastMoveFinishedId = mFirstMoveFinishedId = 0;
    // Cleared only if the hero still points here; a newer controller may have taken over already.
    if (m_hero && m_hero->Controller() == this) m_hero->Controller(nullptr);  // the hero keeps no dangling controller
}

void HeroController::ConfigComponent() {
    PlayerController::ConfigComponent();
    // Returns before the first-entry flag is used up, so the one-time setup still happens on a
    // later call.
    if (!player()) return;
    if (IsFirstEnterPlayer) {
        // The attribute handler, touch input and tutorial component are created under this flag;
        // running the block twice would add them twice.
        IsFirstEnterPlayer = false;
        Hero::Instance().SendGetFirstEnterPack();
        player()->AddAttrEventHandlerOfObj(this, [this](uint32_t attrId) { myOnAttrDataChanged(attrId); });
        MakeSwimEffects();
        m_TouchInput = std::make_unique<TouchInput>();
        m_TouchInput->processGO = plaf::Ref<plaf::GameObject>(GetGameObject());
        m_TouchInput->MouseMoveRegion = {0.25f, 0.5f};
        m_TouchInput->isShowJoy = true;
        m_TouchInput->Init();
        m_lastLevel = Hero::Instance().Level();
        m_TutorialComponent = plaf::Ref<TutorialComponent>(GetGameObject()->AddComponent<TutorialComponent>());
        RedDotManager::Instance().InitMyAttrDataChanged();
        m_TutorialComponent->EndHint();
        Hero::Instance().m_bAutoOpenedPurchaseView = false;
    } else {
        // On a later entry the pressed spell and chosen target are forgotten, as they belong to
        // the earlier stay, and the animation returns to idle.
        m_bIsPressedCastSpellToChoosedTarget = false;
        m_nPressedCastSpellId = 0;
        m_ChoosedTargetId = ObjGUID::ObjGUID_NULL;
        if (AnimationComponent* animation = GetAnimationComponent()) animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
    }
    if (CameraController* camera = CameraController::Instance) {
        camera->SetFollowTarget(GetGameObject());
        camera->SetType(CameraCtrlType::Camera_Follow);
    }
    if (GameState::Instance().TID() == kStoryMapType) SendStartStoryMode();
    // Comes last, so a move that was under way resumes with input and camera already in place.
    ContinueMoveToAction();
}

// The swim holders: "swimIdle" and "swimRun", each with its effect following it, under
// "InWaterMain" on the unit root, all hidden until the hero swims.
void HeroController::MakeSwimEffects() {
    const plaf::Vector3 at = PositionReal();
    auto make = [&](plaf::Ref<plaf::GameObject>& holder, const char* name, const char* effect, int64_t& handle) {
        // An existing holder is kept, which makes a repeated call harmless. A handle of -1 means
        // that no effect has been started for it.
        if (holder.Get()) return;
        holder = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create(name));
        EffectManager* pool = EffectManager::Instance();
        if (handle == -1 && pool)
            handle = pool->PlayEffect(effect, holder.Get(), true, at, plaf::Quaternion{}, {1, 1, 1}, false);
    };
    make(m_ObjSwimIdle, "swimIdle", "sfx_youyong_daiji", m_EffectSwimIdleHandle);
    make(m_ObjSwimRun, "swimRun", "sfx_youyong_yundong", m_EffectSwimRunHandle);
    if (m_ObjInWaterMain.Get()) return;
    plaf::GameObject* main = plaf::GameObject::Create("InWaterMain", AppGame::UnitRoot());
    m_ObjInWaterMain = plaf::Ref<plaf::GameObject>(main);
    // Reached once only, as the parent exists from then on. Both holders were made just above, so
    // neither pointer is null.
    for (plaf::GameObject* holder : {m_ObjSwimIdle.Get(), m_ObjSwimRun.Get()}) {
        holder->SetParent(main, false);
        holder->GetTransform().SetLocalPosition({});
        AppGame::SetActiveSafe(holder, false);
    }
}

void HeroController::OnFinishedMove(bool isFinished) {
    PlayerController::OnFinishedMove(isFinished);
    // The server is told of the stop before the coachman teleport is tried.
    SendHeroMovePathStop(false);
    TryTeleportInstanceByCoachman();
}

void HeroController::OnMPEventHandler(const MPEventArgs& args) {
    PlayerController::OnMPEventHandler(args);
    if (args.Type == MPETypes::EVENT_XUNLUEND) Hero::Instance().GetPathMoveComponent().SetMovementObjActive(false);
}

bool HeroController::IsOutOfControl() const { return Hero::Instance().IsOutOfControl(); }

// The ring is made on the first call, even one that hides it, and then reused. If the template
// can't be loaded, a warning is logged and the next call tries again.
void HeroController::ShowAutoEffect(bool show) {
    if (!m_AutoRingObj.Get()) {
        ResourceManager* resources = ResourceManager::Instance();
        auto ring = resources ? std::dynamic_pointer_cast<plaf::Prefab>(
                                    resources->GetBuiltIn(kAutoRing, plaf::AssetKind::Template))
                              : nullptr;
        if (!ring) {
            plaf::Log::Warning(std::string("no built-in ") + kAutoRing);
            return;
        }
        m_AutoRingObj = plaf::Ref<plaf::GameObject>(ring->Instantiate({}, {}, AppGame::UnitRoot()));
        PlaceAutoRing();
        m_AutoRingObj->SetActive(false);
    }
    if (!show) {
        m_AutoRingObj->SetActive(false);
        return;
    }
    // Placed anew before each showing, since the hero has usually moved since the last one.
    PlaceAutoRing();
    m_AutoRingObj->SetActive(true);
}

void HeroController::PlaceAutoRing() {
    plaf::GameObject* ring = m_AutoRingObj.Get();
    if (!ring) return;
    plaf::Transform& t = ring->GetTransform();
    t.SetLocalPosition(PositionReal());
    if (plaf::GameObject* mesh = m_MeshObject.Get()) t.SetLocalRotation(mesh->GetTransform().Rotation());
    // The zero height flattens the ring onto the ground plane.
    t.SetLocalScale({10, 0, 10});
}

// While the hero has no controller, the tutorial component leads to it: ConfigComponent adds that
// component to the controller's own object. Null if neither is there.
HeroController* HeroController::Local() {
    if (HeroController* controller = Hero::Instance().Controller()) return controller;
    TutorialComponent* tutorial = TutorialComponent::Local();
    return tutorial ? tutorial->GetGameObject()->GetComponent<HeroController>() : nullptr;
}

// May be null before the first ConfigComponent, so callers must test it, as OnPushUnlockFunctions
// does.
TutorialComponent* HeroController::Tutorial() {
    HeroController* controller = Local();
    return controller ? controller->m_TutorialComponent.Get() : nullptr;
}

void HeroController::OnFrame() {
    GameState& state = GameState::Instance();
    // Outside the world neither the base update nor the auto-play steps run.
    if (!state.IsInWorld) return;
    PlayerController::OnFrame();
    // The auto-play steps.
    state.UpdateTrigger();
    // The order matters: the attacked and manual-skill steps come after the fight, so a target or
    // a restart they set takes effect in the next frame's UpdateCombat.
    UpdateCombat();
    state.SyncMove4AutoWay();
    UpdateAutoCombatInfllow();
    UpdateAutoCombatPause();
    UpdateAttacked();
    UpdataUseSkillAutoComba();
    // Comes last, so it judges the movement the steps above have left the hero with.
    UpdateChickisRunstate(FrameDeltaTime());
}
