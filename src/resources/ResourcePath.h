// Folder names and path builders of every file the client reads or writes: the persistent
// data folder (downloads) and the read-only copy inside the installed package.
#pragma once

#include <cstdint>
#include <string>

class ResourcePath {
public:
    ResourcePath() = delete;

    static inline const std::string m_CSVDir = "CSV/";
    static inline const std::string m_GraphmlDir = "Graphml/";
    static inline const std::string m_SFXDir = "SFX/";
    static inline const std::string m_PlayerDir = "Player/";
    static inline const std::string m_CreatureDir = "Creature/";
    static inline const std::string m_WeaponDir = "Weapon/";
    static inline const std::string m_StaticDir = "Static/";
    static inline const std::string m_EffectDir = "Effect/";
    static inline const std::string m_NpcDir = "Npc/";
    static inline const std::string m_GuiDir = "Gui/";
    static inline const std::string mAtlas = "UIAtlas/";
    static inline const std::string m_SceneDir = "Scene/";
    static inline const std::string m_QuestDir = "Other/";
    static inline const std::string m_ItemDir = "Item/";
    static inline const std::string m_FashionDir = "Fashion/";
    static inline const std::string m_OtherAssetsDir = "Assets/OtherAssets/";
    static inline const std::string m_UITextureDir = "Texture/uitexture/";
    static inline const std::string productDir = "/GameData/QIR/";

    static const std::string& CSVDir() { return m_CSVDir; }
    static const std::string& GraphmlDir() { return m_GraphmlDir; }
    static const std::string& SFXDir() { return m_SFXDir; }
    static const std::string& PlayerDir() { return m_PlayerDir; }
    static const std::string& CreatureDir() { return m_CreatureDir; }
    static const std::string& WeaponDir() { return m_WeaponDir; }
    static const std::string& StaticDir() { return m_StaticDir; }
    static const std::string& EffectDir() { return m_EffectDir; }
    static const std::string& NpcDir() { return m_NpcDir; }
    static const std::string& GuiDir() { return m_GuiDir; }
    static const std::string& SceneDir() { return m_SceneDir; }
    static const std::string& QuestDir() { return m_QuestDir; }
    static const std::string& ItemDir() { return m_ItemDir; }
    static const std::string& FashionDir() { return m_FashionDir; }
    static const std::string& OtherAssetsDir() { return m_OtherAssetsDir; }
    static const std::string& uitextureDir() { return m_UITextureDir; }

    // Sets PersistentPath; the start-up component's creation hook calls it first.
    static void InitPersistentPath();
    static const std::string& PersistentPath();
    static const std::string& GetPersistentPath() { return PersistentPath(); }

    static std::string GetAppRunPath(const std::string& fileName);
    static std::string GetLocalUrlPath();
    // "file://" + PersistentPath + "/" + fileName (the doubled "/" is harmless).
    static std::string GetPersistentFileURI(const std::string& fileName);
    // The newest copy of a data file: the persistent one when it exists, else the package's.
    static std::string GetHotFileURI(const std::string& fileName);
    static std::string GetUrlHeader();
    // The package root, computed on first call (after ResetForTests, again).
    static const std::string& GetRawPath();

    static std::string GetResourceSubDir(uint32_t resourceId);
    static std::string GetBundleDirById(uint32_t resourceId);

    // Forgets the roots (tests).
    static void ResetForTests();
};
