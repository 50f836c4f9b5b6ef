// A script of an effect template that runs while its effect plays (chains, ghosts, arc lines,
// stepped moves, hit reactions). The effect pool stops the scripts of an instance before it
// parks the instance for reuse.
#pragma once

class EffectBundleScript {
public:
    virtual ~EffectBundleScript() = default;
    virtual void StopBundleScript() = 0;
    // Whether only the first script of its class in an instance is stopped.
    virtual bool StopsFirstOfKindOnly() const { return false; }
};
