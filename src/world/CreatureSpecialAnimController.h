// The special idle animations of an NPC: every animCheckTime milliseconds a draw against
// animChance may pick an animation of its "auto_extra_action" row by weight, which every
// animation player cross-fades to (0.1 s) and plays a random number of times (1 to its
// maxPlayCount), with its effects played after their delays on the effect point ("self") or
// a named object of the model; then the players cross-fade back to "Stand". One task on the
// creature controller's component; owned by the controller. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Task.h"

class CreatureController;
class ExtraAction;
namespace plaf {
class Random;
}

class CreatureSpecialAnimController {
public:
    static constexpr float kCrossFadeSeconds = 0.1f;
    static inline const std::string kStandClip = "Stand";

    // For an NPC with an animation component only: stops the running task and starts a new
    // one when the creature's entry has an ExtraAction row. Anything else (a monster, no
    // animation component) leaves a running task as it is.
    void Init(CreatureController& controller);
    // Stops the task, when one runs.
    void StopRunPlaySpecialAnim();
    bool IsRunning() const;

    // The draws come from `random` (kept by the caller, which outlives the task); without
    // one, from the platform's shared generator.
    void SetRandom(plaf::Random* random) { m_random = random; }

    // --- fields ---
    const ExtraAction* m_extraAction = nullptr;
    CreatureController* m_selfController = nullptr;
    std::optional<plaf::TaskId> m_task;

private:
    plaf::Task RunCheckPlaySpecialAnim();
    // A whole number in [minInclusive, maxExclusive).
    int Draw(int minInclusive, int maxExclusive);
    // Cross-fades every player that has the clip; the longest such clip's length (0 when
    // none has it, warned once per task).
    float CrossFadeAll(const std::string& clip);
    // The effect entries of one animation: "name;delay;point" separated by "|".
    void PlayEffects(std::string_view entries);

    plaf::Random* m_random = nullptr;
};
