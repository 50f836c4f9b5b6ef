// The timed combat hint (kind 513): a text on a background, shown for a number of milliseconds
// and then hidden. The window stays open between hints; each ShowGuide restarts the count.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

class wupa_CombatGuideView : public CodeShare::Form {
public:
    // The window, or null (a destroyed window reads as absent).
    static wupa_CombatGuideView* Instance();

    plaf::Ref<plaf::GameObject> m_go;
    plaf::Ref<plaf::Label> m_msg;
    plaf::Ref<plaf::Sprite> m_bg;
    int32_t m_duration = 0;  // milliseconds left

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_COMBAT_GUIDE; }
    void OnOpen() override;
    void ShowGuide(uint32_t strid, int32_t duration);

protected:
    void Awake() override;
    void OnFrame() override;
};
