// Icons, models and sounds by resource id, and the sprites they are put on.
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/IconPlacement.h"
#include "data/LookupText.h"
#include "data/ports/IconSetPort.h"
#include "data/ports/ResourcePort.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/ResourceRows.h"
#include "platform/Log.h"
#include "platform/ui/Widget.h"

namespace {

// An unset port and a sprite no atlas holds look the same to the caller: nullopt.
std::optional<std::string> FindAtlas(const std::string& spriteName) {
    const auto& find = IconSetPort::Get().FindAtlasBySpriteName;
    return find ? find(spriteName) : std::nullopt;
}

std::string PortText(const std::function<std::string(uint32_t)>& port, uint32_t id) { return port ? port(id) : ""; }

void LogMissingModel(uint32_t id) { plaf::Log::Error("there is not Resource Id : " + std::to_string(id)); }

} // namespace

void iconplace::SetAtlasFromIconSet(plaf::Sprite& sprite) { sprite.atlasName = FindAtlas(sprite.spriteName).value_or(""); }

// The name is stored first because each look-up below searches by it. The present atlas wins if it
// holds the sprite, which avoids a needless switch to another atlas.
void iconplace::PutSpriteByName(plaf::Sprite& sprite, const std::string& name) {
    sprite.spriteName = lookuptext::FileStem(name);
    const IconSetPort& icons = IconSetPort::Get();
    if (!sprite.atlasName.empty() && icons.AtlasContains && icons.AtlasContains(sprite.atlasName, sprite.spriteName))
        return;
    std::optional<std::string> atlas = FindAtlas(sprite.spriteName);
    // Loading is tried only after a failed search, and the search is then repeated once. If it
    // still finds nothing, the atlas name ends up empty.
    if (!atlas && icons.LoadIconSet) {
        icons.LoadIconSet();
        atlas = FindAtlas(sprite.spriteName);
    }
    sprite.atlasName = atlas.value_or("");
}

// Returns the file text as the row has it, while the sprite receives only its stem. For an unknown
// id the sprite keeps its name, and its atlas is cleared only when setAltlas is true.
std::string DataIcons::GetIconPath(uint32_t id, plaf::Sprite* sprite, bool setAltlas) {
    const ResourceTexture* row = DBMgr::Instance().tblResourceTexture->GetEntry(id);
    if (!row) {
        plaf::Log::Error("ResourceTextureInfo can not find  iconid " + std::to_string(id));
        if (setAltlas && sprite) sprite->atlasName.clear();
        return "";
    }
    GetIconPath(row->strFile, sprite, setAltlas);
    return row->strFile;
}

void DataIcons::GetIconPath(const std::string& name, plaf::Sprite* sprite, bool setAltlas) {
    (void)setAltlas;
    if (sprite) iconplace::PutSpriteByName(*sprite, name);
}

std::string DataIcons::GetItemIconPath(uint32_t ItemId, plaf::Sprite* sprite, bool bSetAltlas) {
    const ItemPrototype* proto = DataManager::GetItemPrototype(ItemId);
    return proto ? GetIconPath(proto->itemIconId, sprite, bSetAltlas) : "";
}

// Three outcomes to tell apart: nullopt for id 0, meaning no model was asked for; an empty string,
// with an error logged, for an id without a row; otherwise the file stem.
std::optional<std::string> DataIcons::GetResourceDBPath(uint32_t id) {
    if (id == 0) return std::nullopt;
    const ResourceModel* row = DBMgr::Instance().tblResourceModel->GetEntry(id);
    if (!row) {
        LogMissingModel(id);
        return "";
    }
    return lookuptext::FileStem(row->strFile);
}

// Falls back to 1, which leaves a model's size unchanged when multiplied in. Id 0 does so without
// logging, an unknown id with an error.
float DataIcons::GetResourceScale(uint32_t id) {
    if (id == 0) return 1;
    const ResourceModel* row = DBMgr::Instance().tblResourceModel->GetEntry(id);
    if (!row) {
        LogMissingModel(id);
        return 1;
    }
    return row->defaultScale;
}

