// A player as the contact popup takes it: who the player is, the level, career and gender,
// and the guild. The friends feature replaces this stand-in with its full record; until then
// it carries only what the callers fill.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"

struct SocialCharacterInfo {
    ObjGUID m_guid;
    std::string m_CharacterName;
    uint32_t m_level = 0;
    uint32_t m_Career = 0;
    uint32_t m_Gender = 0;
    uint32_t m_gangId = 0;
    std::string m_gangName;
};
