// The two numberings of money and similar counters: the cheque type (as the server and the
// rewards name them; cheque item id = 500000 + type) and the currency type (the wallet).
#pragma once

#include <cstdint>

enum class ChequeType : uint32_t {
    None = 0,
    Exp = 1,
    VipExp = 2,
    Liveness = 3,
    ExpModulus = 4,
    Gold = 11,
    BindGold = 12,
    Diamond = 13,
    BindDiamond = 14,
    PotentialPoint = 15,
    SlaughterValue = 16,
    CampScore = 17,
    GuildContrib = 18,
    GuildFund = 19,
    MilitaryExploits = 20,
    Merchant = 21,
    ReseMoney = 22,
    Max = 23,
};

enum class CurrencyType : uint32_t {
    None = 0,
    Gold = 1,
    BindGold = 2,
    Diamond = 3,
    BindDiamond = 4,
    PotentialPoint = 5,
    SlaughterValue = 6,
    CampScore = 7,
    GuildContrib = 8,
    GuildFund = 9,
    MilitaryExploits = 10,
    ReseMoney = 11,
    Max = 12,
};