// The bundle directory is asked for only when the resource directory is empty. The parts are
// joined without a separator, so the directory must bring its own trailing one. Without a model
// row the result is the directory alone.
std::string DataIcons::GetAssetOrBundlePathById(uint32_t modelId) {
    const ResourcePort& paths = ResourcePort::Get();
    std::string dir = PortText(paths.GetResourceSubDir, modelId);
    if (dir.empty()) dir = PortText(paths.GetBundleDirById, modelId);
    return dir + GetResourceDBPath(modelId).value_or("");
}

// A missing sound is not logged, unlike a missing model.
std::string DataIcons::GetAudioClipById(uint32_t id) {
    const ResourceSound* row = DBMgr::Instance().tblResourceSound->GetEntry(id);
    return row ? lookuptext::FileStem(row->strFile) : "";
}

std::string DataIcons::GetPlayerAvatarName(uint32_t playerCareer) {
    (void)playerCareer;
    return "35002_player_kunlun";
}

std::string DataIcons::GetPlayerAvatarPath(uint32_t class_id) {
    const auto& dir = ResourcePort::Get().PlayerDir;
    return (dir ? dir() : std::string()) + GetPlayerAvatarName(class_id);
}

std::string DataIcons::GetLevelRealmBaseSpriteByTime(uint32_t nTime) { return "level_realm_c" + std::to_string(nTime); }

// Item class 4 has its own drop sprite and all other classes share one. An unknown item gives an
// empty name.
std::string DataIcons::GetItem2DSprite(uint32_t itemId) {
    const ItemPrototype* proto = DataManager::GetItemPrototype(itemId);
    if (!proto) return "";
    return proto->itemClass == 4 ? "drop_yaopin" : "drop_daizi1";
}

void DataIcons::SetIcon2MedicineIcon(plaf::Sprite* sprite, bool isAllServer) {
    if (sprite) sprite->spriteName = isAllServer ? "yao2" : "yao1";
}

// Genders other than 1 and 2 clear the sprite name. The name must be set before the atlas, which
// is looked up by it.
void DataIcons::SetGenderIcon(plaf::Sprite* spr, uint32_t gender, bool setAtlas) {
    if (!spr) return;
    spr->spriteName = gender == 1 ? "nan_3" : gender == 2 ? "nv_3" : "";
    if (setAtlas) iconplace::SetAtlasFromIconSet(*spr);
}

// Transfer number 0 takes the avatar from the career's creation row, any other from the transfer
// table. If the row is missing, the sprite stays as it was.
void DataIcons::SetSectIconByCareer(plaf::Sprite* icon, uint32_t career, uint32_t transferNum) {
    const DBMgr& db = DBMgr::Instance();
    uint32_t iconId = 0;
    if (transferNum != 0) {
        // The key is career * 1000 + transfer number: career 3 with transfer 2 reads row 3002.
        // Transfer numbers must stay below 1000, or they run into the next career's keys: career 1
        // with 1001 gives 2001, the key of career 2 with 1.
        const PlayerTransfer* row = db.tblPlayerTransfer->GetEntry(transferNum + career * 1000u);
        if (!row) return;
        iconId = row->professionalAvatar;
    } else {
        const HeroCreateInfo* row = db.tblHeroCreateInfo->GetEntry(career);
        if (!row) return;
        iconId = row->professionalAvatar;
    }
    GetIconPath(iconId, icon, true);
}

// The head icon is found by name, so this takes the overload that needs no texture row.
void DataIcons::SetPlayerHeadIcon(plaf::Sprite* sprite, uint32_t career, uint32_t gender) {
    GetIconPath(GetPlayerHeadIconName(career, gender), sprite, true);
}
