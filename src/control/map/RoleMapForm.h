// The full map of one map: the picture in a scroll view with the markers and overlays of
// MapForm (the route with its end marker), the player and party markers, three marker
// filters, the list of the map's NPCs and objects whose entries start an auto-way, a walk to
// any tapped point of the picture, the phantom temple's players (map type 6) asked for once a
// second, the settings panel and the way to the world map.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "control/map/MapForm.h"
#include "platform/ui/Button.h"
#include "ui/UIItemData.h"

struct PhantomTempleMemberDetailReply;

namespace plaf {
class ScrollView;
}

// One player of the phantom temple, as the last query's reply gave it.
struct RoleMapPlayerData {
    ObjGUID objGUID;
    std::string playerName;
    plaf::Vector2 playerPos{};  // world x and z
    int32_t playerTeamSide = 0;  // 0 red, 1 blue
    uint32_t playerMark = 0;     // 1 for the marked player
};

class RoleMapForm : public MapForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kPhantomTempleMapType = 6;
    static constexpr int kMinPictureHeight = 740;  // pictures up to 739 high are scaled to it
    static constexpr plaf::Vector3 kFlagOffset{5, 15, 0};

    RoleMapForm() : MapForm(Style{true, true, true}) {}

    plaf::Ref<plaf::ScrollView> scrollView;
    plaf::Ref<plaf::GameObject> btnsObj;  // the settings panel
    // The filter buttons' on- and off-looks: 0 NPCs, 1 monsters, 2 elite monsters.
    std::vector<plaf::Ref<plaf::GameObject>> selectObjs, lables;
    bool showNpc = true, showMonster = false, showEliteMonster = false;
    plaf::Ref<plaf::GameObject> specialObj;  // the phantom-temple player markers
    plaf::Ref<plaf::GameObject> phantomTemplePanel;
    float nextTime = 0;  // game time of the next phantom-temple query
    std::map<ObjGUID, RoleMapPlayerData> phantomTemplePlayerDic;
    plaf::Ref<CodeShare::UIItemGrid> npcGrid;
    CodeShare::UIItemDataList dataList;
    std::map<const SObjPrototype*, uint32_t> sObjPos;  // spawn id by object prototype (the last spawn)

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ROLE_MAP; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnReset() override;
    void LoadMapTexture() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void CheckMapSetting();
    void SetCurrMapInfo();
    void SetNPCDataInMap();
    void OnClickNPC(CodeShare::UIItemSlot* slot);
    void RefreshPlayerPos();
    void RefreshCurrMapSpecialObj();
    void OnPhantomTempleReply(const PhantomTempleMemberDetailReply& reply);
    void RefreshPhantompTemplePlayer();
    void CleanMapPoint();

    void OnClickAutoFindWay();
    void OnClickCheckNpc();
    void OnClickCheckMonster();
    void OnClickCheckEliteMonster();
    void OnClickOpenWorldMap();
    void OnClickShowSetting();
    void OnClickCloseSetting();
    void OnClickClose();

protected:
    void Awake() override;
    void OnFrame() override;
    void OnMapTextureLoaded(plaf::UITextureData& tex) override;
    void FillNpcList() override;
    plaf::GameObject* MemberMarkerParent() const override;

private:
    // Flips filter `index` and shows its looks and its marker container to match.
    void ToggleFilter(size_t index, bool& flag, const plaf::Ref<plaf::GameObject>& container);
    void ShowFilterLook(size_t index, bool on);
    // The marker of one phantom-temple player, found by name or made; null stops the refresh.
    plaf::GameObject* PhantomTempleMarker(ObjGUID guid, bool& failed);
    void MarkPhantomTempleLeader(plaf::GameObject& marker, const MapPoint& point, const RoleMapPlayerData& player);
    // Closes through the safe close (the world-map button and the close button).
    void CloseAndClean();
    void CentreCollider();

    bool mColliderPending = false;
};
