// The forged suits of a set of equipment pieces, as the appearance asks for them. The items
// code replaces this stand-in; until then it records each question (the pieces asked about)
// and gives the answer it was set to (no suit by default). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class ItemEquipSuit;

class ItemSuitManager {
public:
    // One equipment piece: its item type and forge level.
    struct Piece {
        uint32_t itemTypeID = 0;
        uint32_t forgeLevel = 0;
        bool operator==(const Piece&) const = default;
    };
    // A complete suit and the forge value it reaches.
    struct ForgeSuit {
        const ItemEquipSuit* suit = nullptr;
        uint32_t value = 0;
    };

    static ItemSuitManager& Instance();

    // The best complete forged suit among the pieces; none when there is none.
    std::optional<ForgeSuit> GetBestForgeSuit(const std::vector<Piece>& pieces);

    std::optional<ForgeSuit> answer;
    std::vector<std::vector<Piece>> asked;
};
