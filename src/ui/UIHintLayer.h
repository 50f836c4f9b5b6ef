// The hint stack (layer 1) with the power-conservation hint.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UILayerStack.h"

namespace CodeShare {

class UIHintLayer : public UILayerStack {
public:
    static UIHintLayer* Instance();
    ~UIHintLayer() override;

    void ShowConservationElectricity();
    void EndConservationElectricity();
    Form* ConservationHintTip() const { return mConservationHintTip.Get(); }

protected:
    void OnCreated() override;

private:
    plaf::Ref<Form> mConservationHintTip;
};

} // namespace CodeShare
