// Loads a fixed list of object bundles as children of its object while it lives (scene set-up
// pieces that come with the scene), and gives them back when it is destroyed. A bundle that
// fails to load is left out. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

class AssetBundleRefHolder;

class LoadSceneParts : public plaf::Component {
public:
    // Settable per object: the bundle paths.
    std::vector<std::string> mParts;
    // The holders of the parts loaded so far.
    std::vector<plaf::Ref<AssetBundleRefHolder>> mPartRefs;

    void LoadScenePart(const std::string& path);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};
