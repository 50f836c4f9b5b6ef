// The voice links of chat texts: the part of a text a played voice tap is about, and the mark
// of a played voice.
#pragma once

#include <string>

namespace voicemarks {

// From the first "[url=" up to (not including) the first "[/url]"; the whole text when either
// is missing or the closing mark comes first.
std::string VoiceSegment(const std::string& text);
// Every "es:__voice" turned into "es:__playedvoice".
std::string MarkPlayed(std::string text);

} // namespace voicemarks
