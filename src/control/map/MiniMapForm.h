// The small map on the main screen: the picture of the current map sliding under the fixed
// player marker so that the hero stays at its centre, the hero's heading and position, the
// markers and overlays of MapForm, the maze grid on maze maps, collapse and expand, and the
// maps on which it stays collapsed.
#pragma once

#include <cstdint>
#include <string_view>

#include "control/map/MapForm.h"
#include "platform/ui/Button.h"

class MiniMapForm : public MapForm, public plaf::UiMessageReceiver {
public:
    // The member markers' place relative to the hero's point, and the main screen's map
    // buttons' place while the mini map is locked.
    static constexpr plaf::Vector3 kMemberOffset{-76, -58, 0};
    static constexpr plaf::Vector3 kLockedMapButtons{0, 270, 0};

    MiniMapForm() : MapForm(Style{}) {}

    plaf::Ref<plaf::Label> playerPosLbl;
    plaf::Ref<plaf::GameObject> MiniMap;  // the map body (member markers go inside it)
    plaf::Ref<plaf::GameObject> MapBg;
    plaf::Ref<plaf::GameObject> OpenBtn, CloseBtn;
    plaf::Vector2 texPos{};          // the hero's map position after the picture's rotation
    plaf::Vector3 heroLocPos{};      // the hero's map position before it
    plaf::Vector3 heroEulerAngles{};  // the hero model's local Euler angles

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_MINI_MAP; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnReset() override;
    void LoadMapTexture() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void RefreshPlayerPos();
    void RefreshPlayerPosInGrid();
    void CleanPoint();
    void JudgeBoxPoint();
    void SetNeedCloseMiniMap();
    void GetTeleportPoint() {}

    void OnClickOpenMap();
    void OnClickOpenMiniMap();
    void OnClickCloseMiniMap();

protected:
    void Awake() override;
    void OnFrame() override;
    plaf::GameObject* MemberMarkerParent() const override { return MiniMap.Get(); }

private:
    void ShowExpanded(bool expanded);
    void EnableButtons(bool enabled);
    void OnChestList(const MPEventArgs& args);
};
