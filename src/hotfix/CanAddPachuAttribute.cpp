#include "hotfix/CanAddPachuAttribute.h"

#include <map>
#include <set>
#include <utility>

namespace Pachu::Extender {

namespace {

std::map<std::type_index, CanAddPachuAttribute>& ClassMarkers() {
    static std::map<std::type_index, CanAddPachuAttribute> markers;
    return markers;
}

std::set<std::pair<std::type_index, std::string>>& NoBaseMethods() {
    static std::set<std::pair<std::type_index, std::string>> methods;
    return methods;
}

} // namespace

void CanAddPachuAttribute::Mark(const std::type_info& type, CanAddPachuAttribute attribute) {
    ClassMarkers().insert_or_assign(std::type_index(type), std::move(attribute));
}

void CanAddPachuAttribute::Unmark(const std::type_info& type) { ClassMarkers().erase(std::type_index(type)); }

const CanAddPachuAttribute* CanAddPachuAttribute::Of(const std::type_info& type) {
    auto it = ClassMarkers().find(std::type_index(type));
    return it == ClassMarkers().end() ? nullptr : &it->second;
}

void AddedPachuNoBaseMethodExtender::Mark(const PachuMethodRef& method) {
    NoBaseMethods().emplace(method.type, method.name);
}

bool AddedPachuNoBaseMethodExtender::IsMethodNoBaseMethod(const PachuMethodRef& method) {
    return NoBaseMethods().count({method.type, method.name}) != 0;
}

} // namespace Pachu::Extender
