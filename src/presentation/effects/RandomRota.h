// Gives each of its transforms a random local rotation before the first frame and whenever
// it is asked again (a reused instance): Euler angles drawn between mMinRote and mMaxRote.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class RandomRota : public plaf::Component {
public:
    std::vector<plaf::Ref<plaf::GameObject>> mTrans;
    plaf::Vector3 mMinRote{};
    plaf::Vector3 mMaxRote{};

    void ReRandom();

protected:
    void OnFirstFrame() override { ReRandom(); }
};
