// "WarAllianceCreateForm", the founding of a guild at its NPC in two steps: the name and the
// flag painted from the 16-colour palette, then a review whose next button sends the
// creation request. Opened by the NPC's multi-function dialogue with the NPC in mArg1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class ComponentFactory;
class InputField;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}

class WarAllianceCreateForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::GameObject> mFirstStep, mSecondStep;
    plaf::Ref<plaf::InputField> mWarAllianceName;
    plaf::Ref<plaf::Label> mWarAllianceName2, moneyLab;
    plaf::Ref<CodeShare::UIItemGrid> mCellGrid, mSignGrid, mSecondSignGrid;
    plaf::Ref<plaf::Sprite> m_moneyIcon;
    // 0 naming and painting, 1 the review.
    int32_t mStep = 0;
    std::vector<uint8_t> mSignData;
    uint8_t mColorIndex = 0;
    // Empty until the first palette choice.
    std::string mCellColor;
    ObjGUID mNpcGuid;

    WarAllianceCreateForm();
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WAR_ALLIANCE_CREATE; }
    void OnOpen() override;
    bool IsNeedSetLayer() override { return true; }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnSelectCellItem(CodeShare::UIItemSlot* slot);
    void OnSelectSignItem(CodeShare::UIItemSlot* slot);
    void OnClickNextStep();
    void OnClickPreviousStep();
    void OnClickCreate() {}

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;

private:
    void ShowStep();
    // The refusal of the name and flag as they stand (a text id), or 0.
    uint32_t CheckFirstStep(const std::string& name) const;

    CodeShare::UIItemDataList mCells, mSigns;
};
