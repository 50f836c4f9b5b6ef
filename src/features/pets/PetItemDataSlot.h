// The cell of one item pet, used by every pet window: the icon of the pet's item, its quality
// frame, the mark of a pet in one of the two slots, the level ("Lv." and the level, or "Max"
// for an evolved pet without a further level) and a remove mark. Each widget may be absent.
// A tap opens the pet's tips in the mode the template binds.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/pets/PetProp.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Item;
namespace plaf {
class Label;
class Sprite;
}

// The mode in which the pet tips open.
enum class PET_TIPS_TYPE : int32_t { NONE = 0, EQUIP = 1, HLEP = 2, NOBTN = 3 };

class PetItemDataSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> mIcon, mQuality, mIsEquip, mDeleteItem;
    plaf::Ref<plaf::Label> petLv;

    PetPropPtr m_Pet;
    std::shared_ptr<Item> m_Item;  // display only: the pet's item type, count 0, owner 0

    void OnReset() override;
    // Takes the pet (and the display item) from the cell's record; false without a pet.
    virtual bool SetPetData();

    // Sets the record and redraws at once.
    void SetPet(const PetPropPtr& pet);
    void ShowTipsNorm() { ShowTips(PET_TIPS_TYPE::NONE); }
    void ShowTipsEuip() { ShowTips(PET_TIPS_TYPE::EQUIP); }
    void ShowTipsHelp() { ShowTips(PET_TIPS_TYPE::HLEP); }
    void ShowTipsNoBtn() { ShowTips(PET_TIPS_TYPE::NOBTN); }
    // Clears the record, redraws, and raises DELETE_SELECT_ITEM.
    void OnClickDeleteItem();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The "Lv." / "Max" text of a pet.
    static std::string LevelText(const PetProp& pet);
    // Whether the pet has a further level (its PetUpgrade row exists with upgradeNum not 0).
    static bool CanLevelUp(const PetProp& pet);

protected:
    // The display item of that type; null when the type has no prototype.
    void MakeItem(uint32_t itemTypeID);

private:
    void ShowTips(PET_TIPS_TYPE mode);
    void ShowParts(bool show);
};
