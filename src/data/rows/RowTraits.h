// Compile-time classification of field types, shared by the row visitors.
#pragma once

#include <map>
#include <set>
#include <type_traits>
#include <vector>

#include "data/BinaryHelper.h"
#include "data/RowList.h"

namespace rowtraits {

// Sorts field types into records, lists, maps and sets at compile time, for the branches in
// RowIO.h; a type that fits none is handled there as a plain value.
template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class E> struct IsVector<RowList<E>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T> struct IsSet : std::false_type {};
template <class E, class C, class A> struct IsSet<std::set<E, C, A>> : std::true_type {};

template <class T> constexpr bool kIsRecord = std::is_base_of_v<BinaryHelper::ISerializable, T>;
// Bytes is kept out of the lists, so a bytes field takes the plain codec call and is compared with
// its own ==.
template <class T> constexpr bool kIsList = IsVector<T>::value && !std::is_same_v<T, Bytes>;
template <class T> constexpr bool kIsMap = IsMap<T>::value;
template <class T> constexpr bool kIsSet = IsSet<T>::value;

} // namespace rowtraits
