#include "scene/CutSceneManager.h"
#include "scene/TransportManager.h"

CutSceneManager& CutSceneManager::Instance() {
    static CutSceneManager manager;
    return manager;
}

TransportManager& TransportManager::Instance() {
    static TransportManager manager;
    return manager;
}
