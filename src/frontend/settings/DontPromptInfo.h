// One entry of a character's don't-prompt table: whether a message box with a
// don't-show-again toggle may be shown, and the server day on which that flag was last
// renewed. A box declined that day stays hidden until the server day changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TextUnpacker;

class DontPromptInfo {
public:
    // Despite its name, true means the box may be shown.
    bool m_bDontPrompt = false;
    // The day the flag was last renewed; 0 is unset.
    int32_t m_lastHintYear = 0;
    int32_t m_lastHintMonth = 0;
    int32_t m_lastHintDay = 0;

    // An unset or impossible date counts as 1970-01-01. A date before the current server
    // day is renewed to that day and answers true (the flag becomes true); otherwise the flag.
    bool GetIsNeedShowHint();
    void SetIsNeedShowHint(bool show) { m_bDontPrompt = show; }

    // "flag,year,month,day", the flag as 1 or 0.
    std::string PackInfoToString() const;
    // The same four values, each followed by one separator character.
    void Unpack(TextUnpacker& unpacker);
    void UnpackFromString(std::string_view text);
};
