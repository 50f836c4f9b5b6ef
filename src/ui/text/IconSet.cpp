/*
 * Resolves a sprite in two steps, from its name to an atlas index and from that index to a held
 * atlas, so an atlas can be dropped and loaded again without rebuilding the sprite entries.
 * AddUIAtlasToIconSet fills the maps by way of LoadAtlas and SaveUIAtlas, and the Find methods
 * only read them. The pointers handed out belong to the held atlases, so callers must not keep one
 * past the removal of its atlas or a reset of the instance.
 */
#include "ui/text/IconSet.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/LookupText.h"
#include "data/rows/ResourceRows.h"
#include "platform/Log.h"
#include "resources/ResourceManager.h"

namespace {

// The slot is returned by reference so that Instance can fill it and ResetInstance can replace it.
// As a function-local static it is built on the first call, whatever the order of static
// initialisation.
std::unique_ptr<IconSet>& IconSetInstanceSlot() {
    static std::unique_ptr<IconSet> instance;
    return instance;
}

// The atlas that the resource manager gives for "UIAtlas/" + name: a built-in atlas, or the
// atlas component of an atlas template; none for anything else.
std::shared_ptr<const UIAtlasRef> LoadAtlas(const std::string& strName) {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return nullptr;
    ResourceManager::AtlasResult result = resources->GetAltas("UIAtlas/" + strName);
    auto atlas = std::make_shared<UIAtlasRef>();
    // The atlas carries only the stem, while m_dicAtlasIndex keeps the full string:
    // "UI_Map/UI_Map" is registered whole but its atlas is named "UI_Map". AtlasContains compares
    // the stem; GetAtlasIndex needs the full string.
    atlas->name = lookuptext::FileStem(strName);
    // A built-in atlas wins; the template is read only when there is none.
    if (result.builtIn) {
        atlas->spriteNames = result.builtIn->spriteNames;
        atlas->materialName = result.builtIn->material;
        return atlas;
    }
    if (!result.atlas) return nullptr;
    const nlohmann::json& fields = result.atlas->fields;
    // A missing or wrongly typed field is skipped, so a template without sprites still yields an
    // atlas, with an empty list.
    if (auto it = fields.find("sprites"); it != fields.end() && it->is_array())
        for (const auto& sprite : *it)
            if (sprite.is_string()) atlas->spriteNames.push_back(sprite.get<std::string>());
    if (auto it = fields.find("material"); it != fields.end() && it->is_string()) atlas->materialName = it->get<std::string>();
    return atlas;
}

} // namespace

bool UIAtlasRef::HasSprite(const std::string& sprite) const {
    return std::find(spriteNames.begin(), spriteNames.end(), sprite) != spriteNames.end();
}

IconSet& IconSet::Instance() {
    auto& slot = IconSetInstanceSlot();
    if (!slot) slot = std::make_unique<IconSet>();
    return *slot;
}

// Destroys the previous instance, so a reference taken from Instance earlier must be fetched
// again.
void IconSet::ResetInstance() { IconSetInstanceSlot() = std::make_unique<IconSet>(); }

void IconSet::LoadIconSet() {
    // The order decides shared sprite names, since a later atlas overwrites an earlier one. On an
    // empty set the first name gets index 1 and the last gets 6.
    for (const char* name : {"UI_Common/UI_Common", "UI_BackGround/UI_BackGround", "UI_Map/UI_Map", "UI_Skill/UI_Skill",
                             "UI_Money/UI_Money", "UI_Family/UI_Family"})
        AddUIAtlasToIconSet(name);
}

void IconSet::AddUIAtlasToIconSet(const std::string& strName) {
    int32_t index = GetAtlasIndex(strName);
    if (index == 0) {
        // Names are not erased from this map, so its size plus one is a fresh index: with six
        // names registered the next gets 7. Index 0 stays free to mean "not registered".
        index = static_cast<int32_t>(m_dicAtlasIndex.size()) + 1;
        m_dicAtlasIndex[strName] = index;
    }
    // A name whose load failed, or whose atlas was removed, passes this test and is loaded again
    // under its old index.
    if (GetUIAtlas(index)) return;
    std::shared_ptr<const UIAtlasRef> atlas = LoadAtlas(strName);
    if (!atlas) return;
    m_dicAtlass[index] = atlas;
    SaveUIAtlas(index, atlas);
}

