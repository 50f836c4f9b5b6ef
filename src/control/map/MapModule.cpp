#include "control/map/MapModule.h"

#include "control/map/MapPoints.h"
#include "control/map/MiniMapForm.h"
#include "platform/ComponentFactory.h"
#include "resources/web/UIItemTexture.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace MapModule {

namespace {

// The fields both map windows carry.
template <class T> void MapFormFields(plaf::ComponentFactory::Builder<T>& b) {
    CodeShare::TableFormFields(b);
    b.Field("mapNameLbl", &MapForm::mapNameLbl)
        .Field("mapTexture", &MapForm::mapTexture)
        .Field("m_mapGrid", &MapForm::m_mapGrid)
        .Field("playerPos", &MapForm::playerPos)
        .Field("npcObj", &MapForm::npcObj)
        .Field("creatureObj", &MapForm::creatureObj)
        .Field("teleportObj", &MapForm::teleportObj)
        .Field("boxObj", &MapForm::boxObj)
        .Field("eliteMonsterObj", &MapForm::eliteMonsterObj)
        .Field("findWayObj", &MapForm::findWayObj)
        .Field("findWayPoint", &MapForm::findWayPoint)
        .Field("endPosGo", &MapForm::endPosGo)
        .Field("memberPos", &MapForm::memberPos)
        .Field("spriteName", &MapForm::spriteName);
}

} // namespace

void Install() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<MiniMapForm>("MiniMapForm");
        MapFormFields(b);
        b.Field("playerPosLbl", &MiniMapForm::playerPosLbl)
            .Field("MiniMap", &MiniMapForm::MiniMap)
            .Field("MapBg", &MiniMapForm::MapBg)
            .Field("OpenBtn", &MiniMapForm::OpenBtn)
            .Field("CloseBtn", &MiniMapForm::CloseBtn);
    }
    factory.Register<MapPoint>("MapPoint")
        .Field("pointIcon", &MapPoint::pointIcon)
        .Field("nameLbl", &MapPoint::nameLbl)
        .Field("nameBg", &MapPoint::nameBg);
    factory.Register<MapTeleportPoint>("MapTeleportPoint")
        .Field("nameLbl", &MapTeleportPoint::nameLbl)
        .Field("nameBg", &MapTeleportPoint::nameBg);
    factory.Register<MapSiegeWarPoint>("MapSiegeWarPoint")
        .Field("pointIcon", &MapSiegeWarPoint::pointIcon)
        .Field("entityID", &MapSiegeWarPoint::entityID)
        .Field("pointX", &MapSiegeWarPoint::pointX)
        .Field("pointY", &MapSiegeWarPoint::pointY)
        .Field("pointZ", &MapSiegeWarPoint::pointZ);
    factory.Register<CreatureIcon>("CreatureIcon")
        .Field("mLlblLevel", &CreatureIcon::mLlblLevel)
        .Field("mRlblLevel", &CreatureIcon::mRlblLevel)
        .Field("mMoveId", &CreatureIcon::mMoveId);
}

void Uninstall() {}

} // namespace MapModule
