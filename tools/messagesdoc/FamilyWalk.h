// The walk of a message type list into a Family (MessageLayouts.h): each message's fields in
// wire order through its VisitLayout, and the records they hold, each once, in first use.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "MessageLayouts.h"
#include "net/NetMessage.h"

namespace messagelayouts {

// What the templates below give the walk (MessageLayouts.cpp), as constant data: the walk itself
// is compiled once, whatever the number of messages.
struct LayoutField;
using FieldLister = void (*)(std::vector<LayoutField>&);

// A record type that a field may hold: a declared record, or a table row class (no fields
// listed: it keeps its row codec, and is named by the field's word).
struct HeldRecord {
    const char* name;  // nullptr for a row class
    bool readByHand;
    FieldLister fields;  // nullptr for a row class
};

struct LayoutField {
    const char* name;
    const char* word;
    const HeldRecord* held;  // the record the field holds, through list<>, rest<>, tail<>, secret<>
};

// One type of a message type list: a message, or a record (opcode -1, its fields in `record`).
struct ListedType {
    const char* name;
    int opcode;
    bool readByHand;
    FieldLister fields;
    const HeldRecord* record;  // for a record
};

void PushField(std::vector<LayoutField>& fields, const char* name, const char* word, const HeldRecord* held);
Family WalkFamily(const char* list, const ListedType* types, size_t count);

// The walk's data is local to each unit that includes this header: the units see different
// list headers, and one message may be declared by two of them (ListedFamilies.cpp), so no
// instance may be merged with another unit's.
namespace {

template <class T> constexpr const HeldRecord* HeldBy();

template <class R> void ListFields(std::vector<LayoutField>& fields) {
    R::VisitLayout([&](const char* name, const char* word, auto* tag) {
        PushField(fields, name, word, HeldBy<std::remove_pointer_t<decltype(tag)>>());
    });
}

template <class T> constexpr HeldRecord MakeHeld() {
    if constexpr (netmsg::DeclaredRecord<T>) return {T::kName, T::kReadByHand, &ListFields<T>};
    else return {nullptr, false, nullptr};
}
template <class T> constexpr HeldRecord kHeld = MakeHeld<T>();

template <class T> constexpr const HeldRecord* HeldBy() {
    if constexpr (netmsg::DeclaredRecord<T> || netmsg::RowRecordLike<T>) return &kHeld<T>;
    else if constexpr (netmsg::ListTraits<T>::value) return HeldBy<typename netmsg::ListTraits<T>::Element>();
    else if constexpr (netmsg::IsRest<T>::value || netmsg::IsTail<T>::value) return HeldBy<typename T::value_type>();
    else if constexpr (netmsg::IsSecret<T>::value) return HeldBy<typename T::Inner>();
    else return nullptr;
}

template <class M> constexpr ListedType TypeOf() {
    if constexpr (requires { M::kOpcode; })
        return {M::kName, static_cast<int>(M::kOpcode), M::kReadByHand, &ListFields<M>, nullptr};
    else return {M::kName, -1, false, nullptr, &kHeld<M>};
}

template <class List> struct FamilyOf;
template <class... Types> struct FamilyOf<netmsg::TypeList<Types...>> {
    static Family Make(const char* list) {
        static constexpr ListedType kTypes[] = {TypeOf<Types>()...};
        return WalkFamily(list, kTypes, sizeof...(Types));
    }
};

} // namespace

#define MESSAGE_LIST_(List) ::messagelayouts::FamilyOf<List>::Make(#List)

// The families of the lists, from the unit that includes the list headers (ListedFamilies.cpp).
void AppendListedFamilies(std::vector<Family>& families);

} // namespace messagelayouts
