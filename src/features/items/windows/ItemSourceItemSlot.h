// A row of the item source window's list: the icon and description of one source, and its
// button, which opens the window where that source lies.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class JumpSourceItemData;
namespace plaf {
class Label;
class Sprite;
}

class ItemSourceItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Label> sourceName;
    std::shared_ptr<JumpSourceItemData> data;

    void OnReset() override;
    // The row's button: opens its first window on the main stack, without arguments (only a
    // window that has a template; any other name opens nothing).
    void OnClickGo();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
