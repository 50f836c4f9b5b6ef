// The creation hook of a component that templates configure. Template fields are applied
// after a component is added, so the hook runs at the component's first enable (or the
// first time its owner asks for it through EnsureAwake), once.
#pragma once

namespace CodeShare {

template <class Base> class AwakeOnEnable : public Base {
protected:
    virtual void Awake() {}
    void EnsureAwake() {
        if (mAwake) return;
        mAwake = true;
        Awake();
    }
    void OnEnabled() override {
        Base::OnEnabled();
        EnsureAwake();
    }

private:
    bool mAwake = false;
};

} // namespace CodeShare
