// The scalar codec registry of the stream codec: one read slot and one write slot per
// scalar type, independent of the row codec's registry. The container operations of
// StreamHelper read and write their keys and scalar elements through it.
#pragma once

#include "data/DataErrors.h"

class MemoryStream;

class GenericStreamHelper {
public:
    template <class T> using From = void (*)(T& entity, MemoryStream& stream);
    template <class T> using To = void (*)(const T& entity, MemoryStream& stream);

    // The per-type entry. Both slots stay empty until DoInit fills them, so a type outside
    // the fourteen scalars fails with NotImplementedError before the stream is touched.
    template <class T> struct Specializer {
        static inline GenericStreamHelper::From<T> From = nullptr;
        static inline GenericStreamHelper::To<T> To = nullptr;

        static void CallFrom(T& entity, MemoryStream& stream) {
            if (!From) throw NotImplementedError();
            From(entity, stream);
        }
        static void CallTo(const T& entity, MemoryStream& stream) {
            if (!To) throw NotImplementedError();
            To(entity, stream);
        }
    };

    // Fills the 14 scalar entries (char, bool, float32, float64, int8, uint8, int16, uint16,
    // int32, uint32, int64, uint64, string, bytes) with StreamHelper's operations. Runs at
    // start-up on the main thread; running it again sets the same delegates.
    static void DoInit();
    // Empties the 14 entries again (tests of the registry's absence).
    static void Clear();
};
