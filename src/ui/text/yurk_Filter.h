// A drop-down chooser: a title label showing the current choice and a pull-down list (a
// data-bound grid) of the other choices; a choice closes the pull-down.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {

class yurk_Filter : public plaf::Component, public plaf::UiMessageReceiver {
public:
    class FilterItemData : public UIItemData {
    public:
        FilterItemData() = default;
        explicit FilterItemData(std::string text) : m_text(std::move(text)) {}
        std::string m_text;
    };

    int m_defaultIndex = 0;
    UIItemDataList m_dataList;
    std::function<void(UIItemSlot* selected, UIItemSlot* oldSelected)> _OnSelectChange;
    plaf::Ref<plaf::Label> m_show;
    plaf::Ref<UIItemGrid> m_grid;
    plaf::Ref<plaf::ScrollView> m_scrollView;
    plaf::Ref<plaf::GameObject> m_pullDown;
    plaf::Ref<plaf::Sprite> m_pullDownBG;
    bool m_hideCurrent = true;
    int m_extraHeight = 8;
    int MaxHeight = 500;
    std::shared_ptr<FilterItemData> m_currentData;

    void DefaultIndex(int index) { m_defaultIndex = index; }
    const UIItemDataList& DataProvider() const { return m_dataList; }
    // Takes the choices; the one at the default index becomes current.
    void DataProvider(const UIItemDataList& list);
    void OnClickTitle();
    void OpenFilter();
    void CloseFilter();
    void OnSelectFilterItem(UIItemSlot* selected, UIItemSlot* oldSelected);

    // The title's click bound in the template ("OnClickTitle").
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnFirstFrame() override;

private:
    bool IsOpen() const { return m_pullDown && m_pullDown->ActiveSelf(); }
    UIItemDataList mShownList;  // what the pull-down lists
};

class yurk_FilterItemSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_name;
    void OnReset() override;
};

} // namespace CodeShare
