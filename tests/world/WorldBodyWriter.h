// Writes the bodies of the world-object messages byte by byte from their layouts, for tests
// and for the game-server peer's scripts (Hex()). It shares no code with the client's
// readers: plain little-endian bytes, its own table of counts.
//
//   create block (message 62, after the identifier): property body, then each class's part
//   update body (messages 64 / 65, after the identifier): mask, then one value per set bit
//   unit part (after the Locatable part): u32 prototype, bool dead, bool in combat, path
//     block, u16 count of (u32 key, buff), three cooldown groups of u16 count of (u32 key,
//     cooldown), u16 count of (u32 spell, modifier)
//   player part (after the unit part): string name, u32 guild id, string guild name, i8 post,
//     string shop name, u32 camp rank, i64 slaughter value, bool moving (when true: target,
//     f32 keep distance, u32 path count, u32 point count, the points), u16 count of
//     appearance records (u32 slot, u32 item type id, u32 forge level, bool excellent)
//   hero part (after the player part of the local player): the item containers (u32 bag
//     capacity, u32 bank capacity, equipment, bag and bank lists of u16 count + records, u8
//     count of extension bags of u32 capacity + list), the quests (u16 count + records, u16
//     count of (u32 quest type id, i8 status), u32), the welfare block (u32 month, u32 days,
//     u8 count of (u32, u32), u8, u32 online time, u8 count of (u32 reward id, u32 state), u8,
//     u8 count of (u32, u32)), u16 count of u32 unlocked functions, then a buff block and a
//     cooldown block as in the unit part
//   creature part (after the unit part): u32 spawn id
//   master part (pets, spirits, eagles, after the unit part): ObjGUID master, string name
//   eagle status (after the master part): u8 status, u64 ms since the change
//   static part (after the Locatable part): u32 prototype, u32 spawn id, f32 trigger radius,
//     loot block: u8 kind; kind 1 an item record (opaque here), kind 2 u8 currency type and
//     u64 amount; every kind but 0 then u64 protection stamp, u32 count, the ObjGUIDs
//   statue part (after the Locatable part, no property values): 13 x u32, string name,
//     u8 subtitle, u8 player class
//   aura part (after the Locatable part): u32 spell, u32 level, u32 effect index, ObjGUID
//     owner, bool follow owner
//
// Every later world object part adds its own call here.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "combat/records/CombatRecordWriter.h"
#include "net/TestByteWriter.h"

