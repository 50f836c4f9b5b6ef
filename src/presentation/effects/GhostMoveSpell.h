// What a ghost move knows of the spell effect it flies for: the pool id of the spell's
// special-script effect, which goes when the last ghost of the spell has arrived. The spell
// presentation's spell effects are such owners, held by std::shared_ptr.
#pragma once

#include <cstdint>

class GhostMoveSpell {
public:
    virtual ~GhostMoveSpell() = default;
    // The pool id of the spell's effect; -1 for none.
    virtual int64_t SfxHandle() const = 0;
};
