#include "scene/CutSceneManager.h"
#include "scene/QualityController.h"
#include "scene/SceneProxyManager.h"
#include "scene/TransportManager.h"

CutSceneManager& CutSceneManager::Instance() {
    static CutSceneManager manager;
    return manager;
}

TransportManager& TransportManager::Instance() {
    static TransportManager manager;
    return manager;
}

SceneProxyManager*& SceneProxyManager::Instance() {
    static SceneProxyManager* manager = nullptr;
    return manager;
}

QualityController*& QualityController::Instance() {
    static QualityController* controller = nullptr;
    return controller;
}
