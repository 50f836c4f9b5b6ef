// The name effect of a spell the hero has just cast: a clone of the template per spell,
// made on first use and kept, flies from its anchor to a fixed offset and hides. Several
// can fly at once; the newest flight gets the highest render layer and is drawn on top.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
}

class SpellNameManager : public plaf::Component {
public:
    static SpellNameManager* Instance() { return sInstance; }

    SpellNameManager();
    ~SpellNameManager() override;

    plaf::Ref<plaf::GameObject> m_template;  // carries an SfxUILoader
    float fEndPositionX = 20;
    float fEndPositionY = 70;
    float fDuration = 1;  // seconds
    float fEndSize = 0.5f;  // not used

    // Clones the template for a spell whose first level names a cast effect; else nothing.
    void LoadSfxBySpellId(uint32_t spellId);
    void OnSpellCasted(uint32_t spellid);

    plaf::GameObject* Clone(uint32_t spellId) const;
    const std::vector<uint32_t>& Flying() const { return mShowList; }

private:
    static SpellNameManager* sInstance;

    std::map<uint32_t, plaf::Ref<plaf::GameObject>> m_map;
    std::vector<uint32_t> mShowList;  // oldest flight first
    std::vector<uint32_t> mFinishHooked;  // clones whose movement hides them at the end
};
