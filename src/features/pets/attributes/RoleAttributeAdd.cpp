/*
 * Lets the player spread free potential points over five amount inputs and sends them as one
 * request. Row ties a potential type to its input, total label and remembered amount, so adding,
 * reducing and typing share one path. The buttons just rewrite an input's text; the input's change
 * handler then runs Change, which limits the amount and redraws the total and the free points
 * left. The hero's own values are read but not modified here, so unsent amounts live in the inputs
 * alone.
 */
#include "features/pets/attributes/RoleAttributeAdd.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/ObjectDef.h"
#include "features/pets/attributes/AttributeRequests.h"
#include "features/pets/attributes/AttributeTexts.h"
#include "features/pets/attributes/PlayerAttrInfoShowPair.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kNoFreePoints = 10437;  // ScriptText724
constexpr uint32_t kNothingToReduce = 13019;  // ROTEATT_TISHI_JS
// The rows in the order the free points are counted.
constexpr PotentialType kOrder[] = {PotentialType::Strength, PotentialType::Dexterity, PotentialType::Intelligence,
                                    PotentialType::Constitution, PotentialType::Control};

// The hero's present value, without the amount typed in the row.
int32_t Current(PotentialType type) { return Hero::Instance().GetS32Value(ObjectDef::S32POTENTIAL(type)); }

} // namespace

// The input and label pointers are null where the template lacks the control, so callers test
// them. The remembered pointer leads into this panel, which is why handlers build a fresh row
// instead of keeping one.
RoleAttributeAdd::PotentialRow RoleAttributeAdd::Row(PotentialType type) {
    switch (type) {
    case PotentialType::Strength: return {strengthInp.Get(), strength.Get(), &strenV, type};
    case PotentialType::Dexterity: return {dexterityInp.Get(), dexterity.Get(), &dexterV, type};
    case PotentialType::Intelligence: return {intelligenceInp.Get(), intelligence.Get(), &intelV, type};
    case PotentialType::Constitution: return {constitutionInp.Get(), constitution.Get(), &constV, type};
    default: return {controlInp.Get(), control.Get(), &contrV, PotentialType::Control};
    }
}

// Both OnEnabled and GetUIData call this, because a forwarded event can reach the panel before it
// is first enabled. Without the flag a second call would add the handlers again and Change would
// run twice per edit.
void RoleAttributeAdd::BindInputs() {
    if (mBound) return;
    mBound = true;
    for (PotentialType type : kOrder)
        if (plaf::InputField* input = Row(type).input)
            input->onChange.push_back([ref = plaf::Ref<RoleAttributeAdd>(this), type](const std::string&) {
                if (RoleAttributeAdd* panel = ref.Get()) panel->Change(panel->Row(type));
            });
}

// GetPotenial comes last because setting the inputs in GetUIData can run Change, which writes a
// residue into the free-points label.
void RoleAttributeAdd::OnEnabled() {
    BindInputs();
    GetUIData();
    GetPotenial();
}

// Puts the panel back to the hero's values and drops amounts not yet submitted. The inputs go
// first: their change handlers set the remembered amounts back to 0 and write the total labels,
// which the last loop then fills from the hero.
void RoleAttributeAdd::GetUIData() {
    BindInputs();
    for (PotentialType type : kOrder)
        if (plaf::InputField* input = Row(type).input) input->SetValue("0");
    plaf::SetActive(Control_obj, PlayerAttrInfoShowPair::CareerUsesPotential(5));
    for (PotentialType type : kOrder)
        if (plaf::Label* label = Row(type).label) label->SetText(std::to_string(Current(type)));
}

void RoleAttributeAdd::GetPotenial() {
    if (plaf::Label* label = potenial.Get()) label->SetText(std::to_string(Hero::Instance().m_lastPotenial));
}

