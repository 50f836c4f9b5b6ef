// The small tip window with the name and description of one buff; shown and hidden through
// its object, and hidden on BUFF_HIDE (838).
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"

namespace plaf {
class Label;
}
class BuffDataInfo;

// The buff's name and its description, unformatted, by the effect's id; a missing label is skipped.
void SetBuffNameAndDesc(const BuffDataInfo& buff, const plaf::Ref<plaf::Label>& name, const plaf::Ref<plaf::Label>& desc);

class HeroBuffTips : public CodeShare::TableForm {
public:
    plaf::Ref<plaf::Label> buffName;
    plaf::Ref<plaf::Label> des;

    void SetBuffData(const BuffDataInfo& data);
    void OnClickClose();
    void OnMPEventHandler(const MPEventArgs& args) override;
};
