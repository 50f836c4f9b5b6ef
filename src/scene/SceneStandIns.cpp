#include "scene/CutSceneManager.h"

CutSceneManager& CutSceneManager::Instance() {
    static CutSceneManager manager;
    return manager;
}
