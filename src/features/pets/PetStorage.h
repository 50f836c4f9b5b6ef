// The hero's item pets: a copy of the server's last pet list (pets in the list's order and
// the guids in the two slots), replaced whole by each successful list reply and changed in
// no other way, and the pet requests. Every request's callback runs once with the reply and
// the transport error (0 replied, 1 timed out, 2 disconnected or no session).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/OrderedDir.h"
#include "features/pets/PetProp.h"

class Hero;
class NetBuffer;

class PetStorage {
public:
    using Callback = std::function<void(NetBuffer& reply, int32_t err, bool eof)>;

    explicit PetStorage(Hero* owner) : m_pOwner(owner) {}

    // Replaces the content with the pet list at the buffer's position. A list that does not
    // decode throws the read error and leaves the content as it was; a guid listed twice
    // keeps its later record at its first place.
    void LoadFromPack(NetBuffer& pack);
    // The pet of that guid, or null.
    PetPropPtr GetPetProp(uint32_t guid) const;
    // The guid in the slot; 0 for an empty slot, before the first list and for Max.
    uint32_t GetEquipPet(PetEquipSlotType slot) const;
    // Whether the pet sits in one of the two slots.
    bool IsInSlot(uint32_t guid) const;
    // The pets in the order of the last list.
    const OrderedDir<uint32_t, PetPropPtr>& AllPets() const { return m_AllPets; }

    void SendGetAllPetsData(Callback callback);
    void SendEquip(uint32_t guid, PetEquipSlotType slot, Callback callback);
    void SendUnequip(PetEquipSlotType slot, Callback callback);
    // At most 255 materials go out (the count is one byte); the rest are left off, logged.
    void SendUpLevel(uint32_t target, const std::vector<uint32_t>& materials, Callback callback);
    void SendEvolution(uint32_t guid, Callback callback);
    void SendGetPetDurable(uint32_t guid, Callback callback);

    // --- reading the replies ---
    // The result at the reply's start when the reply arrived (err 0) and holds one.
    static std::optional<int32_t> ResultOf(NetBuffer& reply, int32_t err);
    // A list reply: with error and result 0, the hero's storage loads the list. True when it
    // did; a list that does not decode is logged and changes nothing.
    static bool ReadListReply(NetBuffer& reply, int32_t err);
    // The hero's storage, or null before there is one.
    static PetStorage* OfHero();

    Hero* m_pOwner = nullptr;
    OrderedDir<uint32_t, PetPropPtr> m_AllPets;
    std::vector<uint32_t> m_EquipPets;
};
