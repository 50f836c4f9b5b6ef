// The main scene's scene-part manager as the loading window reaches it: the scene parts
// loaded additively are handed to it. The scene-part streaming replaces this stand-in,
// which only records the parts; none exists until something makes one. Main thread only.
#pragma once

#include <string>
#include <vector>

class SceneProxyManager {
public:
    // The manager of the main scene, or null.
    static SceneProxyManager*& Instance();

    void OnSceneLoadFinished(const std::string& sceneName) { loadedParts.push_back(sceneName); }

    std::vector<std::string> loadedParts;
};
