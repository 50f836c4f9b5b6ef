/*
 * Turns a set of item fields into the binary or the text form that the tests feed to the record
 * reader. A single walk fixes the order of the fields and uses the status bits to decide which
 * sections are written, while a sink decides how each value looks in its form. Because both forms
 * and the list of field ends come from that walk, a change of order there applies to all of them
 * alike. The builders at the end supply the starting fields, from a bare head up to a record with
 * all eleven sections.
 */
#include "features/items/records/ItemRecordWriter.h"

#include <charconv>
#include <system_error>

#include "net/TestByteWriter.h"

namespace itemwire {
namespace {

// Where the walk writes each kind of field.
class Sink {
public:
    virtual ~Sink() = default;
    // Takes a wide value so that each sink can decide what to do with it: 300 becomes the byte 44
    // in binary but stays "300" in text.
    virtual void U8(uint64_t v) = 0;  // counts and byte fields
    virtual void U32(uint32_t v) = 0;
    virtual void I32(int32_t v) = 0;
    virtual void U64(uint64_t v) = 0;
    virtual void I64(int64_t v) = 0;
    virtual void F64(double v) = 0;
    // This and the lucky key have calls of their own because the two forms encode them
    // differently: a 4-byte float against a whole number, and a 16-bit key against a full one.
    virtual void RegenerateValue(float v) = 0;
    virtual void LuckyKey(int32_t v) = 0;
    void Bool(bool v) { U8(v ? 1 : 0); }
};

// Also notes where each field ends.
class BinarySink : public Sink, public wire::ByteWriter<BinarySink> {
public:
    // The qualified name calls the base writer; a plain U8 would call this override again without
    // end. The write is an argument of End, so it is finished before End takes the size.
    void U8(uint64_t v) override { End(ByteWriter::U8(static_cast<uint8_t>(v))); }
    void U32(uint32_t v) override { End(ByteWriter::U32(v)); }
    void I32(int32_t v) override { End(ByteWriter::I32(v)); }
    void U64(uint64_t v) override { End(ByteWriter::U64(v)); }
    void I64(int64_t v) override { End(ByteWriter::I64(v)); }
    void F64(double v) override { End(ByteWriter::F64(v)); }
    void RegenerateValue(float v) override { End(ByteWriter::F32(v)); }
    void LuckyKey(int32_t v) override {
        // Two bytes with the low 16 bits of the key: -1 is written as 0xFFFF and 70000 as 4464.
        End(ByteWriter::U16(static_cast<uint16_t>(static_cast<int16_t>(v))));
    }
    // Offsets in rising order, one per value written, list counts included. The last one equals
    // the size of the record.
    std::vector<size_t> ends;

private:
    void End(BinarySink& self) { ends.push_back(self.Size()); }
};

class TextSink : public Sink {
public:
    explicit TextSink(char separator) : mSeparator(separator) {}
    void U8(uint64_t v) override { Number(v); }
    void U32(uint32_t v) override { Number(v); }
    void I32(int32_t v) override { Number(v); }
    void U64(uint64_t v) override { Number(v); }
    void I64(int64_t v) override { Number(v); }
    void F64(double v) override { Number(v); }
    // Drops any fraction, so 40.0 gives "40" and 2.7 would give "2". The value must not be
    // negative or beyond the uint32_t range, as the conversion is undefined there.
    void RegenerateValue(float v) override { Number(static_cast<uint32_t>(v)); }
    void LuckyKey(int32_t v) override { Number(v); }
    const std::string& Text() const { return mText; }

private:
    template <class T> void Number(T v) {
        // A 64-bit integer needs at most 20 characters and a double in shortest form at most 24,
        // so 64 are enough. The shortest form reads back to exactly the same double.
        char digits[64];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
        mText.append(digits, end);
        // The separator follows each number, the last one included, so records can be joined by
        // simply appending their texts.
        mText += mSeparator;
    }
    char mSeparator;
    std::string mText;
};

template <class T, class Each> void List(Sink& out, const std::vector<T>& list, Each each) {
    // The count goes first and takes one byte in the binary form. Keep lists at 255 entries or
    // fewer: 256 would be written as count 0 with 256 entries behind it.
    out.U8(list.size());
    for (const T& v : list) each(v);
}
// The entries are held as 32-bit numbers but written through U8, so the text form can carry values
// that do not fit in a byte.
void Bytes(Sink& out, const std::vector<uint32_t>& list) {
    List(out, list, [&](uint32_t v) { out.U8(v); });
}
void Stages(Sink& out, const std::vector<Stage>& stages) {
    List(out, stages, [&](const Stage& s) {
        out.U8(s.lv);
        out.U8(s.attrIdx);
    });
}

// The calls stand in the order of the record's layout, and swapping two of them changes both
// forms. With every list empty the section takes 48 binary bytes: 31 up to the weight, 8 counts
// and 9 behind the lists.
void EquipmentPart(Sink& out, const EquipmentSection& e) {
    out.Bool(e.itemEquipIsHighestGrade);
    out.Bool(e.itemEquipIsUnbindEnable);
    out.U32(e.itemEquipForgeLevel);
    out.U32(e.itemEquipAdditionLevel);
    out.U8(e.itemEquipRegenerateAttrIdx);
    out.RegenerateValue(e.itemEquipRegenerateAttrVal);
    out.U32(e.itemDurability);
    out.U64(e.itemWearDuration);
    out.U32(e.itemEquipApplyWeight);
    Bytes(out, e.itemEquipSpellIdxs);
    Bytes(out, e.itemEquipExcellentAttrIdxs);
    Bytes(out, e.itemEquipLuckyAttrIdxs);
    Bytes(out, e.itemEquipTopForgeAttrIdxs);
    List(out, e.itemEquipInlayGems, [&](uint32_t v) { out.U32(v); });
    // An entry takes 6 bytes in binary, 2 for the key and 4 for the gem.
    List(out, e.itemEquipInlayGemsLucky, [&](const std::pair<int32_t, uint32_t>& p) {
        out.LuckyKey(p.first);
        out.U32(p.second);
    });
    // Types and values are two lists with a count each, not pairs. Nothing here forces equal
    // lengths, so a fixture has to fill both.
    List(out, e.itemEquipFixedAttrTypes, [&](uint32_t v) { out.U32(v); });
    List(out, e.itemEquipFixedAttrVules, [&](double v) { out.F64(v); });
    out.U8(e.itemInlayEssence);
    out.U32(e.itemEssenceSpellId);
    out.U32(e.itemEquipRegenerateLastForgeLevel);
}

void AmuletPart(Sink& out, const AmuletSection& a) {
    out.U32(a.itemAmuletForgeLevel);
    out.U32(a.itemDurability);
    out.U64(a.itemWearDuration);
    List(out, a.holes, [&](const Hole& h) {
        out.U8(h.number);
        out.U32(h.ertlID);
        // A hole with ertlID 0 gets no stage count at all, not a count of 0, so it takes 5 bytes
        // in binary. Stages given for such a hole are ignored.
        if (h.ertlID != 0) Stages(out, h.stages);
    });
}

void WingPart(Sink& out, const WingSection& w) {
    out.U32(w.itemWingForgeLevel);
    out.U32(w.itemWingAdditionLevel);
    // Durability, wear and essence come from the wing's own copies, so a test can give each
    // section different values and see which one the reader keeps.
    out.U32(w.itemDurability);
    out.U64(w.itemWearDuration);
    Bytes(out, w.itemWingExcellentAttrIdxs);
    Bytes(out, w.itemWingErtlAttrIdxs);
    out.U8(w.itemWingErtlAttrLevel);
    out.U8(w.itemInlayEssence);
    out.U32(w.itemEssenceSpellId);
    Bytes(out, w.itemWingLuckyAttrIdxs);
    Bytes(out, w.itemWingAdditionAttrIdxs);
}

void Write(Sink& out, const ItemFields& r) {
    out.U32(r.itemGuid);
    out.U32(r.itemTypeID);
    out.U32(r.itemCount);
    out.U32(r.itemOwner);
    // Written exactly as given, including bits above 10 for which nothing follows.
    out.U32(r.itemStatus);
    const auto has = [&](int bit) { return (r.itemStatus & Bit(bit)) != 0; };
    // Sections follow in rising bit order. Fields of a section whose bit is clear are skipped even
    // when they are filled.
    if (has(0)) out.I64(r.itemExpireTime);
    if (has(1)) out.U32(r.itemConsumableUseCount);
    if (has(2)) out.U32(r.itemTransactionCount);
    if (has(3)) EquipmentPart(out, r.equipment);
    if (has(4)) Stages(out, r.itemErtl);
    if (has(5)) AmuletPart(out, r.amulet);
    if (has(6)) WingPart(out, r.wing);
    if (has(7)) {
        out.U32(r.mount.itemMountLevel);
        out.U32(r.mount.itemMountExp);
        out.I32(r.mount.itemCreatureLife);
    }
    if (has(8)) {
        out.U32(r.eagle.itemEagleLevel);
        out.U32(r.eagle.itemEagleExp);
        out.U32(r.eagle.itemDurability);
        out.U64(r.eagle.itemWearDuration);
    }
    if (has(9)) out.U32(r.petConverterProgress);
    // Signed like the mount's life. It comes last, so it is the value left in a reader that stores
    // both lives in one field.
    if (has(10)) out.I32(r.guardCreatureLife);
}

} // namespace

std::vector<uint8_t> Binary(const ItemFields& record) {
    BinarySink out;
    Write(out, record);
    return out.Bytes();
}

std::vector<size_t> BinaryFieldEnds(const ItemFields& record) {
    BinarySink out;
    // Runs the walk a second time and returns the offsets in place of the bytes. A plain record
    // gives 4, 8, 12, 16 and 20.
    Write(out, record);
    return out.ends;
}

std::string Text(const ItemFields& record, char separator) {
    TextSink out(separator);
    Write(out, record);
    return out.Text();
}

ItemFields Plain(uint32_t itemTypeID, uint32_t itemCount) {
    ItemFields r;
    r.itemGuid = 1;
    r.itemTypeID = itemTypeID;
    r.itemCount = itemCount;
    return r;
}

ItemFields Equipment(uint32_t itemTypeID, std::vector<uint32_t> excellent) {
    ItemFields r = Plain(itemTypeID, 1);
    // Bit 3 alone, so equipment is the one section written. Tests add further bits with |=.
    r.itemStatus = Bit(3);
    r.equipment.itemEquipExcellentAttrIdxs = std::move(excellent);
    return r;
}

ItemFields Full() {
    ItemFields r;
    r.itemGuid = 70001;
    r.itemTypeID = 2001;
    r.itemCount = 3;
    r.itemOwner = 9;
    // 0x7FF is bits 0 to 10, one for each of the eleven sections.
    r.itemStatus = 0x7FF;
    // A negative time makes a reader that treats it as unsigned show a wrong value.
    r.itemExpireTime = -1'700'000'000;
    r.itemConsumableUseCount = 4;
    r.itemTransactionCount = 5;
    EquipmentSection& e = r.equipment;
    e.itemEquipIsHighestGrade = true;
    e.itemEquipIsUnbindEnable = true;
    e.itemEquipForgeLevel = 12;
    e.itemEquipAdditionLevel = 7;
    e.itemEquipRegenerateAttrIdx = 2;
    // A whole number, so that the text form, which drops fractions, reads back to the same value
    // as the binary one.
    e.itemEquipRegenerateAttrVal = 40;
    e.itemDurability = 100;
    // Needs more than 32 bits: 2 to the power of 32, plus 2.
    e.itemWearDuration = 0x1'0000'0002;
    e.itemEquipApplyWeight = 6;
    e.itemEquipSpellIdxs = {1, 2};
    // Deliberately out of order: loading must keep 5, 1, 3 as written.
    e.itemEquipExcellentAttrIdxs = {5, 1, 3};
    e.itemEquipLuckyAttrIdxs = {4};
    e.itemEquipTopForgeAttrIdxs = {8, 9};
    e.itemEquipInlayGems = {3001, 0, 3002};
    e.itemEquipInlayGemsLucky = {{-1, 801}, {2, 802}};
    e.itemEquipFixedAttrTypes = {11, 12};
    // Both values are exact in binary floating point, so they print without rounding.
    e.itemEquipFixedAttrVules = {2.5, -0.125};
    e.itemInlayEssence = 1;
    e.itemEssenceSpellId = 501;
    e.itemEquipRegenerateLastForgeLevel = 10;
    r.itemErtl = {{1, 2}, {3, 4}};
    // Hole 3 stands before hole 2 and has ertlID 0, which covers both the reading order and a hole
    // without stages in the middle of the list.
    r.amulet = {6, 200, 77, {{1, 4001, {{2, 5}}}, {3, 0, {}}, {2, 4002, {{1, 1}, {2, 2}}}}};
    WingSection& w = r.wing;
    w.itemWingForgeLevel = 8;
    w.itemWingAdditionLevel = 3;
    w.itemDurability = 300;
    w.itemWearDuration = 99;
    w.itemWingExcellentAttrIdxs = {2, 3};
    w.itemWingErtlAttrIdxs = {4};
    w.itemWingErtlAttrLevel = 5;
    w.itemInlayEssence = 2;
    w.itemEssenceSpellId = 502;
    w.itemWingLuckyAttrIdxs = {6};
    w.itemWingAdditionAttrIdxs = {7, 8, 9};
    r.mount = {21, 22, -23};
    // The last section with durability and wear, so 400 and 98 are what a full record ends up
    // with.
    r.eagle = {31, 32, 400, 98};
    r.petConverterProgress = 41;
    r.guardCreatureLife = 51;
    return r;
}

} // namespace itemwire
