#include "scene/CutSceneManager.h"
#include "scene/QualityController.h"
#include "scene/TransportManager.h"

CutSceneManager& CutSceneManager::Instance() {
    static CutSceneManager manager;
    return manager;
}

TransportManager& TransportManager::Instance() {
    static TransportManager manager;
    return manager;
}

QualityController*& QualityController::Instance() {
    static QualityController* controller = nullptr;
    return controller;
}
