/*
 * Install describes each map class to the component factory: a name, the C++ type and a table that
 * ties strings to members. Windows, views and list cells first run a helper that binds the fields
 * of their base, then add their own where they have some; the marker classes bind theirs directly.
 * Nothing is created here and the factory instance is the only state touched, so Install has to
 * run before anything asks the factory for one of these names.
 */
#include "control/map/MapModule.h"

#include "control/map/LandmarkForm.h"
#include "control/map/MapPoints.h"
#include "control/map/MapTeleportSlot.h"
#include "control/map/MapTeleportView.h"
#include "control/map/MiniMapForm.h"
#include "control/map/NpcPosSlot.h"
#include "control/map/RoleMapForm.h"
#include "control/map/WorldMapForm.h"
#include "control/map/wupa_PkIntroduceView.h"
#include "platform/ComponentFactory.h"
#include "resources/web/UIItemTexture.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace MapModule {

namespace {

// The fields both map windows carry.
template <class T> void MapFormFields(plaf::ComponentFactory::Builder<T>& b) {
    // T has to derive from MapForm, because the pointers below are to MapForm members while the
    // builder is for T. The builder comes in by reference, so the base bindings, the shared ones
    // and those the caller adds afterwards all go through the same object.
    CodeShare::TableFormFields(b);
    // Widgets, marker containers, templates and spriteName are bound here. State that is filled
    // while the window runs, such as minVector, mapPointDir, members or SiegeWarEntitys, stays
    // out, so a new member of that kind needs no entry.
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

// Each string is tied to its member only by the pointer beside it, so renaming a member in C++
// leaves its string as it was.
void Install() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        // The builder is kept in a local because MapFormFields takes a non-const reference. The
        // braces let each block use the name b again for a builder of another type.
        auto b = factory.Register<MiniMapForm>("MiniMapForm");
        MapFormFields(b);
        b.Field("playerPosLbl", &MiniMapForm::playerPosLbl)
            .Field("MiniMap", &MiniMapForm::MiniMap)
            .Field("MapBg", &MiniMapForm::MapBg)
            .Field("OpenBtn", &MiniMapForm::OpenBtn)
            .Field("CloseBtn", &MiniMapForm::CloseBtn);
    }
    {
        auto b = factory.Register<RoleMapForm>("RoleMapForm");
        MapFormFields(b);
        b.Field("scrollView", &RoleMapForm::scrollView)
            .Field("btnsObj", &RoleMapForm::btnsObj)
            .Field("selectObjs", &RoleMapForm::selectObjs)
            .Field("lables", &RoleMapForm::lables)
            .Field("specialObj", &RoleMapForm::specialObj)
            .Field("phantomTemplePanel", &RoleMapForm::phantomTemplePanel)
            .Field("npcGrid", &RoleMapForm::npcGrid);
    }
    {
        auto b = factory.Register<npcPosSlot>("npcPosSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_name", &npcPosSlot::m_name).Field("m_icon", &npcPosSlot::m_icon);
    }
    {
        auto b = factory.Register<WorldMapForm>("WorldMapForm");
        CodeShare::TableFormFields(b);
        b.Field("itemGrid", &WorldMapForm::itemGrid).Field("minLv", &WorldMapForm::minLv);
    }
    {
        auto b = factory.Register<WorldMapItemSlot>("WorldMapItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mapName", &WorldMapItemSlot::mapName).Field("mapLv", &WorldMapItemSlot::mapLv);
    }
    {
        auto b = factory.Register<LandmarkForm>("LandmarkForm");
        CodeShare::TableFormFields(b);
        b.Field("mapName", &LandmarkForm::mapName);
    }
    {
        auto b = factory.Register<MapTeleportView>("MapTeleportView");
        CodeShare::FormFields(b);
        b.Field("m_teleportGrid", &MapTeleportView::m_teleportGrid).Field("m_favoriteGrid", &MapTeleportView::m_favoriteGrid);
    }
    {
        auto b = factory.Register<MapTeleportSlot>("MapTeleportSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_mapName", &MapTeleportSlot::m_mapName)
            .Field("m_levelLimit", &MapTeleportSlot::m_levelLimit)
            .Field("m_moneyReq", &MapTeleportSlot::m_moneyReq)
            .Field("m_equipmentReq", &MapTeleportSlot::m_equipmentReq)
            .Field("m_favoriteToggle", &MapTeleportSlot::m_favoriteToggle)
            .Field("m_teleportBtn", &MapTeleportSlot::m_teleportBtn)
            .Field("m_map", &MapTeleportSlot::m_map);
    }
    {
        // No Field call follows, as this view binds nothing beyond what the base helper provides.
        auto b = factory.Register<wupa_PkIntroduceView>("wupa_PkIntroduceView");
        CodeShare::AnimationFormFields(b);
    }
    // The four marker classes run no base helper, so one chained expression does and no builder is
    // named.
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

// Does nothing, so what Install registered stays in the factory.
void Uninstall() {}

} // namespace MapModule
