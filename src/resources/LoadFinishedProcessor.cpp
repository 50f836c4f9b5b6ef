/*
 * Forwards the outcome of a load to its matching callback; an unset callback is skipped.
 */
#include "resources/LoadFinishedProcessor.h"

void LoadFinishedProcessor::OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>&, const LoadedObject& assetObj) {
    if (_callBack) _callBack(assetObj, *this);
}

void LoadFinishedProcessor::OnLoadAssetFailed() {
    if (_callBackFail) _callBackFail(*this);
}
