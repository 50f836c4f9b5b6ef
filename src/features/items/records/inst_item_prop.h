// The item record as the game server sends it: identity, type, count, binding, a word of
// status bits and one optional section per item family. It is read in place from a message
// (binary form) or from a text field of another server record (text form); see Load.
//
// Lists and the amulet hole dictionary are shared objects, absent (null) on a new record.
// Loading again into a kept record resizes and overwrites the lists it reads in place and
// keeps every field of a section that is absent, so whoever holds the record (an item, a
// loot drop, a window's data) sees the new values. A copy (Clone, or the copy constructor)
// shares the lists, the dictionary and the stage lists with its source. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/RowList.h"
#include "features/items/records/FSpellInfo.h"

class NetBuffer;
class TextUnpacker;

// A record that cannot be as it was sent (a text that ends early, a hole listed twice); the
// message names the problem ("item record: ...").
class ItemRecordFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An attribute with its value.
struct FAttrInfo {
    uint32_t id = 0;
    double value = 0;
};

// A list of the record: null while absent, shared between a record and its copies.
template <class T> using SharedList = std::shared_ptr<std::vector<T>>;

class inst_item_prop {
public:
    // The status bits of itemStatus (bit numbers). Bits 0 to 10 each announce a section;
    // Equipping marks an item in use. The second run names kinds no section is bound to.
    enum class Status : int32_t {
        Expirable = 0,
        Consumable = 1,
        Transaction = 2,
        Equipment = 3,
        Ertl = 4,
        Amulet = 5,
        Wing = 6,
        Mount = 7,
        Eagle = 8,
        PetConverter = 9,
        Pet_Guard = 10,
        Equipping = 31,

        Constant = 0,
        Separate = 1,
        MountEquipment = 2,
        PetSpellPearl = 3,
        Ornament = 4,
        Practice = 5,
        Seal = 6,
        Medal = 7,
        Fish = 8,
        Book = 9,
        SheWu = 10,
    };

    // One stage of an element item.
    struct ErtlStageInfo {
        uint8_t lv = 0;
        uint8_t attrIdx = 0;
        bool operator==(const ErtlStageInfo&) const = default;
    };
    // The element item in one amulet hole; no stages (null) for an empty hole (ertlID 0).
    struct Ertl4Amulet {
        uint32_t ertlID = 0;
        SharedList<ErtlStageInfo> ertlAttr;
    };
    // Hole number to element item, enumerated in the order the holes were added.
    class AmuletErtlMap {
    public:
        using Entry = std::pair<uint8_t, Ertl4Amulet>;
        // The hole's entry, or null.
        const Ertl4Amulet* Find(uint8_t hole) const {
            for (const Entry& e : mEntries)
                if (e.first == hole) return &e.second;
            return nullptr;
        }
        // False (and nothing added) when the hole has an entry already.
        bool Add(uint8_t hole, Ertl4Amulet ertl) {
            if (Find(hole)) return false;
            mEntries.emplace_back(hole, std::move(ertl));
            return true;
        }
        void Clear() { mEntries.clear(); }
        void Reserve(size_t n) { mEntries.reserve(n); }
        size_t size() const { return mEntries.size(); }
        bool empty() const { return mEntries.empty(); }
        std::vector<Entry>::const_iterator begin() const { return mEntries.begin(); }
        std::vector<Entry>::const_iterator end() const { return mEntries.end(); }

    private:
        std::vector<Entry> mEntries;
    };

    // The value records of the fields that neither form carries.
    struct OrnamentXiLian {
        uint32_t quality = 0;
        uint32_t type = 0;
        double value = 0;
    };
    struct OrnamentCultivate {
        uint32_t type = 0;
        double value = 0;
    };
    struct OrnamentHoleInfo {
        uint32_t holeID = 0;
        uint32_t holeAttrIdx = 0;
    };
    struct YunLingInfo {
        uint32_t cultivateProgress = 0;
        uint32_t cultivateLevel = 0;
        double smeltAttrVal = 0;
        double smeltTempAttrVal = 0;
    };
    struct HoleInfo {
        uint32_t holeItemId = 0;
        uint32_t holeAttrIdx = 0;
    };
    struct SealAttr {
        uint32_t level = 0;
        uint32_t progress = 0;
    };
    struct MedalEncantmentStone {
        uint32_t itemTypeId = 0;
        uint64_t setTime = 0;
    };
    struct BookAttrs {
        SharedList<FAttrInfo> baseAttr;
        SharedList<FAttrInfo> growAttr;
    };
    struct StarAndQuality {
        uint32_t star = 0;
        uint32_t quality = 0;
        std::string qualityEffectName;
        uint32_t showSatrEffect = 0;
    };