// Summed in 64 bits and held within the i32 range: a wrapping 32-bit sum would turn a huge
// amount into free points left.
int32_t RoleAttributeAdd::GetResidue() const {
    int64_t residue = Hero::Instance().m_lastPotenial;
    // An empty input counts as nothing spent. With 10 free points, inputs of 3 and 4 leave 3,
    // while inputs of 8 and 5 give -3; callers take a negative result as too much entered.
    for (const auto* input : {&strengthInp, &dexterityInp, &intelligenceInp, &constitutionInp, &controlInp})
        if (const plaf::InputField* field = input->Get(); field && !field->Value().empty())
            residue -= AttributeTexts::ReadU32(field->Value());
    return static_cast<int32_t>(std::clamp<int64_t>(residue, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// On overspending the whole panel is reset, not just the row being edited.
void RoleAttributeAdd::GetPotenialText() {
    const int32_t residue = GetResidue();
    if (residue < 0) {
        AttributeTexts::Prompt(kNoFreePoints);
        GetUIData();
        GetPotenial();
        return;
    }
    if (plaf::Label* label = potenial.Get()) label->SetText(std::to_string(residue));
}

// The limit is read from the free-points label, which already has the typed amounts taken off.
// With 10 points and 4 in this row it shows 6; a click writes 5 into the input, and Change then
// brings the label to 5. A missing label counts as no free points.
void RoleAttributeAdd::OnClickAdd(const PotentialRow& row) {
    const plaf::Label* free = potenial.Get();
    if (!free || AttributeTexts::ReadI32(free->Text()) < 1) {
        AttributeTexts::Prompt(kNoFreePoints);
        return;
    }
    if (row.input) row.input->SetValue(std::to_string(AttributeTexts::ReadI32(row.input->Value()) + 1));
}

void RoleAttributeAdd::OnClickReduce(const PotentialRow& row) {
    if (!row.input) return;
    const int32_t amount = AttributeTexts::ReadI32(row.input->Value());
    if (amount < 1) {
        AttributeTexts::Prompt(kNothingToReduce);
        return;
    }
    row.input->SetValue(std::to_string(amount - 1));
}

// Runs after an input's text has changed, while the free-points label still shows the residue from
// before the edit. That older residue plus the remembered amount is the most this row may take.
void RoleAttributeAdd::Change(const PotentialRow& row) {
    if (!row.input) return;
    if (row.input->Value().empty()) {
        row.input->SetValue("0");  // the handler runs again for "0"
        return;
    }
    const uint32_t a = AttributeTexts::ReadU32(row.input->Value());
    const plaf::Label* free = potenial.Get();
    const uint32_t r = free ? AttributeTexts::ReadU32(free->Text()) : 0;
    // With 10 points and 4 remembered the label shows 6. Typing 8 exceeds 6 but leaves a residue
    // of 2, so it is accepted; typing 12 gives -2 and is cut to 6 + 4 = 10. The corrected text
    // runs the handler again, and that inner run stores 10 as remembered.
    if (a > r && GetResidue() < 0) row.input->SetValue(std::to_string(r + *row.remembered));
    else *row.remembered = a;
    // The input is read again because the line above may have replaced its text. The sum is
    // 64-bit, so a large amount cannot wrap.
    const int64_t total = int64_t{AttributeTexts::ReadU32(row.input->Value())} + Current(row.type);
    if (row.label) row.label->SetText(std::to_string(total));
    GetPotenialText();
}

void RoleAttributeAdd::OnClickSubmit() {
    auto amount = [](const plaf::Ref<plaf::InputField>& input) {
        return input ? AttributeTexts::ReadU32(input->Value()) : 0u;
    };
    // This order differs from kOrder: constitution is first and strength fourth. Filling the array
    // by a loop over kOrder would put amounts in the wrong slots.
    value = {amount(constitutionInp), amount(dexterityInp), amount(intelligenceInp), amount(strengthInp), amount(controlInp)};
    AttributeRequests::SendAddPotenial(value, [](NetBuffer& reply, int32_t err, bool) { AttributeRequests::OnAddPotenialReply(reply, err); });
}

// Where the handlers are bound, Change turns the empty text into "0", which also clears the
// remembered amounts.
void RoleAttributeAdd::ResetInputValue() {
    for (PotentialType type : kOrder)
        if (plaf::InputField* input = Row(type).input) input->SetValue("");
}

// The template has no way to hide an object, so the close button's handler hides the panel.
void RoleAttributeAdd::OnClickClose() {
    ResetInputValue();
    GetGameObject()->SetActive(false);
}

bool RoleAttributeAdd::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // Names must match in full, including the doubled letter in OnClickReduceCcontrol. The Change
    // methods have no entry, as edits arrive through the handlers of BindInputs.
    static const std::pair<std::string_view, void (RoleAttributeAdd::*)()> kHandlers[] = {
        {"OnClickAddStrength", &RoleAttributeAdd::OnClickAddStrength},
        {"OnClickAddDexterity", &RoleAttributeAdd::OnClickAddDexterity},
        {"OnClickAddIntelligence", &RoleAttributeAdd::OnClickAddIntelligence},
        {"OnClickAddConstitution", &RoleAttributeAdd::OnClickAddConstitution},
        {"OnClickAddControl", &RoleAttributeAdd::OnClickAddControl},
        {"OnClickReduceStrength", &RoleAttributeAdd::OnClickReduceStrength},
        {"OnClickReduceDexterity", &RoleAttributeAdd::OnClickReduceDexterity},
        {"OnClickReduceIntelligence", &RoleAttributeAdd::OnClickReduceIntelligence},
        {"OnClickReduceConstitution", &RoleAttributeAdd::OnClickReduceConstitution},
        {"OnClickReduceCcontrol", &RoleAttributeAdd::OnClickReduceCcontrol},
        {"OnClickSubmit", &RoleAttributeAdd::OnClickSubmit},
        {"OnClickClose", &RoleAttributeAdd::OnClickClose},
    };
    for (const auto& [name, handler] : kHandlers)
        if (message == name) {
            (this->*handler)();
            return true;
        }
    return false;
}
