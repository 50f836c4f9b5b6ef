// Puts a shared background behind a window's panel: a plain copy of the background
// template (not one of the window pools) under this component's object, its panel at the
// window panel's depth + depthDiff, serving the window that panel belongs to. Made once,
// the first time the component's object is activated.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Panel;
}

namespace CodeShare {

class Form;

class BackGroundAdd : public plaf::Component {
public:
    BackGroundAdd() : BackGroundAdd("BackGroundWindow") {}

    std::string prefabName;
    plaf::Ref<plaf::Panel> m_parentPanel;
    int32_t depthDiff = 0;

    plaf::GameObject* BackGround() const { return backGroundObj.Get(); }

protected:
    explicit BackGroundAdd(std::string defaultPrefab) : prefabName(std::move(defaultPrefab)) {}
    // The creation hook: at the first enable, once the template's fields are in place.
    void OnEnabled() override;
    // Hands the served window to the copy's background component.
    virtual void SetParentForm(plaf::GameObject& copy, Form* form);

private:
    void Execute();

    plaf::Ref<plaf::GameObject> backGroundObj;
    bool mExecuted = false;
};

class BackGroundAddT : public BackGroundAdd {
public:
    BackGroundAddT() : BackGroundAdd("BackGroundWindowT") {}

protected:
    void SetParentForm(plaf::GameObject& copy, Form* form) override;
};

} // namespace CodeShare
