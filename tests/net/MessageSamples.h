// Test support for declared messages: a filled sample of any record (every field set, lists
// of two, tails present), and the codec check that every test of a message runs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "net/NetMessage.h"

namespace nettest {

template <class T> void Fill(T& v, int& seed) {
    using namespace netmsg;
    if constexpr (requires { T::VisitAll([](const char*, auto&) {}, v); }) {
        T::VisitAll([&](const char*, auto& field) { Fill(field, seed); }, v);
    } else if constexpr (ListTraits<T>::value || IsRest<T>::value) {
        v.resize(2);
        for (auto& element : v) Fill(element, seed);
    } else if constexpr (IsTail<T>::value) {
        typename T::value_type value{};
        Fill(value, seed);
        v = value;
    } else if constexpr (IsSecret<T>::value) {
        Fill(static_cast<typename T::Inner&>(v), seed);
    } else if constexpr (std::is_same_v<T, netmsg::Bytes>) {
        v = netmsg::Bytes{static_cast<uint8_t>(seed), 0x00, 0xFF};
        ++seed;
    } else if constexpr (std::is_same_v<T, std::string>) {
        v = "s" + std::to_string(seed++) + "\xC3\xA9\n";
    } else if constexpr (std::is_same_v<T, bool>) {
        v = true;
    } else if constexpr (std::is_integral_v<T>) {
        v = static_cast<T>(std::is_signed_v<T> ? -(seed * 37 + 3) : seed * 37 + 3);
        ++seed;
    } else if constexpr (std::is_floating_point_v<T>) {
        v = static_cast<T>(seed++) + T(0.25);
    } else if constexpr (std::is_same_v<T, plaf::Vector2>) {
        v = {seed + 0.5f, -seed - 0.5f};
        ++seed;
    } else if constexpr (std::is_same_v<T, plaf::Vector3>) {
        v = {seed + 0.5f, -seed - 0.5f, seed * 2.0f};
        ++seed;
    } else {
        static_assert(std::is_same_v<T, ObjGUID> || std::is_same_v<T, InstGUID>);
        v = T(0x0001000200000000ull + static_cast<uint64_t>(seed++));
    }
}

template <class T> T Sample() {
    T v{};
    int seed = 1;
    Fill(v, seed);
    return v;
}

template <class M> std::vector<uint8_t> Encode(const M& message) {
    NetBuffer buffer(0);
    message.Write(buffer);
    return buffer.ReadableBytes();
}

// Whether a field of the record lets its encoding end early (a rest or a tail).
template <class M> bool MayEndEarly() {
    bool early = false;
    M m{};
    M::VisitAll(
        [&](const char*, const auto& field) {
            using F = std::decay_t<decltype(field)>;
            early = early || netmsg::IsRest<F>::value || netmsg::IsTail<F>::value;
        },
        m);
    return early;
}

// The sample reads back equal and re-encodes byte for byte; every shorter prefix of its
// encoding is refused with the buffer's read error, or (where the message may end early)
// reads as a message whose encoding is exactly that prefix.
template <class M> void CheckCodec(const M& sample) {
    const std::vector<uint8_t> bytes = Encode(sample);
    ASSERT_GE(bytes.size(), M::kMinWireSize) << M::kName;
    NetBuffer in(bytes, 0, static_cast<int>(bytes.size()));
    M back{};
    back.Read(in);
    EXPECT_TRUE(in.IsReadableEmpty()) << M::kName;
    EXPECT_TRUE(back == sample) << M::kName << "\n  " << back.Dump() << "\n  " << sample.Dump();
    EXPECT_EQ(Encode(back), bytes) << M::kName;

    const bool early = MayEndEarly<M>();
    for (size_t n = 0; n < bytes.size(); ++n) {
        // An exact-size copy, so that a read past the prefix is a read past the allocation.
        NetBuffer prefix(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n), 0, static_cast<int>(n));
        M cut{};
        try {
            cut.Read(prefix);
        } catch (const NetBufferOutOfRange&) {
            continue;
        } catch (const std::exception& e) {
            ADD_FAILURE() << M::kName << " prefix " << n << ": " << e.what();
            continue;
        }
        EXPECT_TRUE(early) << M::kName << " read a prefix of " << n << " of " << bytes.size() << " bytes";
        EXPECT_EQ(Encode(cut), std::vector<uint8_t>(bytes.begin(), bytes.begin() + n)) << M::kName << " prefix " << n;
    }
}

} // namespace nettest
