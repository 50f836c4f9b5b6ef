// A siege skill of the hero's guild post on the siege task panel; a click casts it once.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
class Label;
class Sprite;
}
class SkillGroupSlotData;
class SpellPrototype;

class SiegeWarTempleSkillItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::Label> spellPoint;  // not written
    std::shared_ptr<SkillGroupSlotData> data;
    const SpellPrototype* spellPro = nullptr;

    void OnReset() override;
    void OnClickSkill();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);
};