namespace worldwire {

// The cells the server sends per object type: {32-bit count, 64-bit count}.
struct TypeCounts {
    uint16_t count32 = 0;
    uint16_t count64 = 0;
};

inline TypeCounts CountsOf(uint32_t objectType) {
    switch (objectType) {
    case 2: case 3: case 4: return {4, 3};      // static, effect, aura objects
    case 6: case 7: case 8: return {31, 12};    // pet, eagle, spirit
    case 9: return {34, 12};                    // creature
    case 10: case 13: return {48, 35};          // player, local player
    case 11: return {49, 36};                   // automatic player
    default: return {0, 0};
    }
}

inline size_t MaskBytes(uint32_t bitCount) { return (bitCount + 7) / 8; }

// The fields of the Locatable part, in wire order.
struct LocatableFields {
    uint64_t instance = 0;
    float position[3] = {0, 0, 0};
    float direction[3] = {0, 0, 1};
    uint64_t master = 0;
    std::string masterName;
    uint64_t attach = 0;
    std::string attachNode;  // written only when `attach` is not 0
    int32_t lifeTimeMs = -1;
    int32_t ageMs = 0;
};

// The path block of a unit part: bool moving; when moving face position, target position,
// f32 keep distance, u32 path count, u32 point count, the points; bool turning; when turning
// the target direction.
struct PathFields {
    bool moving = false;
    float face[3] = {0, 0, 0};
    float target[3] = {0, 0, 0};
    float keepDistance = 0;
    uint32_t pathCount = 0;
    std::vector<std::array<float, 3>> points;
    bool turning = false;
    float direction[3] = {0, 0, 1};
};

// The fields of the unit part, in wire order.
struct UnitFields {
    uint32_t entry = 0;
    bool dead = false;
    bool inCombat = false;
    PathFields path;
    std::vector<std::pair<uint32_t, combatwire::BuffFields>> buffs;
    std::array<std::vector<std::pair<uint32_t, combatwire::CooldownFields>>, 3> cooldowns;  // spell, category, global
    std::vector<std::pair<uint32_t, combatwire::ModifierFields>> modifiers;
};

// One appearance record.
struct AppearanceFields {
    uint32_t slot = 0;
    uint32_t itemTypeId = 0;
    uint32_t forgeLevel = 0;
    bool excellent = false;
};

// The fields of the player part, in wire order.
struct PlayerFields {
    std::string name;
    uint32_t guildId = 0;
    std::string guildName;
    int8_t guildPost = 0;
    std::string shopName;
    uint32_t campRank = 0;
    int64_t slaughter = 0;
    bool moving = false;  // the path below is written only when moving
    float target[3] = {0, 0, 0};
    float keepDistance = 0;
    uint32_t pathCount = 0;
    std::vector<std::array<float, 3>> points;
    std::vector<AppearanceFields> appearance;
};

// The local player's part. Item and quest records are opaque bytes here: their layouts
// belong to the item and quest subsystems.
using RawRecords = std::vector<std::vector<uint8_t>>;
using U32Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

struct ExtensionBagFields {
    uint32_t capacity = 0;
    RawRecords items;
};

struct HeroFields {
    uint32_t bagCapacity = 0;
    uint32_t bankCapacity = 0;
    RawRecords equipment, bag, bank;
    std::vector<ExtensionBagFields> extensionBags;
    RawRecords quests;
    std::vector<std::pair<uint32_t, int8_t>> watchedQuests;
    uint32_t questAdd = 0;
    uint32_t signInMonth = 0;
    uint32_t signInDays = 0;
    U32Pairs signIns;
    uint8_t unused1 = 0;
    uint32_t onlineTime = 0;
    U32Pairs onlineRewards;  // reward id, state
    uint8_t unused2 = 0;
    U32Pairs levelRewards;
    std::vector<uint32_t> unlockedFunctions;
    std::vector<std::pair<uint32_t, combatwire::BuffFields>> buffs;
    std::array<std::vector<std::pair<uint32_t, combatwire::CooldownFields>>, 3> cooldowns;  // spell, category, global
};

// A loot block.
struct LootFields {
    uint8_t kind = 0;
    std::vector<uint8_t> itemRecord;  // kind 1
    uint8_t chequeType = 0;           // kind 2
    uint64_t amount = 0;              // kind 2
    uint64_t protectStamp = 0;        // every kind but 0
    std::vector<uint64_t> pickers;    // every kind but 0
};

struct StatueFields {
    std::array<uint32_t, 13> ids{};  // playerId, face ... activationEffect
    std::string name;
    uint8_t subTitle = 0;
    uint8_t playerClass = 0;
};

struct AuraFields {
    uint32_t spell = 0;
    uint32_t level = 0;
    uint32_t effectIndex = 0;
    uint64_t owner = 0;
    bool followOwner = false;
};

class BodyWriter : public wire::ByteWriter<BodyWriter> {
public:
    // --- the parts of creatures, companions and fixed objects ---
    BodyWriter& MasterPart(uint64_t master, const std::string& name) { return U64(master).Str(name); }
    BodyWriter& EagleStatus(uint8_t status, uint64_t ms) { return U8(status).U64(ms); }
    BodyWriter& LootBlock(const LootFields& f) {
        U8(f.kind);
        if (f.kind == 0) return *this;
        if (f.kind == 1) Bytes(f.itemRecord);
        if (f.kind == 2) U8(f.chequeType).U64(f.amount);
        U64(f.protectStamp).U32(static_cast<uint32_t>(f.pickers.size()));
        for (uint64_t picker : f.pickers) U64(picker);
        return *this;
    }
    BodyWriter& StaticPart(uint32_t prototype, uint32_t spawnId, float radius, const LootFields& loot) {
        return U32(prototype).U32(spawnId).F32(radius).LootBlock(loot);
    }
    BodyWriter& StatuePart(const StatueFields& f) {
        for (uint32_t id : f.ids) U32(id);
        return Str(f.name).U8(f.subTitle).U8(f.playerClass);
    }
    BodyWriter& AuraPart(const AuraFields& f) {
        return U32(f.spell).U32(f.level).U32(f.effectIndex).U64(f.owner).Bool(f.followOwner);
    }

