/*
 * Connects each scalar's slots to StreamHelper's operations, or sets them back to null. Both
 * directions walk the single list in ForEachScalar, so a type added there is both set and cleared.
 */
#include "data/GenericStreamHelper.h"

#include "data/StreamHelper.h"

namespace {

template <class T> void Set() {
    GenericStreamHelper::Specializer<T>::From = [](T& entity, MemoryStream& stream) {
        StreamHelper::FromStream(entity, stream);
    };
    GenericStreamHelper::Specializer<T>::To = [](const T& entity, MemoryStream& stream) {
        StreamHelper::ToStream(entity, stream);
    };
}

template <class T> void Reset() {
    GenericStreamHelper::Specializer<T>::From = nullptr;
    GenericStreamHelper::Specializer<T>::To = nullptr;
}

// A template template parameter accepts class templates but not function templates, which is why
// Set and Reset are wrapped in SetOp and ResetOp with a static Run.
template <template <class> class Op> void ForEachScalar() {
    Op<char16_t>::Run();
    Op<bool>::Run();
    Op<float>::Run();
    Op<double>::Run();
    Op<int8_t>::Run();
    Op<uint8_t>::Run();
    Op<int16_t>::Run();
    Op<uint16_t>::Run();
    Op<int32_t>::Run();
    Op<uint32_t>::Run();
    Op<int64_t>::Run();
    Op<uint64_t>::Run();
    Op<std::string>::Run();
    Op<Bytes>::Run();
}

template <class T> struct SetOp {
    static void Run() { Set<T>(); }
};
template <class T> struct ResetOp {
    static void Run() { Reset<T>(); }
};

} // namespace

void GenericStreamHelper::DoInit() { ForEachScalar<SetOp>(); }

void GenericStreamHelper::Clear() { ForEachScalar<ResetOp>(); }
