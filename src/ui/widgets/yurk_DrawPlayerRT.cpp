#include "ui/widgets/yurk_DrawPlayerRT.h"

namespace CodeShare {

void yurk_DrawPlayerRT::OnReset() {
    DirtyNode::OnReset();
    ++mSetups;
    mLoaded = true;
}

void yurk_DrawPlayerRT::PlaySpellAnim(uint32_t spellId) {
    if (!mLoaded || spellId == 0) return;
    mPlayed.push_back(spellId);
}

void yurk_DrawPlayerRT::Close() {
    ++mCloses;
    mLoaded = false;
}

} // namespace CodeShare
