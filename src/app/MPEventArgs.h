// One event of the in-process event bus: its kind, an optional 64-bit id and an
// ordered list of parameters, read back with the exact types the poster used.
//
// A newer kind of event may carry one typed payload instead: a struct that names its kind,
//   struct TeamLeaderChanged { static constexpr MPETypes kType = MPETypes::TEAM_CHANGE_LEADER; uint64_t leader; };
//   bus.AddNewEvent(MPEventArgs(TeamLeaderChanged{guid}));
//   ... args.Payload<TeamLeaderChanged>().leader
#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "app/MPETypes.h"

template <class T>
concept MPEventPayload = std::copy_constructible<T> && std::same_as<std::remove_cvref_t<decltype(T::kType)>, MPETypes>;

class MPEventArgs {
public:
    MPEventArgs() = default;
    explicit MPEventArgs(MPETypes type, uint64_t uid = 0, std::vector<std::any> params = {})
        : Type(type), UID(uid), m_Params(std::move(params)) {}
    // An event of the payload's kind carrying that payload.
    template <MPEventPayload T>
    explicit MPEventArgs(T payload, uint64_t uid = 0) : Type(T::kType), UID(uid), m_Payload(std::move(payload)) {}

    MPETypes Type{};
    uint64_t UID = 0;
    std::vector<std::any> m_Params;

    // The parameter at `index` as T (std::bad_any_cast on another type, std::out_of_range past the end).
    template <class T> const T& Param(size_t index) const { return std::any_cast<const T&>(m_Params.at(index)); }

    // The payload as T. Throws std::logic_error when the event is not of T's kind or does
    // not carry a T.
    template <MPEventPayload T> const T& Payload() const {
        const T* payload = Type == T::kType ? std::any_cast<T>(&m_Payload) : nullptr;
        if (!payload) PayloadMismatch(T::kType);
        return *payload;
    }

private:
    [[noreturn]] void PayloadMismatch(MPETypes wanted) const;

    std::any m_Payload;
};
