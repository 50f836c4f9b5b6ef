/*
 * Keeps an object's numbers in two cell arrays and tells subscribers when an update changes one.
 * InitBuffer has to size the arrays and masks first, since the packet readers take their lengths
 * from the counts it sets. The create body fills the server cells silently, while the update
 * bodies store a value and then broadcast its index. Getters, setters and flag helpers go through
 * CellAt, which turns an index past the end into a zero read or a dropped write. Handlers removed
 * during a broadcast are only marked, and CompactHandlers erases them once the outermost broadcast
 * ends.
 */
#include "world/ObjectProperty.h"

#include <bit>
#include <exception>
#include <string>

#include "buffer/NetBuffer.h"
#include "platform/Log.h"

namespace {

using OT = ObjectDef::OBJECT_TYPE;
using OP = ObjectProperties;

struct ServerCounts {
    uint16_t count32;
    uint16_t count64;
};

// The value of an END enumerator is used directly as the number of cells; two template parameters
// are needed because the 32-bit and 64-bit lists are different enum types.
template <class E32, class E64> constexpr ServerCounts Counts(E32 end32, E64 end64) {
    return {static_cast<uint16_t>(end32), static_cast<uint16_t>(end64)};
}

// The cells the server sends for a type; none for a type without its own counts.
bool ServerCountsOf(OT type, ServerCounts& out) {
    switch (type) {
    case OT::TYPE_STATICOBJECT:
        out = Counts(OP::STATICOBJECT_PROPERTIES::SOBJ_END, OP::STATICOBJECT64_PROPERTIES::SOBJ64_END);
        return true;
    case OT::TYPE_EFFECTOBJECT:
        out = Counts(OP::EFFECTOBJECT_PROPERTIES::EOBJ_END, OP::EFFECTOBJECT64_PROPERTIES::EOBJ64_END);
        return true;
    case OT::TYPE_AURAOBJECT:
        out = Counts(OP::AURAOBJECT_PROPERTIES::AOBJ_END, OP::AURAOBJECT64_PROPERTIES::AOBJ64_END);
        return true;
    case OT::TYPE_PET:
        out = Counts(OP::PET_PROPERTIES::PET_END, OP::PET64_PROPERTIES::PET64_END);
        return true;
    case OT::TYPE_EAGLE:
        out = Counts(OP::EAGLE_PROPERTIES::EAGLE_END, OP::EAGLE64_PROPERTIES::EAGLE64_END);
        return true;
    case OT::TYPE_SPIRIT:
        out = Counts(OP::SPIRIT_PROPERTIES::SPIRIT_END, OP::SPIRIT64_PROPERTIES::SPIRIT64_END);
        return true;
    case OT::TYPE_CREATURE:
        out = Counts(OP::CREATURE_PROPERTIES::CREATURE_END, OP::CREATURE64_PROPERTIES::CREATURE64_END);
        return true;
    // Both types share one cell layout, so they share one pair of counts.
    case OT::TYPE_PLAYER:
    case OT::TYPE_HERO:
        out = Counts(OP::PLAYER_PROPERTIES::PLAYER_END, OP::PLAYER64_PROPERTIES::PLAYER64_END);
        return true;
    case OT::TYPE_AUTOPLAYER:
        out = Counts(OP::AUTOPLAYER_PROPERTIES::APC_END, OP::AUTOPLAYER64_PROPERTIES::APC64_END);
        return true;
    // InitBuffer then keeps the counts it already has; in a new store those are 0, which leaves
    // just the 100 client cells of each width.
    default:
        return false;
    }
}

} // namespace

ObjectProperty::ObjectProperty(ObjectDef::OBJECT_TYPE type) { InitBuffer(type); }

ObjectProperty::~ObjectProperty() = default;

