// Reading, writing and comparing a row field by field: each field type picks its codec
// operation here, once for every row class.
#pragma once

#include <cstring>
#include <type_traits>

#include "data/BinaryHelper.h"
#include "data/rows/RowTraits.h"

namespace rowio {

// Reads, writes and compares rows by passing a small lambda to the row's own VisitAll, which calls
// it for each field in wire order. Load and Save send each field to ReadField or WriteField, where
// `if constexpr` picks the codec call from the field's static type. The two must branch alike, or
// a saved row would not load back. Equal walks two rows side by side through FieldEqual.
template <class T> void ReadField(T& field, NetBuffer& buffer) {
    using namespace rowtraits;
    if constexpr (kIsRecord<T>) {
        BinaryHelper::LoadFromBuffer(field, buffer);
    } else if constexpr (kIsList<T>) {
        // The element type decides between the block and the plain codec call; WriteField has to
        // make the same choice for the same type.
        if constexpr (kIsRecord<typename T::value_type>) BinaryHelper::BlockSequenceReadFromBuffer(field, buffer);
        else BinaryHelper::SequenceReadFromBuffer(field, buffer);
    } else if constexpr (kIsMap<T>) {
        if constexpr (kIsRecord<typename T::mapped_type>) BinaryHelper::BlockAssociativeReadFromBuffer(field, buffer);
        else BinaryHelper::AssociativeReadFromBuffer(field, buffer);
    } else if constexpr (kIsSet<T>) {
        BinaryHelper::UniqueReadFromBuffer(field, buffer);
    } else {
        BinaryHelper::ReadFromBuffer(field, buffer);
    }
}

template <class T> void WriteField(const T& field, NetBuffer& buffer) {
    using namespace rowtraits;
    if constexpr (kIsRecord<T>) {
        BinaryHelper::SaveToBuffer(field, buffer);
    } else if constexpr (kIsList<T>) {
        if constexpr (kIsRecord<typename T::value_type>) BinaryHelper::BlockSequenceWriteToBuffer(field, buffer);
        else BinaryHelper::SequenceWriteToBuffer(field, buffer);
    } else if constexpr (kIsMap<T>) {
        if constexpr (kIsRecord<typename T::mapped_type>) BinaryHelper::BlockAssociativeWriteToBuffer(field, buffer);
        else BinaryHelper::AssociativeWriteToBuffer(field, buffer);
    } else if constexpr (kIsSet<T>) {
        BinaryHelper::UniqueWriteToBuffer(field, buffer);
    } else {
        BinaryHelper::WriteToBuffer(field, buffer);
    }
}

// Equality of one field; floats compare by bit pattern, as the file stores them.
template <class T> bool FieldEqual(const T& a, const T& b) {
    // Comparing bits makes 0.0 and -0.0 differ, while a NaN equals a NaN with the same bits.
    if constexpr (std::is_floating_point_v<T>) return std::memcmp(&a, &b, sizeof(T)) == 0;
    else if constexpr (rowtraits::kIsList<T>) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!FieldEqual(a[i], b[i])) return false;
        return true;
    } else if constexpr (rowtraits::kIsMap<T>) {
        if (a.size() != b.size()) return false;
        // The sizes already match, so ib needs no end test; both maps iterate in key order, so
        // equal maps pair up entry by entry.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (!(ia->first == ib->first) || !FieldEqual(ia->second, ib->second)) return false;
        return true;
    } else {
        // Nested records land here too: their operator== calls Equal, so their float fields are
        // also compared by bits.
        return a == b;
    }
}

template <class Row> void Load(Row& row, NetBuffer& buffer) {
    Row::VisitAll([&](const char*, auto& field) { ReadField(field, buffer); }, row);
}

template <class Row> void Save(const Row& row, NetBuffer& buffer) {
    Row::VisitAll([&](const char*, const auto& field) { WriteField(field, buffer); }, row);
}

template <class Row> bool Equal(const Row& a, const Row& b) {
    bool equal = true;
    // Once a field differs, && skips further comparisons, though the walk still visits the
    // remaining fields.
    Row::VisitAll([&](const char*, const auto& fa, const auto& fb) { equal = equal && FieldEqual(fa, fb); }, a, b);
    return equal;
}

} // namespace rowio
