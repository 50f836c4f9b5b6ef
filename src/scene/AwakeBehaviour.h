// A scene component whose creation step needs the fields its template sets: the step
// (Awake) runs once, the first time the component is enabled on an active object. A template
// sets every field before it activates its root; code that adds the component to an
// inactive object can set fields first and activate the object afterwards.
#pragma once

#include "platform/Component.h"

class AwakeBehaviour : public plaf::Component {
protected:
    virtual void Awake() {}
    // Subclasses that override it call this first.
    void OnEnabled() override {
        if (mAwoken) return;
        mAwoken = true;
        Awake();
    }

private:
    bool mAwoken = false;
};
