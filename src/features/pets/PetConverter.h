// The pet converter "PetConverter" (kind 0), opened with the converter item: the pets not in a
// slot and one record per unit of each evolution stone in the bag, picked by toggles into one
// conversion; the converter's charge now and after the pick against its cap (global value
// 112). The confirm button sends the whole pick in one request.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/pets/PetItemDataSlot.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

class Item;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class Label;
class ProgressBar;
class Toggle;
}

// One pick: a pet (m_itemID 0), or one unit of a stone item (m_petProp null).
class PetConverterItemData : public CodeShare::UIItemData {
public:
    explicit PetConverterItemData(PetPropPtr pet) : m_petProp(std::move(pet)) {}
    explicit PetConverterItemData(uint32_t itemID) : m_itemID(itemID) {}

    bool m_isItem() const { return m_itemID != 0; }
    // The charge it gives: the stone's chargingValue, or the pet's PetUpgrade row's (0 without).
    uint32_t GetConverEXP() const;

    PetPropPtr m_petProp;
    uint32_t m_itemID = 0;
};

class PetConverterSlot : public PetItemDataSlot {
public:
    plaf::Ref<plaf::Toggle> m_toggle;

    void OnReset() override;
    bool SetPetData() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class PetConverter : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    // The largest count of pets and of item types one request carries (signed bytes).
    static constexpr size_t kMaxPerRequest = 127;

    plaf::Ref<CodeShare::UIItemGrid> m_petGrid;
    plaf::Ref<plaf::ProgressBar> m_expProgress, m_nextProgress;
    plaf::Ref<plaf::Label> m_expInfo;
    std::shared_ptr<Item> m_curConverter;
    std::vector<std::shared_ptr<PetConverterItemData>> m_selectList;
    uint32_t m_selectExp = 0;
    uint32_t m_maxExp = 0;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void ResetPetGrid();
    void ResetSelectData();
    void ResetEXPInfo();
    void OnValueChanged(PetConverterSlot* cell, plaf::Toggle* toggle);
    bool TryAddToSelectList(const std::shared_ptr<PetConverterItemData>& record);
    bool RemoveFromSelectList(const std::shared_ptr<PetConverterItemData>& record);
    void OnClickConfirm();
    // Closes the converter when it is the top window.
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    uint32_t CurrentExp() const;
    CodeShare::UIItemDataList mRecords;
};
