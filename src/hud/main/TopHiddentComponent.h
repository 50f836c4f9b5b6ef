// Folds the row of top buttons of the main screen out of sight and back, turning its arrow.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"

// Holds the fold state and the references it moves. Creating a component makes it the shared
// instance, so the last one created is what instance() returns.
class TopHiddentComponent : public plaf::Component, public plaf::UiMessageReceiver {
public:
    static TopHiddentComponent* instance() { return mInstance.Get(); }
    static constexpr float kFoldSeconds = 0.2f;
    // Local x of the root when folded; unfolded it stands at 0.
    static constexpr float kFoldedRootX = 700;

    plaf::Ref<plaf::GameObject> gbHiddenArrow;
    plaf::Ref<plaf::GameObject> gbHiddenRoot;
    plaf::Ref<plaf::Button> arrowBtn;

    bool bIsHidden = false;
    // Active flags in child order of gbHiddenRoot, from the latest recording.
    std::vector<bool> btnStateList;
    // The same flags kept by the map's subType; the first recording for a sub type stays.
    std::map<uint32_t, std::vector<bool>> btnStateDic;

    bool IsHidden() const { return bIsHidden; }
    void OnClickChange();
    void SetState(bool hidden, bool force);
    void SetStateWithChange(bool hidden);
    void ResetShowBtn();
    void ChangeBtnState(bool state);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnCreated() override { mInstance = this; }

private:
    void Fold(bool fold);

    static plaf::Ref<TopHiddentComponent> mInstance;
};
