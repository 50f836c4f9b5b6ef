// One cell of a data-bound list: draws the record bound to it (subclasses override
// OnReset), shows its selection and its red dot.
#pragma once

#include <string_view>

#include "app/DirtyNode.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/AwakeOnEnable.h"
#include "ui/UIItemData.h"

namespace CodeShare {

class UIItemSlot : public AwakeOnEnable<DirtyNode>, public plaf::UiMessageReceiver {
public:
    enum class ScaleSelectSpriteStyle { None = 0, once = 1, PingPong = 2, Loop = 3 };

    plaf::Ref<plaf::GameObject> bk;
    plaf::Ref<plaf::Widget> mSelectSprite;
    plaf::Ref<plaf::GameObject> m_SelectOnObj;
    plaf::Ref<plaf::GameObject> m_SelectOffObj;
    bool instantTween = false;
    plaf::Ref<plaf::GameObject> m_RedDotBaseObj;
    ScaleSelectSpriteStyle SelectSpriteScaleStyle = ScaleSelectSpriteStyle::None;
    plaf::Ref<plaf::TweenScale> m_tweenScale;
    int nIndex = -1;
    UIItemDataPtr nItemData;
    bool m_isSelected = false;

    // --- the virtual slots, in order (after Dirty, OnReset and the per-frame step) ---
    void OnReset() override;
    virtual bool IsShowRedDot() { return false; }
    virtual void SetItemData(const UIItemDataPtr& data) { nItemData = data; }
    virtual void RefreshRedDot();
    virtual void UnSelected();
    virtual void OnSelected();
    virtual bool CanSelect() { return true; }
    virtual void OnClickItem();

    bool IsSelected() const { return m_isSelected; }
    void IsSelected(bool value);
    void ResetItem() { IsSelected(false); }
    // For a cell no list holds: it takes the first place itself and shows. A redraw without a
    // place hides a cell (a list's spare one), so a lone cell whose first frame came before its
    // owner placed it is hidden until shown again here.
    void ShowAsLoneCell();
    template <class T> std::shared_ptr<T> GetItemData() const { return std::dynamic_pointer_cast<T>(nItemData); }

    // A click bound in the template ("OnClickItem").
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // The creation hook: runs at the first enable, once the template's fields are set.
    void Awake() override;

private:
    void ShowHighlight(bool show);
};

} // namespace CodeShare
