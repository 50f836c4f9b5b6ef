// One item-gain box "BubblingBox" (kind 620): an icon with its quality frame and a line of the
// name and the count; it pops in scaled up and its panel then fades out, which ends the box.
#pragma once

#include <cstdint>
#include <string>

#include "data/ChequeType.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

class BubblingBox : public CodeShare::Form {
public:
    static constexpr float kFadeSeconds = 2.5f;  // after the pop-in

    plaf::Ref<plaf::Sprite> loadingSpr;
    plaf::Ref<plaf::Label> tipsLabel;
    plaf::Ref<plaf::GameObject> gbLabelExt;
    plaf::Ref<plaf::Label> lbltipsExt;
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Sprite> iconQulity;
    plaf::Ref<plaf::Panel> m_basePanel;

    void ShowBox(uint32_t itemid, ChequeType type, uint64_t value);
    void ShowBox(const std::string& tips, int pos);
    void SetTips(const std::string& tips);
    void onClose() { Close(); }

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_BUBBLINGBOX; }

protected:
    void OnFrame() override;

private:
    plaf::Panel& BasePanel();
    plaf::Task PopInThenFade();
};
