// The two forms of the item record, read by one walk over its fields.
//
//   head   u32 itemGuid, u32 itemTypeID, u32 itemCount, u32 itemOwner, u32 itemStatus
//   bit 0  i64 itemExpireTime
//   bit 1  u32 itemConsumableUseCount
//   bit 2  u32 itemTransactionCount
//   bit 3  bool itemEquipIsHighestGrade, bool itemEquipIsUnbindEnable, u32 itemEquipForgeLevel,
//          u32 itemEquipAdditionLevel, u8 itemEquipRegenerateAttrIdx, f32 itemEquipRegenerateAttrVal,
//          u32 itemDurability, u64 itemWearDuration, u32 itemEquipApplyWeight, lists of
//          u8 itemEquipSpellIdxs, u8 itemEquipExcellentAttrIdxs, u8 itemEquipLuckyAttrIdxs,
//          u8 itemEquipTopForgeAttrIdxs, u32 itemEquipInlayGems, (i16, u32) itemEquipInlayGemsLucky,
//          u32 itemEquipFixedAttrTypes, f64 itemEquipFixedAttrVules, then u8 itemInlayEssence,
//          u32 itemEssenceSpellId, u32 itemEquipRegenerateLastForgeLevel
//   bit 4  list of (u8 lv, u8 attrIdx) itemErtl
//   bit 5  u32 itemAmuletForgeLevel, u32 itemDurability, u64 itemWearDuration, u8 hole count,
//          per hole u8 number, u32 ertlID and, when ertlID is not 0, a list of (lv, attrIdx)
//   bit 6  u32 itemWingForgeLevel, u32 itemWingAdditionLevel, u32 itemDurability,
//          u64 itemWearDuration, lists of u8 itemWingExcellentAttrIdxs, u8 itemWingErtlAttrIdxs,
//          then u8 itemWingErtlAttrLevel, u8 itemInlayEssence, u32 itemEssenceSpellId, lists
//          of u8 itemWingLuckyAttrIdxs, u8 itemWingAdditionAttrIdxs
//   bit 7  u32 itemMountLevel, u32 itemMountExp, i32 itemCreatureLife
//   bit 8  u32 itemEagleLevel, u32 itemEagleExp, u32 itemDurability, u64 itemWearDuration
//   bit 9  u32 petConverterProgress
//   bit 10 i32 itemCreatureLife
//
// A list is a u8 count and that many elements. A field that several present sections carry
// takes the last one's value. Bits 11 to 31 carry nothing.
#include "features/items/records/inst_item_prop.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "app/Utils.h"
#include "buffer/NetBuffer.h"
#include "data/TextUnpacker.h"
#include "platform/Log.h"

