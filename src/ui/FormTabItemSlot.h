// The cells of a tabbed window's tab bar: the base cell draws its tab's icon and red dot
// (the red-dot node whose id is the tab id); the two template kinds add the title, lock
// and red-dot objects. wupa_TabItemSlot is a plain typed tab whose text a hook gives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/TabFormItemData.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {

class FormTabBaseItemSlot : public UIItemSlot {
public:
    std::shared_ptr<TabFormItemData> data;
    uint32_t nFormId = 0;  // the tab id shown

    void OnReset() override;
    void OnClickItem() override { UIItemSlot::OnClickItem(); }
    // --- added slots, in order ---
    virtual void ResetRedDot();
    virtual void SetTitle(const std::string& title) { (void)title; }
    virtual void SetIcon(const std::string& iconName) { (void)iconName; }
    virtual void SetLock(bool bLock) { (void)bLock; }
    virtual void SetRedDot(bool value) { (void)value; }
};

class FormTabItemSlot : public FormTabBaseItemSlot {
public:
    plaf::Ref<plaf::Sprite> sprIcon;
    plaf::Ref<plaf::Label> lblTitle;
    plaf::Ref<plaf::Label> lblTitleS;
    plaf::Ref<plaf::GameObject> gbLock;
    plaf::Ref<plaf::GameObject> gbRedDot;

    void SetIcon(const std::string& iconName) override;
    void SetTitle(const std::string& title) override;
    void SetRedDot(bool value) override;
};

class FormTabSimpleItemSlot : public FormTabBaseItemSlot {
public:
    plaf::Ref<plaf::Label> lblTitle;
    plaf::Ref<plaf::Label> lblTitleS;
    plaf::Ref<plaf::GameObject> gbLock;
    plaf::Ref<plaf::GameObject> gbRedDot;

    void SetTitle(const std::string& title) override;
    void SetLock(bool bLock) override;
    void SetRedDot(bool value) override;
};

class wupa_TabItemSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_label;
    plaf::Ref<plaf::Label> m_labelOff;
    std::shared_ptr<wupa_TabItemData> mItemData;

    void OnReset() override;
    // The text of a tab type; none in the base system (feature code or a patch fills it).
    std::optional<std::string> GetStringByType(uint32_t nId);
};

} // namespace CodeShare
