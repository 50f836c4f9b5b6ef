// The event hub "zov_WonderfulActivitieForm": its main view lists the group-3 activities with
// their state (coming, running, ended), waiting for the red-dot answers of the exchange and
// goal activities it asked, and opens the chosen activity's own child view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class OperatingData;
class UIItemTexture;
namespace CodeShare {
class UIItemGrid;
}

class zov_WonderfulActivitieForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kMainView = "zov_WonderfulActivitieMainView";

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WONDERFUL_ACTIVITY_FORM; }
    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};

class zov_WonderfulActivitieMainView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // Game seconds after its queries that the list is shown without the missing answers.
    static constexpr float kAnswerWait = 5.0f;

    plaf::Ref<CodeShare::UIItemGrid> nGrid;
    CodeShare::UIItemDataList itemList;
    std::shared_ptr<OperatingData> currData;
    int32_t nCount = 0;
    int32_t nRefreshCount = 0;

    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void GetActivityData();
    void RefreshActivityData();
    // The state rank of the list order: 0 running and hot, 1 running, 2 coming, 3 ended,
    // 4 not yet shown.
    static int32_t StateRank(const OperatingData& activity, int64_t now);
    static int32_t SortList(const OperatingData& a, const OperatingData& b);
    void OnSelectSlot(CodeShare::UIItemSlot* cell);
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    // Steps 2 and 3 of the list: the shown group-3 activities sorted, asking the red dots of
    // types 7 and 8 when `query`.
    void BuildList(bool query);
    void ShowList();

    CodeShare::UIItemDataList mBuilt;  // the last build, shown once its answers are counted
};

class zov_WonderfulActivitieMainItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<UIItemTexture> iconTex;
    plaf::Ref<plaf::Sprite> markIcon;
    plaf::Ref<plaf::Label> stateLbl;
    plaf::Ref<plaf::GameObject> redDot;
    plaf::Ref<plaf::Label> nameLbl;  // optional: the activity's name
    std::vector<std::string> strParams;

    void OnReset() override;
    void CheckState();
};