namespace {

constexpr int32_t kLastSectionBit = 10;

// The binary form: little-endian through the buffer, which throws past the message.
class BinaryFields {
public:
    explicit BinaryFields(NetBuffer& packet) : mPacket(packet) {}
    uint8_t U8(const char*) { return mPacket.Read<uint8_t>(); }
    bool Bool(const char*) { return mPacket.Read<bool>(); }
    uint32_t U32(const char*) { return mPacket.Read<uint32_t>(); }
    int32_t I32(const char*) { return mPacket.Read<int32_t>(); }
    uint64_t U64(const char*) { return mPacket.Read<uint64_t>(); }
    int64_t I64(const char*) { return mPacket.Read<int64_t>(); }
    double F64(const char*) { return mPacket.Read<double>(); }
    float RegenerateValue(const char*) { return mPacket.Read<float>(); }
    int16_t LuckyKey(const char*) { return mPacket.Read<int16_t>(); }
    uint32_t FixedAttrType(const char* field) { return U32(field); }

private:
    NetBuffer& mPacket;
};

// The text form: one number and its separator per field. The unpacker reads 0 past the end,
// so the end is tested before every field.
class TextFields {
public:
    explicit TextFields(TextUnpacker& unpacker) : mText(unpacker) {}
    uint8_t U8(const char* field) { return Next(field).UnpackByte(); }
    bool Bool(const char* field) { return Next(field).UnpackBool(); }
    uint32_t U32(const char* field) { return Next(field).UnpackUInt32(); }
    int32_t I32(const char* field) { return Next(field).UnpackInt32(); }
    uint64_t U64(const char* field) { return Next(field).UnpackUInt64(); }
    int64_t I64(const char* field) { return Next(field).UnpackInt64(); }
    double F64(const char* field) { return Next(field).UnpackDouble(); }
    // Digits only.
    float RegenerateValue(const char* field) { return static_cast<float>(Next(field).UnpackUInt32()); }
    // Signed, cut to its low 16 bits.
    int16_t LuckyKey(const char* field) { return static_cast<int16_t>(Next(field).UnpackInt32()); }
    uint32_t FixedAttrType(const char* field) {
        const uint32_t type = U32(field);
        plaf::Log::Info(StringBuilderManager::Format("inst_item_prop fixed attr type {0}", type));
        return type;
    }

private:
    TextUnpacker& Next(const char* field) {
        if (mText.IsEmpty()) throw ItemRecordFormatError(std::string("item record: text ends before ") + field);
        return mText;
    }
    TextUnpacker& mText;
};

template <class Fields> class RecordReader {
public:
    RecordReader(inst_item_prop& record, Fields& in) : r(record), in(in) {}

    void Read() {
        r.itemGuid = in.U32("itemGuid");
        r.itemTypeID = in.U32("itemTypeID");
        r.itemCount = in.U32("itemCount");
        r.itemOwner = in.U32("itemOwner");
        r.itemStatus = in.U32("itemStatus");
        for (int32_t bit = 0; bit <= kLastSectionBit; ++bit)
            if (Utils::BIT_ISSET(r.itemStatus, bit)) Section(static_cast<inst_item_prop::Status>(bit));
    }

private:
    using Status = inst_item_prop::Status;

    void Section(Status bit) {
        switch (bit) {
        case Status::Expirable: r.itemExpireTime = in.I64("itemExpireTime"); break;
        case Status::Consumable: r.itemConsumableUseCount = in.U32("itemConsumableUseCount"); break;
        case Status::Transaction: r.itemTransactionCount = in.U32("itemTransactionCount"); break;
        case Status::Equipment: Equipment(); break;
        case Status::Ertl: Stages(r.itemErtl, "itemErtl"); break;
        case Status::Amulet: Amulet(); break;
        case Status::Wing: Wing(); break;
        case Status::Mount:
            r.itemMountLevel = in.U32("itemMountLevel");
            r.itemMountExp = in.U32("itemMountExp");
            r.itemCreatureLife = in.I32("itemCreatureLife");
            break;
        case Status::Eagle:
            r.itemEagleLevel = in.U32("itemEagleLevel");
            r.itemEagleExp = in.U32("itemEagleExp");
            Wear();
            break;
        case Status::PetConverter: r.petConverterProgress = in.U32("petConverterProgress"); break;
        case Status::Pet_Guard: r.itemCreatureLife = in.I32("itemCreatureLife"); break;
        default: break;
        }
    }

    void Equipment() {
        r.itemEquipIsHighestGrade = in.Bool("itemEquipIsHighestGrade");
        r.itemEquipIsUnbindEnable = in.Bool("itemEquipIsUnbindEnable");
        r.itemEquipForgeLevel = in.U32("itemEquipForgeLevel");
        r.itemEquipAdditionLevel = in.U32("itemEquipAdditionLevel");
        r.itemEquipRegenerateAttrIdx = in.U8("itemEquipRegenerateAttrIdx");
        r.itemEquipRegenerateAttrVal = in.RegenerateValue("itemEquipRegenerateAttrVal");
        Wear();
        r.itemEquipApplyWeight = in.U32("itemEquipApplyWeight");
        Bytes(r.itemEquipSpellIdxs, "itemEquipSpellIdxs");
        Bytes(r.itemEquipExcellentAttrIdxs, "itemEquipExcellentAttrIdxs");
        Bytes(r.itemEquipLuckyAttrIdxs, "itemEquipLuckyAttrIdxs");
        Bytes(r.itemEquipTopForgeAttrIdxs, "itemEquipTopForgeAttrIdxs");
        List(r.itemEquipInlayGems, "itemEquipInlayGems", [this](const char* f) { return in.U32(f); });
        List(r.itemEquipInlayGemsLucky, "itemEquipInlayGemsLucky", [this](const char* f) {
            const int16_t key = in.LuckyKey(f);
            return std::pair<int16_t, uint32_t>(key, in.U32(f));
        });
        List(r.itemEquipFixedAttrTypes, "itemEquipFixedAttrTypes", [this](const char* f) { return in.FixedAttrType(f); });
        List(r.itemEquipFixedAttrVules, "itemEquipFixedAttrVules", [this](const char* f) { return in.F64(f); });
        Essence();
        r.itemEquipRegenerateLastForgeLevel = in.U32("itemEquipRegenerateLastForgeLevel");
    }

    void Amulet() {
        r.itemAmuletForgeLevel = in.U32("itemAmuletForgeLevel");
        Wear();
        const uint8_t holes = in.U8("itemAmuletErtl");
        if (!r.itemAmuletErtl) r.itemAmuletErtl = std::make_shared<inst_item_prop::AmuletErtlMap>();
        r.itemAmuletErtl->Clear();
        r.itemAmuletErtl->Reserve(holes);
        for (uint8_t i = 0; i < holes; ++i) {
            const uint8_t hole = in.U8("itemAmuletErtl");
            if (r.itemAmuletErtl->Find(hole))
                throw ItemRecordFormatError(StringBuilderManager::Format("item record: amulet hole {0} appears twice", hole));
            inst_item_prop::Ertl4Amulet ertl;
            ertl.ertlID = in.U32("ertlID");
            if (ertl.ertlID != 0) Stages(ertl.ertlAttr, "ertlAttr");
            r.itemAmuletErtl->Add(hole, std::move(ertl));
        }
    }

    void Wing() {
        r.itemWingForgeLevel = in.U32("itemWingForgeLevel");
        r.itemWingAdditionLevel = in.U32("itemWingAdditionLevel");
        Wear();
        Bytes(r.itemWingExcellentAttrIdxs, "itemWingExcellentAttrIdxs");
        Bytes(r.itemWingErtlAttrIdxs, "itemWingErtlAttrIdxs");
        r.itemWingErtlAttrLevel = in.U8("itemWingErtlAttrLevel");
        Essence();
        Bytes(r.itemWingLuckyAttrIdxs, "itemWingLuckyAttrIdxs");
        Bytes(r.itemWingAdditionAttrIdxs, "itemWingAdditionAttrIdxs");
    }

    void Wear() {
        r.itemDurability = in.U32("itemDurability");
        r.itemWearDuration = in.U64("itemWearDuration");
    }
    void Essence() {
        r.itemInlayEssence = in.U8("itemInlayEssence");
        r.itemEssenceSpellId = in.U32("itemEssenceSpellId");
    }

    // A u8 count n: the list made exactly n long (created when absent, else the same object),
    // then elements 0 to n - 1 overwritten in order.
    template <class T, class ReadOne> void List(SharedList<T>& list, const char* field, ReadOne readOne) {
        const uint8_t count = in.U8(field);
        Utils::ResizeList(list, count);
        for (uint8_t i = 0; i < count; ++i) (*list)[i] = readOne(field);
    }
    void Bytes(SharedList<uint8_t>& list, const char* field) {
        List(list, field, [this](const char* f) { return in.U8(f); });
    }
    void Stages(SharedList<inst_item_prop::ErtlStageInfo>& list, const char* field) {
        List(list, field, [this](const char*) {
            inst_item_prop::ErtlStageInfo stage;
            stage.lv = in.U8("lv");
            stage.attrIdx = in.U8("attrIdx");
            return stage;
        });
    }

    inst_item_prop& r;
    Fields& in;
};

} // namespace

void inst_item_prop::Load(NetBuffer& packet) {
    BinaryFields in(packet);
    RecordReader<BinaryFields>(*this, in).Read();
}

void inst_item_prop::Load(TextUnpacker& unpacker) {
    TextFields in(unpacker);
    RecordReader<TextFields>(*this, in).Read();
}
