// The model assembler of a player as the player controller calls it. The model assembly
// replaces this stand-in; until then it keeps what it is told (the wanted model of each
// body part, the load id of each queued extra part, the weapon and wing looks) and records
// each call by name, in order. An assembly started by LoadModleParts stays "loading" until
// the owner says its parts arrived (PartsLoaded), which reports through m_CallbackAll.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

class AnimationComponent;
namespace plaf {
class GameObject;
class Transform;
}

// The weapon models of one assembly; records the safe-zone hang point changes.
class WeaponLoader {
public:
    void RestGuaDian(bool safe) { safeZone.push_back(safe); }
    std::vector<bool> safeZone;
};

class FashionComponet : public plaf::Component {
public:
    // The body parts: the equipment attach types 0 to 16, then the mount.
    enum class ItemModelPart : int32_t {
        None = 0, Topclass = 1, Armorclass = 2, Gloveclass = 3, Pantclass = 4, Bootclass = 5, WeaponL = 6,
        WeaponR = 7, Necklace = 8, Ring = 9, Ring1 = 10, EarringL = 11, EarringR = 12, Amulet = 13, Wing = 14,
        Pet_Guard = 15, ItemAttachTypeEnd = 16, Mount = 17, Max = 18,
    };
    // The extra parts queued beside the body.
    enum class FashionPart : int32_t {
        E_FP_Body = 0, E_FP_Hair = 1, E_FP_Weapon = 2, E_FP_L_Weapon = 3, E_FP_Wing = 4, E_FP_Mount = 5,
        E_FP_HairColor = 6, E_FP_BodyColor = 7, E_FP_WeaponEffect = 8, E_FP_L_WeaponEffect = 9, E_FP_Sfx = 10,
        E_FP_FootSfx = 11, E_FP_FishRod = 12, E_FP_CLOAK = 13, E_FP_Count = 14,
    };
    static constexpr size_t kBodyParts = static_cast<size_t>(ItemModelPart::Max);
    static constexpr size_t kFashionParts = static_cast<size_t>(FashionPart::E_FP_Count);

    // The name of the merged skeleton's object, whose clip player is the body's.
    static constexpr const char* SkeletonName = "skeleton";
    // The object of a loaded extra part: the stand-in loads none.
    plaf::GameObject* GetPartGameObject(FashionPart) const { return nullptr; }

    void SetFashionCls(int32_t career);
    void ConfigureComponent(plaf::Component& controller);

    // --- the body ---
    // The wanted model of a body part from an item type id (the mount part: the player's id).
    void SetModlePart(ItemModelPart part, uint64_t loadID, int32_t career, int32_t ipcTransferNum);
    uint64_t ModlePart(ItemModelPart part) const { return mModleParts[static_cast<size_t>(part)]; }
    // The third class of the item a weapon part wears (0 for none or an unknown item).
    uint32_t GetWeaponClass(ItemModelPart weapon) const;
    // The right weapon's class bit is set in the limits, else the left weapon's (bit index
    // modulo 32).
    bool CheckWeapon(uint32_t weaponLimits) const;
    // Starts the assembly of the wanted parts.
    void LoadModleParts(AnimationComponent* animationComponent);
    // The owner's word that the assembly's parts arrived: a final report ends the assembly;
    // either way m_CallbackAll runs.
    void PartsLoaded(bool final = true);
    bool IsLoading() const { return doLoadingModlePart; }
    // Releases every part and ends a running assembly.
    void DestoryAll();

    // --- the extra parts ---
    // Queues a part; the queue's ids become the parts' load ids when it starts (0 removes).
    void SetWaitLoadPart(FashionPart part, uint64_t waitLoadId, int32_t extValue, std::function<void()> callback);
    void StartAllLoad();
    uint64_t GetLoadId(FashionPart part) const { return mLoadIds[static_cast<size_t>(part)]; }
    // Clears the load ids of both weapon effects.
    void RestWeaponEffect();

    // --- mount, elves, looks ---
    void UnloadMount();
    // Reloads the mount model when the mount to show changed; true when it reloaded.
    bool ReLoadMount();
    void ReLoadElves();
    bool MountShowing() const { return mountShowing; }
    bool IsMountInClient() const { return GetLoadId(FashionPart::E_FP_Mount) != 0; }
    void SetWingPkColor(bool isPkColor);
    void ShowWeapon(bool isShow);
    void SetPlayerAlpha(float alpha);
    void SetShadowMatrix(const plaf::Transform& transform);

    // Run when every part of the model is loaded.
    std::function<void()> m_CallbackAll;
    WeaponLoader* mWeaponLoader = nullptr;
    bool doLoadingModlePart = false;

    std::vector<std::string> calls;
    int32_t career = 0;
    plaf::Component* controller = nullptr;
    AnimationComponent* animation = nullptr;  // the one the last assembly was given
    bool mountShowing = false;
    bool reloadsMount = false;
    bool wingPkColor = false;
    bool weaponShown = true;
    float alpha = 1.0f;
    int shadowUpdates = 0;

private:
    std::array<uint64_t, kBodyParts> mModleParts{};
    std::array<uint64_t, kFashionParts> mLoadIds{};
    std::array<uint64_t, kFashionParts> mQueued{};
    std::array<bool, kFashionParts> mIsQueued{};
};
