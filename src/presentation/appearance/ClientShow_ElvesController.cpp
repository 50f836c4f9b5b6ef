#include "presentation/appearance/ClientShow_ElvesController.h"

#include "world/StaticObjectController.h"
#include "world/UnitController.h"

void ClientShow_ElvesController::SetBaseInfo(ClientShow_ElvesShowType, UnitController*, const CharPrototype*,
                                             const ElfConfig*, const plaf::Vector3&) {}
void ClientShow_ElvesController::ResetSpeed() {}
bool ClientShow_ElvesController::AutoPickupMoney() { return false; }
void ClientShow_ElvesController::MoveToTgtPosition(bool&) {}
void ClientShow_ElvesController::MoveToTgtByNav(bool&) {}
void ClientShow_ElvesController::CalMovePath() {}
bool ClientShow_ElvesController::IsCurNavPath4TgtPos() const { return false; }
void ClientShow_ElvesController::StartType_FollowPlayer_rotateAround() {}
void ClientShow_ElvesController::StartType_FollowPlayer_MoveItself() {}
void ClientShow_ElvesController::OnFrame() {}
void ClientShow_ElvesController::RequestPickUp(StaticObjectController&) {}
