// A model by resource id in a window that plays the idle pair "idle2" then "idle" (for
// windows and patches; no built-in window uses it). A new request destroys the previous
// holder at once, also while its load is pending, so a late model never shows in a
// superseded holder.
#pragma once

#include "ui/widgets/UIModelView.h"

class UIAngel3DModl : public UIModelView {
public:
    void ResetModel(uint32_t modelId, float height);

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnLoadComplete(plaf::GameObject* model) override;
};
