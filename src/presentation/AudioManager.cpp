/*
 * Keeps the one shared sound player, built on first use.
 */
#include "presentation/AudioManager.h"

AudioManager& AudioManager::Instance() {
    static AudioManager instance;
    return instance;
}