    // --- property body: every server cell of the type, unlisted cells 0 ---
    BodyWriter& PropertyBody(uint32_t objectType, const std::map<uint32_t, int32_t>& cells32 = {},
                             const std::map<uint32_t, int64_t>& cells64 = {}) {
        TypeCounts c = CountsOf(objectType);
        for (uint32_t i = 0; i < c.count32; ++i) I32(ValueAt(cells32, i));
        for (uint32_t i = 0; i < c.count64; ++i) I64(ValueAt(cells64, i));
        return *this;
    }

    // --- update bodies ---
    // A mask of `bitCount` bits with exactly `bits` set (bits at or past the count allowed,
    // inside the last byte).
    BodyWriter& Mask(uint32_t bitCount, const std::vector<uint32_t>& bits) {
        std::vector<uint8_t> mask(MaskBytes(bitCount), 0);
        for (uint32_t b : bits)
            if (b / 8 < mask.size()) mask[b / 8] = static_cast<uint8_t>(mask[b / 8] | (1u << (b % 8)));
        return Bytes(mask);
    }
    // Message 64: the mask of the changed cells, then their values in ascending index order.
    BodyWriter& Update32(uint32_t count32, std::vector<std::pair<uint32_t, int32_t>> changes) {
        std::sort(changes.begin(), changes.end());
        Mask(count32, IndicesOf(changes));
        for (auto& [index, value] : changes) I32(value);
        return *this;
    }
    // Message 65, the same with 64-bit values.
    BodyWriter& Update64(uint32_t count64, std::vector<std::pair<uint32_t, int64_t>> changes) {
        std::sort(changes.begin(), changes.end());
        Mask(count64, IndicesOf(changes));
        for (auto& [index, value] : changes) I64(value);
        return *this;
    }

    // --- the Locatable part of a create block ---
    BodyWriter& LocatablePart(const LocatableFields& f) {
        U64(f.instance);
        for (float v : f.position) F32(v);
        for (float v : f.direction) F32(v);
        U64(f.master);
        Str(f.masterName);
        U64(f.attach);
        if (f.attach != 0) Str(f.attachNode);
        I32(f.lifeTimeMs);
        return I32(f.ageMs);
    }

