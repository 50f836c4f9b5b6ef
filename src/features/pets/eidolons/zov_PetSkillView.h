// The skill page of the eidolon hub (kind 238), with five sub-pages: gather the skills of an
// offspring into the empty pearl (464), wash a pearl (465), synthesize two pearls, normal or
// lucky (466), teach a pearl a book (467) and switch skills between the hero's eidolon and a
// pearl at the price of global value 10082 (468). Each sub-page shows a left and a right
// cell with their skill lists (the wash sub-page its own cell) and a selection list. Every
// enabling and every redraw reloads the offspring cells (456) and draws the sub-page anew.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class Item;
class PetItemSlotData;
class yurk_ConsumeItemSlot;
class zov_PetItemSlot;
namespace CodeShare {
class AnimationForm;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Toggle;
}

class zov_PetSkillView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class ViewType { Gather = 0, Wash = 1, Synthetic = 2, Learn = 3, Switch = 4 };
    // Where the left cell's skills come from.
    enum class SlotItemType { pearl = 0, actor = 1, enlivener = 2, enlivenerSelf = 3 };
    using SlotDataPtr = std::shared_ptr<PetItemSlotData>;

    std::vector<plaf::Ref<plaf::GameObject>> mAllView;
    std::vector<plaf::Ref<plaf::Toggle>> mAllMenu;
    plaf::Ref<plaf::GameObject> mBagGo, mCellGo, mSkillGo;
    plaf::Ref<CodeShare::UIItemGrid> mLSkillGrid, mRSkillGrid, mSelectGrid, mWashSkillGrid, mLearnBagGrid;
    plaf::Ref<plaf::Label> mLblSelectGrid, mLblTips, mLblGatherConsumeNum, mLblLuckVal, mLblLearnConsumeNum,
        mLblSwitchConsumeNum;
    plaf::Ref<zov_PetItemSlot> mLPetItem, mRPetItem, mWashPetItem;
    plaf::Ref<CodeShare::AnimationForm> mDescTips;
    plaf::Ref<yurk_ConsumeItemSlot> mWashConsumeItemSlot, mSyntheticConsumeItemSlot;

    SlotDataPtr mLItemSlotData, mRItemSlotData;
    int32_t mSelectGridIndex = -1;
    int32_t mSyntheticLItemSlot = -1;
    std::vector<std::shared_ptr<Item>> mPearlTempList;
    bool bWashHasAllSpells = false;
    CodeShare::UIItemDataList skillDataTemp;
    bool mIsSelectBook = false;
    ViewType mCurView = ViewType::Gather;

    void OnReset() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM; }

    void RefreshView();
    void SetOpenView(ViewType viewType);
    // The change handler of the sub-page toggles: acts for a toggle that is on.
    void OnSelectMenu(plaf::Toggle* changed);
    void SetCurView(const plaf::Toggle* tg);
    void ReLoadEnlivenerData();
    void ReLoadActorData();

    void SetGatherInfo();
    void SetWashInfo();
    int32_t SetSyntheticInfo();
    void SetLearnInfo();
    void SetSwitchInfo();
    void SetLSkillGrid(const SlotDataPtr& data, SlotItemType type);
    void SetRSkillGrid(const SlotDataPtr& data);
    void SetWashSkillGrid(const SlotDataPtr&) {}
    static void GetSkillList(CodeShare::UIItemDataList& dataList, int32_t slot);
    // Lists no pearl: which bag items count as pearls is not given.
    void GetPearl(bool isEmptyPearl, bool isGenCastable);
    int32_t SetPearlGrid(int32_t selectIdx, bool isGenCastable);
    void SetLearnSelectGrid();
    void SetNoHasSkill(CodeShare::UIItemDataList& datas, const std::vector<uint32_t>& skillIds);

    void OnSelectSlot(CodeShare::UIItemSlot* slot);
    void OnSelectLearnSlot(CodeShare::UIItemSlot* slot);
    void OnSelectBead(bool on);
    void OnSelectBook(bool on);

    void OnClickTipBtn();
    void OnClickRemoveLItem();
    void OnClickRemoveRItem();
    void OnClickRemoveWashItem();
    void OnClickGather();
    void OnClickWash();
    void OnClickSynthetic();
    void OnClickLuckSynthetic();
    void OnClickLearn();
    void OnClickSwitch();
    void SendSynthetic(bool isLuck);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    // Redraws at once; the page does not subscribe to the event bus.
    void OnEnabled() override;

private:
    void BlinkSides();
    void AfterSynthetic();
    // Binds `list` padded with empty entries to at least ten skill places.
    static void BindSkills(CodeShare::UIItemGrid& grid, CodeShare::UIItemDataList& list);
    // The pearls found by GetPearl as list records carrying their bag slots.
    void AppendPearls(CodeShare::UIItemDataList& list) const;
};
