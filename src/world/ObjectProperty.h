// The property store of a world object: one array of 32-bit cells and one of 64-bit cells,
// sized by the object type (the server's count plus 100 client-only cells), filled by the
// create body and changed by the bit-masked update bodies of messages 64 and 65. Every
// data class of the world derives from it.
//
// Subscribers register a change handler bound to an owner and are told the index of each
// changed cell, 64-bit cells as index + 1000. Main thread only; no locks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/ObjectDef.h"
#include "net/BitMask.h"

class NetBuffer;

class ObjectProperty {
public:
    // One cell; the index decides which view its readers use.
    union ObjectValue32 {
        int32_t _s32;
        float _f32;
    };
    union ObjectValue64 {
        int64_t _s64;
        double _f64;
    };
    using OnAttrDataChanged = std::function<void(uint32_t index)>;

    static constexpr uint32_t OBJECT_VALUE64_START = 1000;
    // Client-only cells after the server range of each array.
    static constexpr uint32_t CLIENT_CELL_COUNT = 100;

    explicit ObjectProperty(ObjectDef::OBJECT_TYPE type);
    virtual ~ObjectProperty();
    ObjectProperty(const ObjectProperty&) = delete;
    ObjectProperty& operator=(const ObjectProperty&) = delete;

    // Server counts of the type (a type without its own counts keeps the current ones),
    // both arrays with count + 100 zero cells, both masks of count bits, and the type.
    void InitBuffer(ObjectDef::OBJECT_TYPE type);
    void SetObjectType(ObjectDef::OBJECT_TYPE type) { m_objType = type; }
    ObjectDef::OBJECT_TYPE GetObjectType() const { return m_objType; }
    bool IsType(ObjectDef::OBJECT_TYPE type) const { return ObjectDef::IS_TYPE(m_objType, type); }
    bool IsKindOf(ObjectDef::OBJECT_TYPE type) const { return ObjectDef::IS_KIND_OF(m_objType, type); }

    // The create body: m_valuesCount32 i32 values, then m_valuesCount64 i64 values, for
    // indices 0, 1, 2, ...; no mask, no notification. Each data class reads its own part
    // after its base's.
    virtual void ReadFromCreatePacket(NetBuffer& packet);

    // An update body: the mask, then one value per set bit below the count in ascending
    // order, each stored and announced before the next is read. A body cut short throws
    // NetBufferOutOfRange at the first missing field; cells stored before it keep their values.
    void LoadUpdateValue32FromPacket(NetBuffer& packet);
    void LoadUpdateValue64FromPacket(NetBuffer& packet);

    // Cells at or beyond count + 100 read as 0 and ignore writes (one warning per store).
    // Setters never notify.
    int32_t GetS32Value(uint32_t index) const;
    float GetF32Value(uint32_t index) const;
    int64_t GetS64Value(uint32_t index) const;
    double GetF64Value(uint32_t index) const;
    void SetS32Value(uint32_t index, int32_t value);
    void SetF32Value(uint32_t index, float value);
    void SetS64Value(uint32_t index, int64_t value);
    void SetF64Value(uint32_t index, double value);

    // Flags of a 32-bit cell: every bit set, at least one bit set; SetFlag writes only when
    // a bit is missing, RemoveFlag only when a bit is present. Neither notifies.
    bool HasFlag(uint32_t index, uint32_t flag) const;
    bool HasOneOfFlag(uint32_t index, uint32_t flag) const;
    void SetFlag(uint32_t index, uint32_t flag);
    void RemoveFlag(uint32_t index, uint32_t flag);

    // One handler per owner: a second one for the same owner is dropped.
    void AddAttrEventHandlerOfObj(const void* owner, OnAttrDataChanged handler);
    void RemoveAllAttrEventHandlerOfObj(const void* owner);
    // Calls the handlers in subscription order. A handler added meanwhile is first called
    // by the next broadcast; one removed meanwhile is not called after its removal. A
    // handler that throws is logged and skips the handlers after it for this index.
    void BoardCastAttrDataChanged(uint32_t index);

    // The last 32-bit update mask had a bit set.
    bool IsDirty() const { return m_bitMask32.IsDirty(); }
    void ResetDirty() { m_bitMask32.Reset(); }

    uint16_t GetValuesCount32() const { return m_valuesCount32; }
    uint16_t GetValuesCount64() const { return m_valuesCount64; }
    size_t GetCellCount32() const { return m_values32.size(); }
    size_t GetCellCount64() const { return m_values64.size(); }
    const BitMask& GetBitMask32() const { return m_bitMask32; }
    const BitMask& GetBitMask64() const { return m_bitMask64; }

protected:
    // The cell index of a property enumerator.
    template <class E> static constexpr uint32_t Cell(E index) { return static_cast<uint32_t>(index); }

private:
    struct Subscription {
        const void* owner;
        OnAttrDataChanged handler;
        bool removed = false;
    };

    // The cell, or null (and the store's one warning) past the array.
    template <class Cells> auto CellAt(Cells& cells, uint32_t index) const -> decltype(cells.data());
    void WarnIndex(uint32_t index, size_t size) const;
    // Drops the entries marked removed once no broadcast is running.
    void CompactHandlers();

    std::vector<ObjectValue32> m_values32;
    uint16_t m_valuesCount32 = 0;
    BitMask m_bitMask32;
    std::vector<ObjectValue64> m_values64;
    uint16_t m_valuesCount64 = 0;
    BitMask m_bitMask64;
    ObjectDef::OBJECT_TYPE m_objType = ObjectDef::OBJECT_TYPE::TYPE_OBJECT;
    // Each entry lives on the heap so a handler that subscribes (and grows the list) while
    // it runs does not move itself.
    std::vector<std::unique_ptr<Subscription>> onAttrDataChanged;
    int m_broadcastDepth = 0;
    bool m_hasRemovedHandlers = false;
    mutable bool m_warnedIndex = false;
};
