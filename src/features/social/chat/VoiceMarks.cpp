/*
 * Cuts the voice link out of a chat text and rewrites its voice marks as played.
 */
#include "features/social/chat/VoiceMarks.h"

namespace voicemarks {

std::string VoiceSegment(const std::string& text) {
    const size_t open = text.find("[url=");
    const size_t close = text.find("[/url]");
    if (open == std::string::npos || close == std::string::npos || close < open) return text;
    // "hi [url=1]x[/url]" gives "[url=1]x".
    return text.substr(open, close - open);
}

std::string MarkPlayed(std::string text) {
    static const std::string kVoice = "es:__voice", kPlayed = "es:__playedvoice";
    // The search resumes behind the inserted mark. A played mark does not contain kVoice, so
    // marking a text twice changes nothing more.
    for (size_t at = text.find(kVoice); at != std::string::npos; at = text.find(kVoice, at + kPlayed.size()))
        text.replace(at, kVoice.size(), kPlayed);
    return text;
}

} // namespace voicemarks
