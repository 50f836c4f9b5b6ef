// The common part of the windows that announce newly available spells (kind 668): the list
// of spell ids given as argument 0, and which of them the show is about.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/Form.h"

namespace plaf {
class Label;
class Sprite;
}

class SkillUnlockForm : public CodeShare::Form {
public:
    std::vector<uint32_t> _nSkillIdxs;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_SKILL_UNLOCK_VIEW; }
    // Argument 0 is the spell list (a list of u32); anything else leaves it empty.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;

    // The first spell of the list that the spell model knows; 0 when there is none.
    uint32_t ShownSpellId() const;

protected:
    // The icon and description of the shown spell (both emptied without one).
    void ShowSpellInfo(plaf::Sprite* icon, plaf::Label* desc) const;
};
