/*
 * Looks the id up in the resource sound table and hands the row's file to the audio manager,
 * skipping 0 before any lookup.
 */
#include "features/items/storage/ItemSounds.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ResourceRows.h"
#include "presentation/sound/AudioManager.h"

void ItemSounds::PlayResourceSound(uint32_t soundId) {
    if (soundId == 0) return;
    if (const ResourceSound* sound = DBMgr::Instance().tblResourceSound->GetEntry(soundId))
        AudioManager::Instance().Play(sound->strFile, PlayAudioType::UI);
}
