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

#include "features/growth/synthesis/SynthetizeFormBase.h"
#include "features/growth/synthesis/WingSynthetizeLimitSlot.h"
#include "platform/ui/Button.h"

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

class WingSynthetizeForm : public SynthetizeFormBase {
public:
    // Client texts of the window.
    static constexpr uint32_t kCantPutItemText = 17000, kPage1Text = 17022, kPage2Text = 17023;

    // The template's own widgets.
    plaf::Ref<plaf::Label> m_limitLbl, leftLab, titleLab;
    plaf::Ref<plaf::ScrollView> m_limitScroll;

    int32_t m_pageType = 1;
    std::vector<const WingSynthesis*> m_canSynthetizeList;
    int32_t m_targetIdx = -1;
    std::vector<WingSynthetizeLimitSlot> m_synthetizePutSlots;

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
    void PutItem(const std::shared_ptr<Item>& item, uint32_t count) override;
    void OutItem(const std::shared_ptr<Item>& item, uint32_t count) override;
    void OpenCountInput(const std::shared_ptr<Item>& item, uint32_t maxCount, CountInputType type);
    void OnClickSynthetize() override;

protected:
    void Awake() override;
    // A put goes up to what the places still need (at most the cell's count); a take-out up to
    // the cell's count.
    void OpenCountInputFor(const std::shared_ptr<Item>& item, uint32_t shown, CountInputType type) override;

private:
    // The four parts a put or a take-out redraws.
    void RedrawPutParts();

    // The recipe needs more places than there are: the button stays disabled.
    bool mTooManyPlaces = false;
};
