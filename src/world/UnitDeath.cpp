// The fall of a unit that dies in a drop zone.
#include "world/Unit.h"

#include <cmath>
#include <numbers>

#include "app/AppGame.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "world/WorldHooks.h"

namespace {

// Starting speed of the sideways push, which the speed curve then reduces.
constexpr float kPushScale = 15.0f;
constexpr float kFallSeconds = 3.0f;
constexpr plaf::Vector3 kOtherUnitRotate{30, 0, 0};
constexpr plaf::Vector3 kLocalPlayerRotate{10, 0, 0};
const char* const kFallSound = "voice_audio530";

// The forward vector (0, 0, 1) turned by `degrees` about the vertical axis.
plaf::Vector3 ForwardTurnedBy(float degrees) {
    // The sine and cosine functions need radians. 0 degrees gives (0, 0, 1) and 90 degrees gives
    // (1, 0, 0).
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

} // namespace

void Unit::OnDead() {
    WorldHooks& hooks = WorldHooks::Get();
    // Starts at -1 so that a hook which answers true without setting a zone is rejected by the
    // range check below.
    int32_t zone = -1;
    if (!hooks.IsUnitInDropZone || !hooks.IsUnitInDropZone(*this, zone)) return;
    std::vector<uint32_t> rotations = DataManager::GetGlobalValueU32Vals(global_value_Id::BloodCastleRotation);
    // A zone the rotation list does not cover: no fall.
    if (zone < 0 || static_cast<size_t>(zone) >= rotations.size()) return;
    float a = static_cast<float>(rotations[static_cast<size_t>(zone)]);
    RunHook(hooks.TurnController, *this, a);

    DropAnimRequest fall;
    fall.addSpeed = ForwardTurnedBy(180.0f - a) * kPushScale;
    // The push fades from full to nothing within the first half second; the rest of the three
    // seconds is plain falling.
    fall.speedCurve = {{0.0f, 1.0f}, {0.5f, 0.0f}};
    fall.playTime = kFallSeconds;
    // Other units only play the fall. The flags, the dialog and the sound below belong to the
    // local player.
    if (!IsLocalPlayer()) {
        fall.addRotate = kOtherUnitRotate;
        RunHook(hooks.PlayerDropAnim, *this, fall);
        return;
    }
    // Both flags are set before the animation starts, so the player cannot steer during the fall.
    AddCantControlFlag(BloodyCastleAni);
    AddCantMoveFlag(BloodyCastleAni);
    fall.addRotate = kLocalPlayerRotate;
    // The callback captures nothing and fetches the hooks again, so it does not depend on this
    // unit still existing when the fall ends.
    fall.onFinished = [] { RunHook(WorldHooks::Get().OpenReviveDialog); };
    RunHook(hooks.PlayerDropAnim, *this, fall);
    if (AppGame* game = AppGame::Instance()) game->PlayAudio(kFallSound, PlayAudioType::Player, false);
}
