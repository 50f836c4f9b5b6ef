// The wing synthesis window "WingSynthetizeForm": the recipes of its page (1 or 2, the
// second '|' field of the opening argument) for the hero's career, the selected recipe's nine
// requirement places, the bag items and materials still usable, the put list in fill order,
// the requirement lines, the probability and its cost, the count entry opened from the item
// tips, and the synthesis request (734 in its long layout) with its outcome prompt. Every
// full redraw rebuilds the places and so empties what was put in.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/growth/synthesis/SynthesisShared.h"
#include "features/growth/synthesis/WingSynthetizeLimitSlot.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/text/SpriteLabelPair.h"

class Item;
class WingSynthesis;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class Button;
class GameObject;
class Label;
class ScrollView;
class Sprite;
}

class WingSynthetizeForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    enum class CountInputType : uint32_t { Put = 0, Out = 1 };
    // Client texts of the window.
    static constexpr uint32_t kCantPutItemText = 17000, kPage1Text = 17022, kPage2Text = 17023;

    // The template's widgets.
    plaf::Ref<CodeShare::UIItemGrid> m_targetGrid, m_bagGrid, m_putGrid;
    plaf::Ref<plaf::Label> m_limitLbl, m_probabilityLbl, leftLab, titleLab;
    plaf::Ref<plaf::ScrollView> m_limitScroll;
    plaf::Ref<plaf::Button> m_synthetizeBtn;
    plaf::Ref<plaf::Sprite> m_costIcon;
    plaf::Ref<plaf::Label> m_costLbl;
    plaf::Ref<plaf::GameObject> m_countPanel;
    plaf::Ref<plaf::Label> m_countNameLbl;
    plaf::Ref<CodeShare::UIItemCountInput> m_countInput;

    int32_t m_itemCountOnePage = SynthesisShared::kItemCountOnePage;
    int32_t m_pageType = 1;
    std::vector<const WingSynthesis*> m_canSynthetizeList;
    int32_t m_targetIdx = -1;
    uint32_t m_maxPutItemCount = 9;
    std::vector<WingSynthetizeLimitSlot> m_synthetizePutSlots;
    std::shared_ptr<Item> m_selectItem;
    CountInputType m_curInputType = CountInputType::Put;
    CodeShare::SpriteLabelPair m_costPair;
    CodeShare::UIItemDataList m_targetList, m_bagList, m_putList;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    // The full redraw: the places rebuilt (emptied), then the requirement text, the bag list,
    // the put list, the probability and the cost.
    void OnReset() override;

    // The selected recipe; null when the page lists none.
    const WingSynthesis* CurTarget() const;
    void InitCfg();
    void ResetGetItemGrid();
    void OnSelectGetItemGrid(CodeShare::UIItemSlot* slot);
    void ResetLimitBase();
    void ResetLimitStatus();
    void ResetRightItemGrid();
    void ResetPutItemGrid();
    float ReCalSuccessProbability();
    void ResetCost(float probablity);
    void ResetProbability(float probablity);
    uint32_t GetPutItemCount(const std::shared_ptr<Item>& item) const;
    uint32_t GetCanPutItemCount(const std::shared_ptr<Item>& item) const;
    bool AddPutItemData(const std::shared_ptr<Item>& item, uint32_t count);
    bool RemovePutItemData(const std::shared_ptr<Item>& item, uint32_t count);
    void PutItem(const std::shared_ptr<Item>& item, uint32_t count);
    void OutItem(const std::shared_ptr<Item>& item, uint32_t count);
    void OpenCountInput(const std::shared_ptr<Item>& item, uint32_t maxCount, CountInputType type);
    void CloseCountInput();
    void OnClickPutItem(CodeShare::UIItemSlot* slot);
    void OnClickOutItem(CodeShare::UIItemSlot* slot);
    void OnClickConfirmInput();
    void OnClickCancelInput();
    void OnClickSynthetize();
    void OnClickRefreshBag();
    void OnClickOpenExpandBag();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    // The four parts a put or a take-out redraws.
    void RedrawPutParts();
    SynthesisShared::CountEntry Entry() const { return {m_countPanel, m_countNameLbl, m_countInput}; }

    // The recipe needs more places than there are: the button stays disabled.
    bool mTooManyPlaces = false;
};
