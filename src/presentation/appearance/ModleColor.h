// The pulsing colour (flow light) of strengthened and excellent equipment on a model part:
// one colour pulsing in brightness for strengthen levels 3 to 6, a colour gradient for an
// excellent piece. ModleColorCtr keeps one per model part, each made from the template
// "ModleColor" (built-in unless set). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Gradient.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "world/ModleColorBase.h"

namespace plaf {
class Material;
class Prefab;
}

class ModleColor : public ModleColorBase {
public:
    enum TypeFlag : uint32_t { kLevel3To4 = 1u << 1, kLevel5To6 = 1u << 2, kExcellent = 1u << 3 };

    // Adds the bit of a level: below 0 excellent, 3 or 4, 5 or 6; other levels add nothing.
    void SetColorType(int32_t strengthenLv) override;
    // Tints `mat` by the bits set so far; no bit switches the effect off.
    void SetModleColor(std::shared_ptr<plaf::Material> mat, bool isMerge) override;

    std::vector<plaf::Vector4> Colors;
    plaf::Vector3 mSet{};
    plaf::Gradient mZy, mZy3, mZy5;
    plaf::Vector3 mZySet{};
    plaf::Vector3 hsv{};
    std::shared_ptr<plaf::Material> mMat;
    bool mStart = false;
    bool mOneColor = false;
    bool mIsMerge = false;
    plaf::Vector4 color{};
    float time = 0;

protected:
    void OnFrame() override;
};

class ModleColorCtr : public plaf::Component {
public:
    static constexpr const char* kTemplate = "ModleColor";

    void SetPartColor(int32_t index, int32_t level, bool reset);
    void SetModleColor(int32_t index, std::shared_ptr<plaf::Material> mat);
    void ResetFlags();

    std::shared_ptr<plaf::Prefab> mModleColor;
    std::map<int32_t, plaf::Ref<ModleColor>> mDic;
};
