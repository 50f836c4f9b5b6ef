// The two window arguments of the function shows: argument 0 the function-lock id, argument
// 1 (optional) the show type, each given as any integer kind (the type also as its enum).
#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "ui/FormParamter.h"

namespace FunctionShowArgs {

// An integer argument of any integer kind; none for another kind or an empty argument.
std::optional<int64_t> Int(const std::any& value);

// Reads the id into `functionId` and, when argument 1 is present, the type into `showType`.
template <class ShowType> void Read(const CodeShare::FormParamterPtr& p, uint32_t& functionId, ShowType& showType) {
    if (!p) return;
    if (auto id = Int(p->mArg0)) functionId = static_cast<uint32_t>(*id);
    if (const auto* type = std::any_cast<ShowType>(&p->mArg1)) showType = *type;
    else if (auto value = Int(p->mArg1)) showType = static_cast<ShowType>(*value);
}

} // namespace FunctionShowArgs
