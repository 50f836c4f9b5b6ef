// A drop-down: a click opens or closes a list (a toolkit table with a background); the
// list closes when the selection moves to anything outside it.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/AwakeOnEnable.h"

namespace CodeShare {

class UISlideToggle : public AwakeOnEnable<plaf::Component>, public plaf::UiClickHandler, public plaf::UiSelectHandler {
public:
    plaf::Ref<plaf::Sprite> m_background;
    plaf::Ref<plaf::Table> m_table;
    std::vector<std::function<void()>> onChange;

    bool value() const { return _value; }
    void value(bool v) { Toggle(v); }
    void Toggle(bool v);
    void OnClick() override;
    void OnSelect(bool select) override;

protected:
    void Awake() override { value(false); }

private:
    bool _value = false;
};

} // namespace CodeShare
