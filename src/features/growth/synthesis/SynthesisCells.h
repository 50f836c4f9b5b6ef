// The cells of the synthesis windows: WingSynthetizeSlot draws a put record (icon, or the
// 3D model of an equipment item, quality frame, count, optional name) and turns its model
// while selected; OrvelSynthetizeSlot is the same cell without a name label; wingNeedSlot is
// a small cell that shows an item type's icon and quality frame.
#pragma once

#include <memory>

#include "features/growth/synthesis/WingSynthetizeLimitSlot.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class WingSynthetizeSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_icon, m_quality;
    plaf::Ref<plaf::Label> m_countLbl, m_nameLbl;
    plaf::Ref<Icon3DModel> m_model;

    void OnSelected() override;
    void UnSelected() override;

protected:
    void OnReset() override;

private:
    bool mModelShown = false;
};

// The Orvel window's record: the same two fields as the wing synthesis record.
class OrvelSynthetizeItemData : public WingSynthetizeData {
public:
    using WingSynthetizeData::WingSynthetizeData;
};

class OrvelSynthetizeSlot : public WingSynthetizeSlot {};

class wingNeedSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::GameObject> itemShow;
    plaf::Ref<plaf::Sprite> m_icon, m_quality;
    std::shared_ptr<Item> item;

protected:
    void OnReset() override;
};
