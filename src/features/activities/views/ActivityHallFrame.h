// The activity hall: a tabbed full-screen window whose pages (the daily list, the butler and
// the retrieval pages) are child views of its template, with a title and the activity tips
// panel that the pages' cells open through the open hall. And the reward notice, which counts
// down and closes itself 5.4 s after it opens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"
#include "ui/TableForm.h"

namespace plaf {
class Label;
class Sprite;
class Texture;
}
namespace CodeShare {
class UIItemGrid;
}
class activity_prototype;
class wupa_ActivityTips;

class tazo_ActivityView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The hero's level from which the hall counts as the open one from its creation.
    static constexpr uint32_t kInstanceLevelValue = 10258;
    // The pages of the template, in tab order.
    static constexpr const char* kPages[] = {"wupa_ActivityView", "ActivityEventManagerView", "ActivityFindResView"};

    plaf::Ref<plaf::Label> title;
    plaf::Ref<wupa_ActivityTips> tips;

    // The open hall, or null.
    static tazo_ActivityView* Instance() { return mInstance.Get(); }
    // The open hall's tips panel for `activity`; nothing without an open hall.
    static void ShowTips(const activity_prototype* activity);

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    bool IsNeedSetLayer() override { return true; }
    void OnSelected(CodeShare::UIItemSlot* slot);
    std::string GetTitleByCurPage() const;
    void OnClickClose();
    // Fills the tips panel from the activity and shows it; nothing without an activity.
    void OpenTipsView(const activity_prototype* activity);
    void CloseTipsView();
    // A page tab: the page named like the sender.
    void OnClickOpenPage(const std::string& page);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    static plaf::Ref<tazo_ActivityView> mInstance;
    std::string mOpenPage = kPages[0];
};

class tazo_ActivityRewardNoticeView : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kCloseTimeText = 100291;
    static constexpr double kShowSeconds = 5.4;
    static constexpr float kRefreshSeconds = 0.5f;

    plaf::Ref<plaf::Label> lblAcitivityName;
    plaf::Ref<plaf::Sprite> mDescTexture;
    plaf::Ref<plaf::Label> lblCloseTime;
    plaf::Ref<CodeShare::UIItemGrid> gridRewardList;
    plaf::Ref<plaf::Sprite> sprRewardBg;
    uint32_t nMapId = 0;
    double nAutoCloseTimeStamp = 0;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ACTIVITY_REWARD_NOTICE_VIEW; }
    void OnOpen() override;
    void OnClose() override;
    void RefreshAutoCloseTime();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
