// Shows another player whose moves the server relays: a moving record is extrapolated along
// the reported facing (m_predictTime seconds ahead) and the model glides there over a time
// budget, kept on the navigation mesh, switching its run and idle animations; a still record
// or a stop places it at once. The prediction time adapts to the gap between records. A
// scene component on the model of every player but the local hero. Main thread only.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "world/LocatableLink.h"

class AnimationComponent;
class PlayerController;
class Player;
struct NetworkTransform;
namespace plaf {
class CharacterController;
}

class RemotePlayerComponent : public plaf::Component {
public:
    enum class PlayerFlyState : uint8_t { OnGround = 0, Fly1 = 1, Fly2 = 2, Fly3 = 3, Fly4 = 4 };
    static constexpr float SMOOTH_TIME_FOR_PLAYER = 0.1f;
    static constexpr float s_MaxFallSpeed = -16;
    // A record farther than this from the model puts the model there at once.
    static constexpr float kPlaceDistance = 3.0f;
    static constexpr float kMinPredictTime = 0.2f;
    static constexpr float kMaxPredictTime = 8.5f;

    // Takes the first character collider among `moveObject`'s children when none is known,
    // and keeps it disabled.
    void SetMoveGo(plaf::GameObject* moveObject);
    // Links the controller, its animation component and its player (looked up through the
    // controller on every use: a second create message may replace the player's data object).
    void ConfigComponent(PlayerController& controller);
    // A move-sync record (message 40).
    void PredictMove(const NetworkTransform& record, bool enterState);
    void PredictPosition(const NetworkTransform& record, bool enterState);
    // The gap rule: outside [0.2, 1] s the record becomes the reference, inside the
    // prediction time moves 0.02 toward the gap (clamped to [0.2, 8.5]).
    void UpdatePredictTime();
    // A move-stop record (message 41): placed at `position` facing `angleY` degrees.
    void NetEndMove(const plaf::Vector3& position, float angleY, bool enterState);
    // The fly message: the client shows no flight of other players.
    void EnterFlyingState(int32_t /*state*/, int32_t /*subState*/) {}
    // Ends the glide and idles the model.
    void StopMove();
    float GetYSpeed() const { return IsFlying() ? m_FlyUpSpeed : 0; }
    bool IsFlying() const { return m_FlyState != PlayerFlyState::OnGround; }

    PlayerController* Controller() const { return m_PlayerController.Get(); }
    plaf::GameObject* MoveGo() const { return m_moveGo.Get(); }
    const plaf::Vector3& SmoothPosition() const { return m_smoothPos; }
    float PredictTime() const { return m_predictTime; }
    float GlideSpeed() const { return m_Speed; }
    bool IsInSmooth() const { return m_bInSmooth; }

    float m_Gravity = 9.8f;
    int64_t m_flySfxHandle = -1;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void EnterAnimation(int stateId);
    bool Glide(float dt, bool canSwitch);

    plaf::Ref<AnimationComponent> m_AnimationComponent;
    plaf::Ref<PlayerController> m_PlayerController;
    LocatableLink<Player> m_player;
    float m_FlyUpSpeed = 0;
    plaf::Vector3 m_smoothPos;
    float m_predictTime = 3;
    bool m_bInSmooth = false;
    plaf::Vector3 m_SpeedDir;
    float m_Speed = 0;
    double m_lastPack = 0;
    float m_moveMaxTime = 0;
    plaf::Ref<plaf::CharacterController> m_CharacterController;
    PlayerFlyState m_FlyState = PlayerFlyState::OnGround;
    plaf::Ref<plaf::GameObject> m_moveGo;
};