    // --- the unit part of a create block ---
    BodyWriter& PathBlock(const PathFields& p) {
        Bool(p.moving);
        if (p.moving) {
            Vec3(p.face).Vec3(p.target).F32(p.keepDistance).U32(p.pathCount);
            U32(static_cast<uint32_t>(p.points.size()));
            for (const auto& point : p.points) F32(point[0]).F32(point[1]).F32(point[2]);
        }
        Bool(p.turning);
        if (p.turning) Vec3(p.direction);
        return *this;
    }
    // u16 count of (u32 key, buff record).
    BodyWriter& BuffBlock(const std::vector<std::pair<uint32_t, combatwire::BuffFields>>& buffs) {
        U16(static_cast<uint16_t>(buffs.size()));
        for (const auto& [key, buff] : buffs) combatwire::Buff(U32(key), buff);
        return *this;
    }
    // The three groups (spell, category, global), each u16 count of (u32 key, cooldown record).
    BodyWriter& CooldownBlock(const std::array<std::vector<std::pair<uint32_t, combatwire::CooldownFields>>, 3>& groups) {
        for (const auto& group : groups) {
            U16(static_cast<uint16_t>(group.size()));
            for (const auto& [key, cooldown] : group) combatwire::Cooldown(U32(key), cooldown);
        }
        return *this;
    }
    BodyWriter& UnitPart(const UnitFields& f) {
        U32(f.entry).Bool(f.dead).Bool(f.inCombat).PathBlock(f.path).BuffBlock(f.buffs).CooldownBlock(f.cooldowns);
        U16(static_cast<uint16_t>(f.modifiers.size()));
        for (const auto& [spell, modifier] : f.modifiers) combatwire::Modifier(U32(spell), modifier);
        return *this;
    }

    // --- the player part of a create block ---
    BodyWriter& AppearanceList(const std::vector<AppearanceFields>& records) {
        U16(static_cast<uint16_t>(records.size()));
        for (const AppearanceFields& r : records) U32(r.slot).U32(r.itemTypeId).U32(r.forgeLevel).Bool(r.excellent);
        return *this;
    }
    BodyWriter& PlayerPart(const PlayerFields& f) {
        Str(f.name).U32(f.guildId).Str(f.guildName).U8(static_cast<uint8_t>(f.guildPost));
        Str(f.shopName).U32(f.campRank).I64(f.slaughter).Bool(f.moving);
        if (f.moving) {
            Vec3(f.target).F32(f.keepDistance).U32(f.pathCount).U32(static_cast<uint32_t>(f.points.size()));
            for (const auto& point : f.points) F32(point[0]).F32(point[1]).F32(point[2]);
        }
        return AppearanceList(f.appearance);
    }

    // --- the local player's part ---
    BodyWriter& RawList(const RawRecords& records) {
        U16(static_cast<uint16_t>(records.size()));
        for (const auto& record : records) Bytes(record);
        return *this;
    }
    BodyWriter& PairList(const U32Pairs& pairs) {
        U8(static_cast<uint8_t>(pairs.size()));
        for (const auto& [a, b] : pairs) U32(a).U32(b);
        return *this;
    }
    BodyWriter& HeroPart(const HeroFields& f) {
        U32(f.bagCapacity).U32(f.bankCapacity).RawList(f.equipment).RawList(f.bag).RawList(f.bank);
        U8(static_cast<uint8_t>(f.extensionBags.size()));
        for (const auto& bag : f.extensionBags) U32(bag.capacity).RawList(bag.items);
        RawList(f.quests).U16(static_cast<uint16_t>(f.watchedQuests.size()));
        for (const auto& [quest, status] : f.watchedQuests) U32(quest).U8(static_cast<uint8_t>(status));
        U32(f.questAdd);
        U32(f.signInMonth).U32(f.signInDays).PairList(f.signIns).U8(f.unused1).U32(f.onlineTime);
        PairList(f.onlineRewards).U8(f.unused2).PairList(f.levelRewards);
        U16(static_cast<uint16_t>(f.unlockedFunctions.size()));
        for (uint32_t id : f.unlockedFunctions) U32(id);
        return BuffBlock(f.buffs).CooldownBlock(f.cooldowns);
    }

private:
    template <class V> static V ValueAt(const std::map<uint32_t, V>& cells, uint32_t i) {
        auto it = cells.find(i);
        return it == cells.end() ? V{0} : it->second;
    }
    template <class V> static std::vector<uint32_t> IndicesOf(const std::vector<std::pair<uint32_t, V>>& changes) {
        std::vector<uint32_t> bits;
        for (auto& change : changes) bits.push_back(change.first);
        return bits;
    }
};

} // namespace worldwire
