// The generic item cell: one item, currency amount or requirement of a list or of a window,
// with its picture, quality frame, name and the count labels its template carries (the
// required count, a plain count, have against need, a demand and a have count). It tells its
// window when a requirement it shows is met (874) or short (869), recounts when items come,
// go or change, flashes its effect on an enhancement flicker (899), and can be emptied by its
// delete button (826).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
class MPEventArgs;
namespace CodeShare {
class UIGameItemData;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class qir_GameItemSlot : public CodeShare::UIItemSlot {
public:
    ~qir_GameItemSlot() override;

    // Template widgets; any may be missing, and a step that needs a missing one is skipped.
    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::Sprite> mQuality;  // also the reference width of `size`
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::Label> numLbl;            // the required count
    plaf::Ref<plaf::Label> defaultNumLbl;     // a plain count
    plaf::Ref<plaf::Label> comparisonNumLbl;  // have / need
    plaf::Ref<plaf::Label> m_itemDemandNumLbl;
    plaf::Ref<plaf::Label> m_itemHaveCount;
    plaf::Ref<plaf::Sprite> mAdd;  // a short requirement
    plaf::Ref<plaf::Sprite> mask;
    plaf::Ref<plaf::Sprite> mLock;
    plaf::Ref<plaf::Sprite> mAddEquip;  // an empty cell
    plaf::Ref<plaf::Sprite> mDeleteItem;
    plaf::Ref<plaf::GameObject> itemShow;
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::GameObject> sfxGo;
    plaf::Ref<plaf::Sprite> size;

    std::shared_ptr<CodeShare::UIGameItemData> uiGameData;
    std::shared_ptr<Item> mItem;

    // Makes the record current and redraws at once.
    void SetItem(std::shared_ptr<CodeShare::UIGameItemData> _item);
    // A record of the item alone, made current and drawn at once; null only hides `itemShow`.
    void SetItem(const std::shared_ptr<Item>& item);
    bool IsMicon() const { return mItem != nullptr; }

    void OnReset() override;
    void OnClickShowTips();
    void OnClickOpenTips();
    void OnClickDeleteItem();
    void OnMPEventHandler(const MPEventArgs& args);
    void stopSfx();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The steps of the redraw.
    void initData();
    void SetIcon();
    void SetQuality();
    void SetNumLbl();
    void SetDefaultNumLbl();
    void SetNameLbl();
    void SetComparisonNumLbl();
    void SetItemDemandNumLbl();
    void SetItemHaveCount();

protected:
    // Finds the demand and have-count labels by name, then subscribes to the event bus.
    void Awake() override;

private:
    bool IsCheque() const;
    bool AddShown() const;
    // Marks the requirement met or short (only with `mAdd`), then sets the icon's alpha.
    void NeedTest(uint64_t have, uint64_t need);
    // The need of an item record: have = the bag's count of the item type, need = the stack.
    bool ItemNeed(uint64_t& have, uint64_t& need) const;
    // The required and plain counts' common part: the reward, currency or item count written
    // into `label` with the need test; false when the step stops before its end.
    bool CountStep(const plaf::Ref<plaf::Label>& label);
    bool mSubscribed = false;
};