void IconSet::SaveUIAtlas(int32_t nIndex, const std::shared_ptr<const UIAtlasRef>& atlas) {
    if (!atlas) return;
    for (const std::string& sprite : atlas->spriteNames) {
        // Sprite entries outlive their atlas, so loading a removed atlas again logs its own
        // sprites here too.
        if (m_dicIcon.count(sprite)) plaf::Log::Info("重复的精灵名称:" + sprite);
        m_dicIcon[sprite] = nIndex;
    }
}

int32_t IconSet::GetAtlasIndex(const std::string& strName) const {
    auto it = m_dicAtlasIndex.find(strName);
    // The search uses find, because operator[] would insert the name and upset the numbering by
    // map size.
    return it == m_dicAtlasIndex.end() ? 0 : it->second;
}

// An unregistered name gives index 0, under which AddUIAtlasToIconSet stores nothing, so the erase
// has no effect.
void IconSet::RemoveAtlasFromIconSet(const std::string& strName) { m_dicAtlass.erase(GetAtlasIndex(strName)); }

const UIAtlasRef* IconSet::GetUIAtlas(int32_t index) const {
    auto it = m_dicAtlass.find(index);
    return it == m_dicAtlass.end() ? nullptr : it->second.get();
}

const UIAtlasRef* IconSet::FindAtlasBySpriteName(const std::string& name) const {
    auto it = m_dicIcon.find(name);
    // Null covers two cases: an unknown sprite, and a known one whose atlas is not held at
    // present.
    return it == m_dicIcon.end() ? nullptr : GetUIAtlas(it->second);
}

const UIAtlasRef* IconSet::FindAtlasBySpriteId(uint32_t textureId) const {
    const ResourceTexture* row = DBMgr::Instance().tblResourceTexture->GetEntry(textureId);
    // The sprite name is the stem of the texture row's file; an id without a row gives null.
    return row ? FindAtlasBySpriteName(lookuptext::FileStem(row->strFile)) : nullptr;
}

bool IconSet::AtlasContains(const std::string& atlasName, const std::string& spriteName) const {
    for (const auto& [index, atlas] : m_dicAtlass)
        if (atlas->name == atlasName) return atlas->HasSprite(spriteName);
    return false;
}

// This and the next three getters give null until an atlas is held under exactly the name passed
// here, with no path before it.
const UIAtlasRef* IconSet::GetPlayerHeadIconAtlas() const { return HeldAtlasNamed("UI_tazo_Main"); }
const UIAtlasRef* IconSet::GetMainAtlas() const { return HeldAtlasNamed("UI_tazo_Main"); }
const UIAtlasRef* IconSet::GetUIIconAtlas() const { return HeldAtlasNamed("UI_tazo_Icon"); }
const UIAtlasRef* IconSet::GetUnCompressAtlas() const { return HeldAtlasNamed("UI_tazo_UnCommonUnCompress"); }
const UIAtlasRef* IconSet::GetActivityAtlas(uint32_t) const { return nullptr; }
const UIAtlasRef* IconSet::GetSoulAtlas() const { return nullptr; }

std::string IconSet::GetPlayerHeadIconByCareer(PlayerCareer) { return "head_b_01"; }
std::string IconSet::GetPlayerSmallHeadIconByCareer(PlayerCareer) { return "head_b_01"; }
std::string IconSet::GetPlayerNormalHeadIconByCareer(PlayerCareer) { return "head_normal_01"; }
std::string IconSet::GetPlayerNewHeadIconByCareer(PlayerCareer) { return "head_normal_01"; }
std::string IconSet::GetPlayerNewHeadIconByCareer2(PlayerCareer) { return "head_01"; }
std::string IconSet::GetLoginMenPaiIconStr(uint32_t) { return "head_normal_01"; }

std::string IconSet::GetLoginMenPaiIconStr(PlayerGender gender) {
    if (gender == PlayerGender::Female) return "head_normal_04";
    if (gender == PlayerGender::Male) return "head_normal_02";
    // A value that is neither gender gets the same sprite as the overload taking a number.
    return "head_normal_01";
}

std::string IconSet::GetLoginMenPaiIconCheckStr(uint32_t) { return "menpai_check1"; }
std::string IconSet::GetNewMenPaiIconCheckStr(uint32_t) { return "nv1"; }

std::string IconSet::GetPlayerRealHeadIconByGender(PlayerGender) {
    plaf::Log::Warning("ThisFunctionIsObsolete:GetPlayerRealHeadIconByGender");
    return "";
}
