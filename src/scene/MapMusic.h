// The current map's music as the scene steps see it before they let the hero's controller
// choose the music again (SceneSetUpHooks::UpdateMapMusic).
#pragma once

#include <string>

namespace MapMusic {

// The clip of the current map (DataManager::GetAudioClipById of the map id).
std::string Clip();
// Whether `clip` plays now: the name of the music playing holds it.
bool IsPlaying(const std::string& clip);

} // namespace MapMusic