void ObjectProperty::InitBuffer(ObjectDef::OBJECT_TYPE type) {
    ServerCounts counts{};
    if (ServerCountsOf(type, counts)) {
        m_valuesCount32 = counts.count32;
        m_valuesCount64 = counts.count64;
    }
    // Replaces the whole content, so a second call wipes the values, while subscribers stay
    // registered and are not told. With a server count of 40 there are 140 cells: 0 to 39 for the
    // server, 40 to 139 for the client.
    m_values32.assign(m_valuesCount32 + CLIENT_CELL_COUNT, ObjectValue32{0});
    m_values64.assign(m_valuesCount64 + CLIENT_CELL_COUNT, ObjectValue64{0});
    // Built from the same counts as the arrays, because the update loops index the cells by mask
    // bit without a bounds check.
    m_bitMask32 = BitMask(m_valuesCount32);
    m_bitMask64 = BitMask(m_valuesCount64);
    SetObjectType(type);
}

void ObjectProperty::ReadFromCreatePacket(NetBuffer& packet) {
    for (uint32_t i = 0; i < m_valuesCount32; ++i) packet.Read(m_values32[i]._s32);
    for (uint32_t i = 0; i < m_valuesCount64; ++i) packet.Read(m_values64[i]._s64);
}

void ObjectProperty::LoadUpdateValue32FromPacket(NetBuffer& packet) {
    m_bitMask32.Load(packet);
    // The cell is written before the broadcast so that handlers read the new value.
    // BoardCastAttrDataChanged catches what a handler throws, so the loop goes on and the packet
    // stays in step with the mask.
    for (int32_t i = m_bitMask32.FindFirst(); i >= 0; i = m_bitMask32.FindNext(i)) {
        packet.Read(m_values32[static_cast<uint32_t>(i)]._s32);
        BoardCastAttrDataChanged(static_cast<uint32_t>(i));
    }
}

void ObjectProperty::LoadUpdateValue64FromPacket(NetBuffer& packet) {
    m_bitMask64.Load(packet);
    for (int32_t i = m_bitMask64.FindFirst(); i >= 0; i = m_bitMask64.FindNext(i)) {
        packet.Read(m_values64[static_cast<uint32_t>(i)]._s64);
        // 64-bit cell 3 is announced as 1003; a handler has to subtract 1000 before it calls
        // GetS64Value.
        BoardCastAttrDataChanged(static_cast<uint32_t>(i) + OBJECT_VALUE64_START);
    }
}

// --- cells ---

void ObjectProperty::WarnIndex(uint32_t index, size_t size) const {
    // Both arrays share this flag, and it is mutable so that the const getters can set it. A bad
    // index read in every frame is thus logged once.
    if (m_warnedIndex) return;
    m_warnedIndex = true;
    plaf::Log::Warning("ObjectProperty: cell " + std::to_string(index) + " is outside the " +
                       std::to_string(size) + " cells of object type " +
                       std::to_string(static_cast<uint32_t>(m_objType)));
}

// A const array yields a const pointer and a mutable array a writable one, so getters and setters
// share one bounds check.
template <class Cells>
auto ObjectProperty::CellAt(Cells& cells, uint32_t index) const -> decltype(cells.data()) {
    if (index < cells.size()) return cells.data() + index;
    WarnIndex(index, cells.size());
    return nullptr;
}

int32_t ObjectProperty::GetS32Value(uint32_t index) const {
    const auto* cell = CellAt(m_values32, index);
    return cell ? cell->_s32 : 0;
}

// Reinterprets the stored bits instead of converting the number: a cell holding 0x3F800000 reads
// as 1.0f.
float ObjectProperty::GetF32Value(uint32_t index) const { return std::bit_cast<float>(GetS32Value(index)); }

int64_t ObjectProperty::GetS64Value(uint32_t index) const {
    const auto* cell = CellAt(m_values64, index);
    return cell ? cell->_s64 : 0;
}

double ObjectProperty::GetF64Value(uint32_t index) const { return std::bit_cast<double>(GetS64Value(index)); }

