// Stand-in for the tutorial triggers until the guides land: a trigger is only recorded, and no
// guide ever runs.
#pragma once

#include <cstdint>
#include <vector>

class TutorialComponent {
public:
    struct Trigger {
        int32_t type = 0;
        int32_t value = 0;
        int32_t morethan = 0;
        friend bool operator==(const Trigger&, const Trigger&) = default;
    };

    static bool IsInTutorial() { return false; }
    static void TriggerTutorial(int32_t triggerType, int32_t value, int32_t morethan);

    // The triggers raised so far (tests clear it).
    static std::vector<Trigger>& Triggers();
};
