// One dragon of the dragon-invasion world event: a dragon model, or the dragon-shaped flight
// effect, that flies a straight line across the sky for a fixed time. The event's manager
// keeps a pool of these, places each flight and starts it; the component only loads, moves
// and stops. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "resources/LoadFinishedProcessor.h"

class AssetBundleRefHolder;
namespace plaf {
class Animation;
class GameObject;
}

class ClientShow_FireDragonFly : public plaf::Component {
public:
    // The flight effect's template.
    static constexpr const char* kFlightEffect = "sfx_hsy_03";
    // The clip the dragon model flies with.
    static constexpr const char* kFlyClip = "Fly";

    // Resets the component for a new flight: at the world origin, unit scale, unturned, no
    // start, speed 0, nothing loaded; makes the holder "model" once.
    void Init();
    // Turns the component's forward axis onto `forward` and keeps the flight's values.
    void SetMoveData(const plaf::Vector3& forward, const plaf::Vector3& startPos, float speed, float flyDuration);
    // Flies the flight effect: the flight starts once the pool has placed it.
    void ReloadSFX();
    // Flies the dragon model of that resource id: the flight starts once it has loaded.
    void ReloadModel(uint32_t resID);
    // At the start place; stops itself after m_flyDuration seconds.
    void StartMove();
    // Ends the flight, calls m_onStop and cancels every pending task and delayed call.
    void Stop();
    // Removes the flight effect and gives back the model.
    void Unload();
    void OnLoadFinished(const LoadedObject& obj, LoadFinishedProcessor& params);
    void OnLoadSfxFinish(plaf::GameObject& obj);

    std::function<void()> m_onStop;
    plaf::Ref<plaf::GameObject> m_root;
    plaf::Ref<AssetBundleRefHolder> m_bundleHolder;
    plaf::Ref<plaf::Animation> m_animation;
    int64_t m_sfxKey = -1;
    plaf::Vector3 m_startPos{};
    float m_speed = 0;
    float m_flyDuration = 0;
    bool m_canMove = false;

protected:
    // The move, while the flight runs and the hero has an object id (not between maps).
    void OnFrame() override;

private:
    // Each load this component starts has a number; Unload moves it on, so the arrival of a
    // load that was superseded (or of one for a component already gone) is given back.
    uint64_t mLoadSerial = 0;
};