    // --- the fields the two forms fill ---
    uint32_t itemGuid = 0;
    uint32_t itemTypeID = 0;
    uint32_t itemCount = 0;
    uint32_t itemOwner = 0;  // not 0: the item is bound
    uint32_t itemStatus = 0;
    uint32_t itemDurability = 0;
    uint64_t itemWearDuration = 0;
    int64_t itemExpireTime = 0;  // 0: does not expire
    uint32_t itemConsumableUseCount = 0;
    uint32_t itemTransactionCount = 0;
    bool itemEquipIsHighestGrade = false;
    bool itemEquipIsUnbindEnable = false;
    uint32_t itemEquipApplyWeight = 0;
    uint32_t itemEquipForgeLevel = 0;
    uint32_t itemEquipAdditionLevel = 0;
    uint8_t itemEquipRegenerateAttrIdx = 0;
    float itemEquipRegenerateAttrVal = 0;  // 0: none
    uint32_t itemEquipRegenerateLastForgeLevel = 0;
    SharedList<uint8_t> itemEquipSpellIdxs;
    SharedList<uint8_t> itemEquipExcellentAttrIdxs;
    SharedList<uint8_t> itemEquipLuckyAttrIdxs;
    SharedList<uint8_t> itemEquipTopForgeAttrIdxs;
    SharedList<uint32_t> itemEquipFixedAttrTypes;
    SharedList<double> itemEquipFixedAttrVules;
    SharedList<uint32_t> itemEquipInlayGems;
    SharedList<std::pair<int16_t, uint32_t>> itemEquipInlayGemsLucky;  // key, FluorescenceLuckyAtt id
    uint32_t petConverterProgress = 0;
    uint32_t itemEssenceSpellId = 0;
    uint8_t itemInlayEssence = 0;
    SharedList<ErtlStageInfo> itemErtl;
    std::shared_ptr<AmuletErtlMap> itemAmuletErtl;
    uint32_t itemAmuletForgeLevel = 0;
    uint32_t itemWingForgeLevel = 0;
    uint32_t itemWingAdditionLevel = 0;
    SharedList<uint8_t> itemWingExcellentAttrIdxs;
    SharedList<uint8_t> itemWingErtlAttrIdxs;
    uint8_t itemWingErtlAttrLevel = 0;
    SharedList<uint8_t> itemWingLuckyAttrIdxs;
    SharedList<uint8_t> itemWingAdditionAttrIdxs;
    uint32_t itemMountLevel = 0;
    uint32_t itemMountExp = 0;
    uint32_t itemEagleLevel = 0;
    uint32_t itemEagleExp = 0;
    int32_t itemCreatureLife = 0;

    // --- fields no form carries: their defaults unless code sets them on a record of its own ---
    float itemRichValue = 0;
    uint32_t itemEquipGrowLevel = 0;
    SharedList<double> itemEquipBaseAttrs;
    SharedList<double> itemEquipGrowAttrs;
    SharedList<double> itemEquipSeriesAttrs;
    uint32_t itemEquipReputLevel = 0;
    SharedList<double> itemEquipReputAttrs;
    SharedList<OrnamentXiLian> ornamentXiLianAttrs;
    SharedList<YunLingInfo> itemEquipYunLingInfos;
    SharedList<HoleInfo> itemEquipHoleInfos;
    uint32_t itemEquipQiHunItemId = 0;
    uint32_t harnessAttr_level = 0;
    uint32_t harnessAttr_progress = 0;
    SharedList<FAttrInfo> harnessAttrs;
    bool itemPetSpellIsGenCastable = false;
    uint32_t itemPetSpellGenCastLuckyValue = 0;
    SharedList<FSpellInfo> itemPetSpellInfos;
    uint32_t itemPetProtoID = 0;
    uint32_t itemPracticetime = 0;
    SharedList<SealAttr> m_itemSealAttr;
    uint32_t m_usedHunShiCount = 0;
    uint32_t itemMedalLevel = 0;
    uint32_t itemMedalProgress = 0;
    uint32_t itemMedalTotalProgress = 0;
    MedalEncantmentStone itemMedalStone;
    uint32_t fishWeight = 0;
    uint32_t bookLevel = 0;
    uint32_t bookExp = 0;
    BookAttrs bookAttrs;
    StarAndQuality starAndQuality;
    uint32_t shenWuJinCuiLevel = 0;

    // Reads the binary form at the read position and leaves it right behind the record: the
    // head (u32 itemGuid, itemTypeID, itemCount, itemOwner, itemStatus), then the section of
    // every status bit 0 to 10 that is set, in that order (inst_item_prop_load.cpp lists
    // them). A record cut short throws NetBufferOutOfRange at the first missing field; a hole
    // listed twice throws ItemRecordFormatError. What was read before stays.
    void Load(NetBuffer& packet);
    // The same fields in the same order from text, each a decimal number followed by one
    // character; leaves the unpacker behind the record's last separator. Differences: the
    // regenerate value is a whole number, each lucky-gem key is signed and cut to 16 bits,
    // and each fixed attribute type read is logged. A text that ends before a field throws
    // ItemRecordFormatError "item record: text ends before <field>" and reads nothing past it.
    void Load(TextUnpacker& unpacker);

    // A new record with every field copied; lists, dictionary and stage lists shared.
    std::shared_ptr<inst_item_prop> Clone() const { return std::make_shared<inst_item_prop>(*this); }

    bool HasStatus(Status bit) const;
    // The display quality: the prototype's itemQuality for items that are not equipment; for
    // equipment the larger of it and 6 for a suit item, else 5 with excellent attributes,
    // else 2 with inlaid gems, else 1 with lucky attributes. 0 (and a warning) for a type
    // without a prototype row.
    uint32_t GetQuality() const;
    // The pieceSetID of the first ItemEquipSuit row, in table order, whose itemTypeID list
    // holds this type; 0 when none does.
    uint32_t GetSuitId() const;
    // Lucky attributes present.
    bool IsBlueEquip() const { return HasAny(itemEquipLuckyAttrIdxs); }
    // Inlaid gems present.
    bool IsPurpleEquip() const { return HasAny(itemEquipInlayGems); }
    // Sorts the record's own excellent indexes ascending in place and returns that list (null
    // when absent).
    const SharedList<uint8_t>& GetOrderItemEquipExcellentAttrIdxs();
    // The wing prototype row's own excellentAttKeys2 list; null without a row or when it is empty.
    const RowList<uint32_t>* GetItemexcellentAttKeys() const;
    uint32_t FishWeight() const { return fishWeight; }

    // The list exists and holds something.
    template <class T> static bool HasAny(const SharedList<T>& list) { return list && !list->empty(); }
};