void ObjectProperty::SetS32Value(uint32_t index, int32_t value) {
    if (auto* cell = CellAt(m_values32, index)) cell->_s32 = value;
}

void ObjectProperty::SetF32Value(uint32_t index, float value) { SetS32Value(index, std::bit_cast<int32_t>(value)); }

void ObjectProperty::SetS64Value(uint32_t index, int64_t value) {
    if (auto* cell = CellAt(m_values64, index)) cell->_s64 = value;
}

void ObjectProperty::SetF64Value(uint32_t index, double value) { SetS64Value(index, std::bit_cast<int64_t>(value)); }

// --- flags ---

bool ObjectProperty::HasFlag(uint32_t index, uint32_t flag) const {
    // With cell value 5 and flag 6 the only common bit is 4, so this is false while HasOneOfFlag
    // is true. A flag of 0 gives true here and false there.
    return (static_cast<uint32_t>(GetS32Value(index)) & flag) == flag;
}

bool ObjectProperty::HasOneOfFlag(uint32_t index, uint32_t flag) const {
    return (static_cast<uint32_t>(GetS32Value(index)) & flag) != 0;
}

void ObjectProperty::SetFlag(uint32_t index, uint32_t flag) {
    if (HasFlag(index, flag)) return;
    SetS32Value(index, static_cast<int32_t>(static_cast<uint32_t>(GetS32Value(index)) | flag));
}

void ObjectProperty::RemoveFlag(uint32_t index, uint32_t flag) {
    if (!HasOneOfFlag(index, flag)) return;
    // Clears just the given bits: cell value 7 with flag 2 becomes 5.
    SetS32Value(index, static_cast<int32_t>(static_cast<uint32_t>(GetS32Value(index)) & ~flag));
}

// --- subscriptions ---

void ObjectProperty::AddAttrEventHandlerOfObj(const void* owner, OnAttrDataChanged handler) {
    // Entries marked removed do not count, so an owner can unsubscribe and subscribe again within
    // one broadcast.
    for (const auto& s : onAttrDataChanged)
        if (!s->removed && s->owner == owner) return;
    onAttrDataChanged.push_back(std::make_unique<Subscription>(Subscription{owner, std::move(handler)}));
}

void ObjectProperty::RemoveAllAttrEventHandlerOfObj(const void* owner) {
    for (auto& s : onAttrDataChanged) {
        if (s->removed || s->owner != owner) continue;
        // Marking instead of erasing keeps a handler alive that unsubscribes itself while it is
        // running.
        s->removed = true;
        m_hasRemovedHandlers = true;
    }
    CompactHandlers();
}

void ObjectProperty::CompactHandlers() {
    // Nested broadcasts raise the depth above 1. Erasing inside one would shift the entries under
    // the outer loop's index.
    if (m_broadcastDepth > 0 || !m_hasRemovedHandlers) return;
    std::erase_if(onAttrDataChanged, [](const auto& s) { return s->removed; });
    m_hasRemovedHandlers = false;
}

void ObjectProperty::BoardCastAttrDataChanged(uint32_t index) {
    // Entries are neither erased nor moved while a broadcast runs; the ones added during
    // it lie past `count`.
    const size_t count = onAttrDataChanged.size();
    if (count == 0) return;
    ++m_broadcastDepth;
    try {
        for (size_t i = 0; i < count; ++i) {
            Subscription* s = onAttrDataChanged[i].get();
            if (!s->removed && s->handler) s->handler(index);
        }
    } catch (const std::exception& e) {
        plaf::Log::Exception(e);
    } catch (...) {
        plaf::Log::Error("ObjectProperty: a change handler of cell " + std::to_string(index) +
                         " failed with an unknown exception");
    }
    // Reached after a caught exception too; a depth left too high would keep CompactHandlers from
    // erasing again.
    --m_broadcastDepth;
    CompactHandlers();
}
