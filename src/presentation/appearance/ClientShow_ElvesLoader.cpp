#include "presentation/appearance/ClientShow_ElvesLoader.h"

#include "resources/AssetBundleRefHolder.h"
#include "world/UnitController.h"

ClientShow_ElvesLoader::ClientShow_ElvesLoader() = default;
ClientShow_ElvesLoader::~ClientShow_ElvesLoader() { UnloadElve(true); }
bool ClientShow_ElvesLoader::LoadElve(UnitController*, uint32_t, plaf::GameObject*, const std::string&,
                                      std::function<void()>) {
    return false;
}
void ClientShow_ElvesLoader::UnloadElve(bool) {}
void ClientShow_ElvesLoader::ResetElfControllerData(UnitController*, plaf::GameObject*) {}
void ClientShow_ElvesLoader::Init(const std::string&) {}
void ClientShow_ElvesLoader::SetAttachPointByShowType(ClientShow_ElvesShowType, plaf::GameObject*, UnitController*,
                                                      const plaf::Vector3&) {}
void ClientShow_ElvesLoader::OnElveLoadFinished(const LoadedObject&, LoadFinishedProcessor&) {}
void ClientShow_ElvesLoader::OnElveLoadFailed(LoadFinishedProcessor&) {}
