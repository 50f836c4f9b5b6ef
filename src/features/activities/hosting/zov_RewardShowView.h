// The items an operating event of group 3 gave: opened with the event's key after a buy or
// claim answer, it shows the reward entry that the request named (GameState's reward index:
// the entry in its low 16 bits, the choice among the entry's items in its high 16 bits).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class FItemInfo;
class OperatingData;

namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class ComponentFactory;
}

class zov_RewardShowView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> nGrid;
    uint64_t actUniqueKey = 0;
    std::shared_ptr<OperatingData> _data;
    uint32_t selectIndex = 0;
    uint32_t rewardIndex = 0;
    CodeShare::UIItemDataList itemList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_REWARD_SHOW_VIEW; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void GetRewardData();
    // All the items with `isAll`, else only item `selectIndex`; records without a prototype
    // are left out.
    void GetItemData(std::span<const FItemInfo> rewardItems, bool isAll);
    void OnClickClose() { SafeClose(); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);
};
