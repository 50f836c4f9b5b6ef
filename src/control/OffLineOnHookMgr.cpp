/*
 * Decodes the server's offline reward report and passes it as nested form parameters to the reward
 * window. All reads come before the window is pushed, so a read that throws leaves the screen
 * unchanged.
 */
#include "control/OffLineOnHookMgr.h"

#include <cstdint>
#include <memory>

#include "buffer/NetBuffer.h"
#include "ui/UIMainLayer.h"

namespace {

// A u8 count of {u32, u32} pairs, flattened in order; read pair by pair.
std::vector<uint32_t> ReadPairs(NetBuffer& packet) {
    // The u8 count caps a list at 255 pairs, or 510 values; a count of 2 gives four values.
    const auto count = packet.Read<uint8_t>();
    std::vector<uint32_t> values;
    for (uint8_t i = 0; i < count; ++i) {
        values.push_back(packet.Read<uint32_t>());
        values.push_back(packet.Read<uint32_t>());
    }
    return values;
}

} // namespace

OffLineOnHookMgr& OffLineOnHookMgr::Instance() {
    static OffLineOnHookMgr manager;
    return manager;
}

void OffLineOnHookMgr::HandlerOfflineEscrowRewards(NetBuffer& packet) {
    const auto hostedSeconds = packet.Read<uint64_t>();
    const auto second = packet.Read<uint64_t>();
    const auto third = packet.Read<uint64_t>();
    const auto coins = packet.Read<uint64_t>();
    // Read in separate statements because C++ does not fix the order in which function arguments
    // are evaluated, and the lists could swap.
    std::vector<uint32_t> first = ReadPairs(packet);
    std::vector<uint32_t> later = ReadPairs(packet);
    if (!packet.IsReadableEmpty()) packet.Read<uint64_t>();
    auto rewards = std::make_shared<CodeShare::FormParamter>(hostedSeconds, second, third, coins, std::move(first),
                                                             std::move(later));
    CodeShare::PushMainForm("OffLineOnHookView", std::make_shared<CodeShare::FormParamter>(true, std::move(rewards)));
}
