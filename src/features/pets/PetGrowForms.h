// The pet level-up window "PetUpGradeForm" (kind 1053) and the pet evolution window
// "PetEvolutionForm" (kind 1052), on one template layout; both hide the window below. Each
// shows the target pet, the pets that can be chosen (padded to global value 72's value and
// paged sideways by drag), the cost chosen automatically, and the hero's gold and bound gold.
// The first tap on a listed pet makes it the target; with a target shown a tap opens that
// pet's view-only tips. The request goes out with the button; a successful reply asks for the
// list again, and the next list redraws.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "features/pets/PetItemDataSlot.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class NetBuffer;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
}

class PetGrowForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<PetItemDataSlot> m_PetSlot;
    plaf::Ref<CodeShare::UIItemGrid> m_BagItemGrid, m_CostItemGrid;
    plaf::Ref<plaf::Label> m_Gold, m_BindGold, m_HelpText;
    plaf::Ref<plaf::GameObject> m_NeedView;
    CodeShare::UIItemDataList m_BagItemDataList, m_CostItemDataList;
    PetPropPtr m_CurSelectPet;
    int32_t currentPageIndex = 0;
    int32_t maxPage = 1;  // from the template

    void OnReset() override;
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsNeedSetLayer() override { return true; }

    // Sends the list request; a list reply rebuilds the lists.
    void RequestPets();
    // The list (padded), the money and the cost.
    void GetItemData();
    void OnSelectBagItem(CodeShare::UIItemSlot* cell);
    void onDragFinished();
    virtual void OnClickHelpBtn();
    // Closes the window when it is the top of its kind, then raises EVENT_REFRESH_PET_DATA.
    void OnClickClose();
    void OnClickOpenExpandBag();
    void OnClickZhengliBag();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    // The window's own list records and cost records.
    virtual void BuildList() = 0;
    virtual void GetCostItemData() = 0;
    // The window's action button.
    virtual void OnClickAction() = 0;
    // What the level-up window adds after a redraw, a removal and a pick.
    virtual void AfterReset() {}
    virtual void AfterRemoved() {}
    virtual void AfterPicked() {}
    // The padded list bound to the grid.
    void BindList();
    // The cost records bound to the cost grid, scrolled back to the start.
    void BindCost();
    // The reply step of the action: a result 0 asks for the list again.
    std::function<void(NetBuffer& reply, int32_t err, bool eof)> AskAgainOnSuccess();
};

class PetUpGradeForm : public PetGrowForm {
public:
    plaf::Ref<plaf::GameObject> show;
    plaf::Ref<plaf::Label> des;
    CodeShare::UIItemDataList m_NeedItemDataList;
    std::vector<uint32_t> m_SendCostPetGuid;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FOMR_TYPE_PET_UPGRADE; }
    void OnClickHelpBtn() override;
    void OnClickUpGrade();

protected:
    void BuildList() override;
    void GetCostItemData() override;
    void OnClickAction() override { OnClickUpGrade(); }
    void AfterReset() override;
    void AfterRemoved() override;
    void AfterPicked() override;

private:
    // The detail view shown and the message line hidden, or the other way round.
    void ShowDetail(bool detail);
};

class PetEvolutionForm : public PetGrowForm {
public:
    plaf::Ref<plaf::Label> m_Detail, m_NeedMoney, m_SucRate;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FOMR_TYPE_PET_EVOLUTION; }
    void OnClickEvolution();

protected:
    void BuildList() override;
    void GetCostItemData() override;
    void OnClickAction() override { OnClickEvolution(); }
};
