// The registry of UI atlases by sprite name: it loads the common atlases, indexes every
// sprite name to the atlas that holds it (the atlas indexed last wins a shared name) and
// answers which atlas holds a sprite, so a sprite can be pointed at an icon by name alone.
// It also names the fixed head and career icon sprites.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/rows/AttributeEnums.h"

// A loaded UI atlas: its name (the file name of its path) and the names of its sprites.
struct UIAtlasRef {
    std::string name;
    std::vector<std::string> spriteNames;
    std::string materialName;
    bool HasSprite(const std::string& sprite) const;
};

class IconSet {
public:
    // Created on first use.
    static IconSet& Instance();
    // A new, empty instance (tests).
    static void ResetInstance();

    std::map<std::string, int32_t> m_dicAtlasIndex;  // atlas name -> index (from 1)
    std::map<int32_t, std::shared_ptr<const UIAtlasRef>> m_dicAtlass;  // index -> loaded atlas
    std::unordered_map<std::string, int32_t> m_dicIcon;  // sprite name -> atlas index

    // Registers the six common atlases, in order.
    void LoadIconSet();
    // Registers a name (its index is recorded before the load) and loads "UIAtlas/" + name
    // unless an atlas is held for it already; a failed load leaves the name registered.
    void AddUIAtlasToIconSet(const std::string& strName);
    void SaveUIAtlas(int32_t nIndex, const std::shared_ptr<const UIAtlasRef>& atlas);
    int32_t GetAtlasIndex(const std::string& strName) const;
    // Drops the held atlas of that name's index; the index and the sprite entries stay.
    void RemoveAtlasFromIconSet(const std::string& strName);
    const UIAtlasRef* GetUIAtlas(int32_t index) const;
    const UIAtlasRef* FindAtlasBySpriteName(const std::string& name) const;
    const UIAtlasRef* FindAtlasBySpriteId(uint32_t textureId) const;
    // Whether the held atlas of that name holds the sprite.
    bool AtlasContains(const std::string& atlasName, const std::string& spriteName) const;

    const UIAtlasRef* GetPlayerHeadIconAtlas() const;
    const UIAtlasRef* GetMainAtlas() const;
    const UIAtlasRef* GetUIIconAtlas() const;
    const UIAtlasRef* GetUnCompressAtlas() const;
    const UIAtlasRef* GetActivityAtlas(uint32_t actId) const;
    const UIAtlasRef* GetSoulAtlas() const;

    static std::string GetPlayerHeadIconByCareer(PlayerCareer career);
    static std::string GetPlayerSmallHeadIconByCareer(PlayerCareer career);
    static std::string GetPlayerNormalHeadIconByCareer(PlayerCareer career);
    static std::string GetPlayerNewHeadIconByCareer(PlayerCareer career);
    static std::string GetPlayerNewHeadIconByCareer2(PlayerCareer career);
    static std::string GetLoginMenPaiIconStr(uint32_t career);
    static std::string GetLoginMenPaiIconStr(PlayerGender gender);
    static std::string GetLoginMenPaiIconCheckStr(uint32_t career);
    static std::string GetNewMenPaiIconCheckStr(uint32_t career);
    // Obsolete: logs a warning and gives the empty text.
    static std::string GetPlayerRealHeadIconByGender(PlayerGender gender);

private:
    const UIAtlasRef* HeldAtlasNamed(const std::string& strName) const { return GetUIAtlas(GetAtlasIndex(strName)); }
};
