// The target frame of the in-world screen: the boss or player the local player chose, with
// its head, name, level, HP and MP bars and buffs. It follows the target's HP and MP while
// shown, fades out when the target dies or leaves range and back in when it returns, and
// opens the contact popup on a click on a player's head. The main window's template carries
// it; it is never opened by name. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"
#include "world/PlateAttrSubscription.h"

class CreatureController;
class LocatableController;
class SecondHeadData;

class SecondHeadForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    // Squared distance beyond which a shown target counts as out of range.
    static constexpr float kRangeSquared = 2000;

    static SecondHeadForm* Instance() { return mInstance.Get(); }
    bool IsShow() const { return m_bShowPanel; }

    plaf::Ref<SecondHeadData> mOther;  // player block
    plaf::Ref<SecondHeadData> mBoss;   // creature block
    plaf::Ref<CodeShare::UIItemGrid> playerDebuffGrid, bossDebuffGrid;
    plaf::Ref<CreatureController> m_Creature;
    CodeShare::UIItemDataList vecData;  // the buff rows, shared by both grids
    plaf::Ref<SecondHeadData> mSelect;
    plaf::Ref<LocatableController> m_locatableController;
    float m_showTime = 0.1f;
    bool isAutoOpen = true;  // refresh the frame once the target comes into range
    bool m_bShowPanel = false;

    // Shows the frame for a target; null hides it. Without `force` the shown target changes
    // nothing.
    void SetInteractiveGO(LocatableController* target, bool force);
    // Fades the selected block in or out; without `force` the current state changes nothing.
    void ShowPanel(bool show, bool force);
    LocatableController* GetLocatableController() const { return m_locatableController.Get(); }
    // Rebuilds the buff rows of the target's grid from its buffs that have a display style.
    void GetBuffData();
    void AttachMessage();
    void DeattachMessage();
    // A click on a player's head: the contact popup with that player.
    void OnClickHead();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;

protected:
    void Awake() override;
    void OnReset() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static plaf::Ref<SecondHeadForm> mInstance;

    void HideBlock(SecondHeadData* block);
    void ShowBlock(SecondHeadData* block);
    void WatchRange();

    PlateAttrSubscription mSubscription;
};
