// The tips of one pet ("PetTips", kind 1014 shared with the wing tips; the window below stays
// shown): the name, level, type, bonus period, model and attributes of the pet, the
// durability line from the server, and the buttons its mode allows (equip, help, take out,
// level up, evolve). The mode stays from one opening to the next when the opener passes none.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/pets/PetItemDataSlot.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "ui/TableForm.h"

class NetBuffer;
class UINormal3DModel;
namespace plaf {
class GameObject;
class Grid;
class Label;
class ScrollView;
class Table;
}

class PetTips : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> itemNameLbl, itemLevelLbl, itemTypeLbl, itemBaseLbl, itemTimeLbl, itemDurailityLbl, tisi,
        mainAttLbl;
    plaf::Ref<UINormal3DModel> itemModel;
    plaf::Ref<plaf::Table> table, attTable;
    plaf::Ref<plaf::ScrollView> scrollView;
    plaf::Ref<plaf::GameObject> equipBtn, helpBtn, unloadBtn, evoBtn, upBtn;
    plaf::Ref<plaf::Grid> btnGrid;

    PET_TIPS_TYPE openType = PET_TIPS_TYPE::NONE;
    PetPropPtr m_Pet;
    std::vector<uint32_t> itemAttGroup;
    double upValue = 0, jieValue = 0;
    std::string bfh;
    std::optional<std::vector<uint32_t>> m_FloatPointAddID;
    std::function<void()> unloadCallback;

    // (pet, mode): the mode only when given.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WING_TIPS; }

    void SetBtnState();
    void GetItemData();
    void GetMainAttData();
    // The usage limit of the pet's prototype (hero level, week days or hours), or "".
    std::string LimitText() const;
    // The durability reply for a pet of prototype `petId`.
    void OnDurability(NetBuffer& reply, int32_t err, uint32_t petId);

    void OnClickEquip() { SendToSlot(PetEquipSlotType::Equip); }
    void OnClickHelp() { SendToSlot(PetEquipSlotType::Help); }
    void OnClickUnLoadEquip();
    void OnClickUpGrade() { OpenGrowth("PetUpGradeForm"); }
    void OnClickEvolution() { OpenGrowth("PetEvolutionForm"); }
    void OnClickSell() { OnClickClose(); }
    // Back to mode NONE; the tips close when they are the top window.
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    void SendToSlot(PetEquipSlotType slot);
    void OpenGrowth(const char* window);
    plaf::Task ResetPosition();
};
