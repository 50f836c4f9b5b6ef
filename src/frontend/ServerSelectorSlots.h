// The cells of the server page: a server (or a character's server) and a page tab.
#pragma once

#include "platform/Colliders.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemSlot.h"

// One ServerItem: its name, status bar, corner and label sprites, and, for an entry that
// carries a character, the character's name, level and head icon.
class UIServerItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_lblName;
    plaf::Ref<plaf::ProgressBar> m_statusBar;
    plaf::Ref<plaf::Sprite> m_spConf;
    plaf::Ref<plaf::Sprite> m_spLblStatus;
    plaf::Ref<plaf::Label> m_lblCharName;
    plaf::Ref<plaf::Label> m_lblLevel;
    plaf::Ref<plaf::Sprite> m_spHeadIcon;

    void OnReset() override;

protected:
    void Awake() override;

private:
    plaf::BoxCollider* mCollider = nullptr;
};

// One page tab: its caption and its toggle.
class ServerRangeItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_lblRange;
    plaf::Ref<plaf::Toggle> m_toggle;

    void OnReset() override;
};
