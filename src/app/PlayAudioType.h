// The kind of a sound, which decides how the sound gate caps it.
#pragma once

enum class PlayAudioType { Monster = 0, Player = 1, UI = 2 };
