// The client texts and colours of the equipment tips.
#pragma once

#include <cstdint>
#include <string>

namespace equiptipstext {

// Holds the text ids that the tips hand to DataManager::GetText4UI, along with a colour tag and a
// frame width. Texts with placeholders depend on the order of the arguments at the call, so an id
// and its call have to change together.
constexpr uint32_t kTextExcellent = 10489;
constexpr uint32_t kTextItemLevel = 10406;
constexpr uint32_t kTextRequirement = 10407;
constexpr uint32_t kTextCareer = 10410;
constexpr uint32_t kTextAppend = 10420;
constexpr uint32_t kTextTier = 10444;
constexpr uint32_t kTextHole = 10468;
constexpr uint32_t kTextEmptyHole = 10497;
constexpr uint32_t kTextLuckyGems = 10498;
constexpr uint32_t kTextSuitPieces = 10505;
constexpr uint32_t kTextInlayGems = 12018;
constexpr uint32_t kTextSkill = 13124;
constexpr uint32_t kTextDurability = 13807;
constexpr uint32_t kTextFullSet = 15607;
constexpr uint32_t kTextWeaponUsage = 17407;
constexpr uint32_t kTextWeaponKinds = 17700;  // + the prototype's ActionType
// Filled with the missing amount first and the attribute name second.
constexpr uint32_t kTextLock = 18000;
constexpr uint32_t kTextLevelLimit = 18001;
constexpr uint32_t kTextUses = 18003;
constexpr uint32_t kTextReborn = 9288;
constexpr uint32_t kTextAttrUnmet = 8081;
constexpr uint32_t kTextLevelTooLow = 17409;
constexpr uint32_t kTextResolve = 18214;
constexpr uint32_t kTextRarity = 18218;
constexpr uint32_t kTextConfirm = 802;
constexpr uint32_t kTextCancel = 800;

// Opens a colour span; the text that follows has to end with "[-]" to close it.
constexpr const char* kUnmetColour = "[c61e00]";
constexpr int kPlainFrameWidth = 210;

} // namespace equiptipstext
