// The render-texture view of the hero inside a window. Until the model and effect side
// builds the real view, this one keeps the requests: a redraw after Dirty sets the view up
// and counts the hero's model as loaded at once, PlaySpellAnim records the spell asked for
// and Close releases the view (a later redraw sets it up again).
#pragma once

#include <cstdint>
#include <vector>

#include "app/DirtyNode.h"

namespace CodeShare {

class yurk_DrawPlayerRT : public DirtyNode {
public:
    bool IsLoadComplete() const { return mLoaded; }
    // Plays the spell's casting clip and effects on the model; nothing before the view is
    // set up or for spell 0.
    void PlaySpellAnim(uint32_t spellId);
    // Releases the view and its spell effects.
    void Close();

    // What was asked of the view.
    const std::vector<uint32_t>& PlayedSpells() const { return mPlayed; }
    int Setups() const { return mSetups; }
    int Closes() const { return mCloses; }

protected:
    void OnReset() override;

private:
    bool mLoaded = false;
    int mSetups = 0;
    int mCloses = 0;
    std::vector<uint32_t> mPlayed;
};

} // namespace CodeShare
