#include "scene/CameraController.h"
#include "scene/CutSceneManager.h"

CameraController& CameraController::Instance() {
    static CameraController camera;
    return camera;
}

CutSceneManager& CutSceneManager::Instance() {
    static CutSceneManager manager;
    return manager;
}
