/*
 * Asks a scene hook for the current map's id, falling back to 0, and matches that map's clip name
 * against the music now playing.
 */
#include "scene/MapMusic.h"

#include <cstdint>

#include "data/DataIcons.h"
#include "platform/Audio.h"
#include "platform/HookSlot.h"
#include "scene/SceneSetUpHooks.h"

namespace MapMusic {

std::string Clip() { return DataIcons::GetAudioClipById(AskHook<uint32_t>(SceneSetUpHooks::Get().CurrentMapId, 0u)); }

bool IsPlaying(const std::string& clip) {
    const std::string playing = plaf::Audio::Instance().CurrentMusic();
    return !playing.empty() && playing.find(clip) != std::string::npos;
}

} // namespace MapMusic
