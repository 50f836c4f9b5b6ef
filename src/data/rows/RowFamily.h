// The row class family: every table row class and every record of the table database
// and of server messages is declared through these macros, so that its fields are
// named once, with their wire words, in wire order. From that one list come the
// members (with their defaults), LoadFromBuffer, SaveToBuffer, operator==, the
// canonical text dump (RowDump.h) and any other per-field walk (VisitAll).
//
// Adding a table class takes a few lines:
/*
    class MapZone : public RowRecord {
    #define MAPZONE_FIELDS(F)     \
        F(Id, uint32)             \
        F(name, string)           \
        F(points, list<uint32>)   \
        F(names, map<uint8, string>)
        ROW_RECORD(MapZone, MAPZONE_FIELDS)
        ROW_TABLE("map_zone", Hash, Id)
    };
*/
// - F(fieldName, wire word): the wire words are the type names of RowRecord below
//   (bool, char8, int8 ... uint64, float32, float64, string, bytes, list<X>, map<K,V>,
//   set<X>, or a record class name). Commas inside the wire word are fine.
// - A nested record is a class declared inside its row the same way (ROW_RECORD only)
//   and named as a field type; list<R> and map<K,R> hold records in place.
// - A derived record uses ROW_DERIVED_RECORD(Class, Base, FIELDS): the base's fields
//   come first on the wire.
// - ROW_TABLE(name, Hash|Sort, keyField) or ROW_PLAIN_TABLE(name) adds the table
//   operations; the key is widened to uint64 (signed keys keep their sign).
// - Every record gets a line ROW_RECORD_INSTANCE(Class) in the .cpp beside its header
//   (MapRows.cpp for MapRows.h), nested records by their qualified name (Outer::Inner).
// - Then add the class to the ordered table list of DBTables.h to load it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "data/BinaryHelper.h"
#include "data/RowList.h"
#include "data/TableDriverType.h"
#include "data/WireTypes.h"
#include "data/rows/RowIO.h"

// Base of every row class and record. Its member types are the wire words, so that a
// field list can name them unqualified.
class RowRecord : public BinaryHelper::ISerializable {
public:
    using char8 = char16_t;
    using int8 = int8_t;
    using uint8 = uint8_t;
    using int16 = int16_t;
    using uint16 = uint16_t;
    using int32 = int32_t;
    using uint32 = uint32_t;
    using int64 = int64_t;
    using uint64 = uint64_t;
    using float32 = float;
    using float64 = double;
    using string = std::string;
    using bytes = Bytes;
    template <class X> using list = RowList<std::conditional_t<std::is_same_v<X, bool>, BoolValue, X>>;
    template <class K, class V> using map = std::map<K, V>;
    template <class X> using set = std::set<X>;

    // The base case of the field walk: no fields.
    template <class Visitor, class... Self> static void VisitAll(Visitor&&, Self&...) {}

    // Widens a key field to the table key: zero-extended when unsigned, sign-extended
    // when signed.
    template <class K> static constexpr uint64_t WidenKey(K key) {
        static_assert(std::is_integral_v<K>, "a table key is an integer field");
        if constexpr (std::is_signed_v<K>) return static_cast<uint64_t>(static_cast<int64_t>(key));
        else return static_cast<uint64_t>(key);
    }
};

#define ROW_FIELD_DECLARE_(name, ...) __VA_ARGS__ name{};
#define ROW_FIELD_VISIT_(name, ...) visit(#name, self.name...);

// LoadFromBuffer and SaveToBuffer are defined out of line by ROW_RECORD_INSTANCE; the first
// is the class's key function, so its vtable is emitted there only.
#define ROW_RECORD_COMMON_(Class, FIELDS)                                                              \
public:                                                                                                \
    FIELDS(ROW_FIELD_DECLARE_)                                                                         \
    void LoadFromBuffer(NetBuffer& buffer) override;                                                   \
    void SaveToBuffer(NetBuffer& buffer) const override;                                               \
    friend bool operator==(const Class& a, const Class& b) { return rowio::Equal(a, b); }

// A record whose fields are FIELDS, in wire order.
#define ROW_RECORD(Class, FIELDS)                                                                      \
    ROW_RECORD_COMMON_(Class, FIELDS)                                                                  \
    /* Calls visit(name, field...) for every field of `self...` in wire order. */                      \
    template <class Visitor, class... Self> static void VisitAll(Visitor&& visit, Self&... self) {     \
        (void)visit;                                                                                   \
        ((void)self, ...);                                                                             \
        FIELDS(ROW_FIELD_VISIT_)                                                                       \
    }

// A record that extends Base: Base's fields first, then FIELDS.
#define ROW_DERIVED_RECORD(Class, Base, FIELDS)                                                        \
    ROW_RECORD_COMMON_(Class, FIELDS)                                                                  \
    template <class Visitor, class... Self> static void VisitAll(Visitor&& visit, Self&... self) {     \
        Base::VisitAll(visit, self...);                                                                \
        FIELDS(ROW_FIELD_VISIT_)                                                                       \
    }

// A record's reading and writing code and its vtable, emitted once: one line for every record
// of a header of data/rows/ in the .cpp of the same name (a nested record by its qualified
// name, `ROW_RECORD_INSTANCE(SpellInfo::Flags)`). Inline, every file that copies or destroys
// a row compiled them again.
#define ROW_RECORD_INSTANCE(Class)                                                                     \
    void Class::LoadFromBuffer(NetBuffer& buffer) { rowio::Load(*this, buffer); }                      \
    void Class::SaveToBuffer(NetBuffer& buffer) const { rowio::Save(*this, buffer); }

// The table operations of a keyed table class (driver Hash or Sort).
#define ROW_TABLE(tableName, driver, keyField)                                                         \
    static constexpr TableDriverType GetTableDriverType() { return TableDriverType::driver; }          \
    static constexpr const char* GetTableName() { return tableName; }                                  \
    uint64_t GetTableKeyValue() const { return WidenKey(keyField); }

// The table operations of a Plain table class: rows are found by position.
#define ROW_PLAIN_TABLE(tableName)                                                                     \
    static constexpr TableDriverType GetTableDriverType() { return TableDriverType::Plain; }           \
    static constexpr const char* GetTableName() { return tableName; }                                  \
    uint64_t GetTableKeyValue() const { return 0; }
