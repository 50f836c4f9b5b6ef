/*
 * Keeps the pet list the server sent last and sends the pet requests. A request goes out through
 * Send to the game session; when a list reply comes back, ReadListReply takes the result off its
 * front with ResultOf and lets LoadFromPack read the list from there. The look-ups answer from
 * that copy alone, so an equip or a level-up shows in them only once a new list has been loaded.
 */
#include "features/pets/PetStorage.h"

#include <algorithm>
#include <exception>
#include <string>

#include "buffer/NetBuffer.h"
#include "features/pets/PetMessages.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "world/Hero.h"

namespace {

constexpr int32_t kNoSession = 2;
constexpr size_t kMaxMaterials = 255;

// Without a session the callback runs before Send returns, with an empty buffer and error 2, so a
// caller must be ready for it while still inside its own call. Otherwise the callback moves on to
// the session.
template <class Request> void Send(const Request& request, PetStorage::Callback callback) {
    GameSession* session = GameSession::Instance();
    if (!session) {
        plaf::Log::Warning(std::string("pets: no game session for ") + Request::kName);
        NetBuffer none;
        if (callback) callback(none, kNoSession, true);
        return;
    }
    session->AsyncRPCInvoke(GameSession::PackMessage(request), std::move(callback));
}

} // namespace

void PetStorage::LoadFromPack(NetBuffer& pack) {
    PetList list;
    netmsg::Decode(list, pack, "(the pet list)");
    // The new list is built aside and moved in only when complete, because Decode above may throw
    // and the old pets and slots must then survive. The records are new objects, so a PetPropPtr
    // taken earlier keeps its old values.
    OrderedDir<uint32_t, PetPropPtr> pets;
    for (const PetListEntry& entry : list.pets) {
        auto pet = std::make_shared<PetProp>();
        pet->guid = entry.guid;
        pet->Id = entry.Id;
        pet->level = entry.level;
        pet->isEvolved = entry.isEvolved;
        pet->getTime = entry.getTime;
        pets[entry.guid] = std::move(pet);
    }
    m_AllPets = std::move(pets);
    m_EquipPets = {list.equipGuid, list.helpGuid};
}

PetPropPtr PetStorage::GetPetProp(uint32_t guid) const {
    auto it = m_AllPets.find(guid);
    return it == m_AllPets.end() ? nullptr : it->second;
}

uint32_t PetStorage::GetEquipPet(PetEquipSlotType slot) const {
    const auto index = static_cast<size_t>(slot);
    return index < m_EquipPets.size() ? m_EquipPets[index] : 0;
}

bool PetStorage::IsInSlot(uint32_t guid) const {
    // 0 stands for an empty slot, so without the first test guid 0 would count as equipped
    // whenever a slot is free.
    return guid != 0 && (guid == GetEquipPet(PetEquipSlotType::Equip) || guid == GetEquipPet(PetEquipSlotType::Help));
}

void PetStorage::SendGetAllPetsData(Callback callback) { Send(CMsgPetGetData{}, std::move(callback)); }

void PetStorage::SendEquip(uint32_t guid, PetEquipSlotType slot, Callback callback) {
    Send(netmsg::Make<CMsgPetEquip>(guid, static_cast<uint32_t>(slot)), std::move(callback));
}

void PetStorage::SendUnequip(PetEquipSlotType slot, Callback callback) {
    Send(netmsg::Make<CMsgPetUnequip>(static_cast<uint32_t>(slot)), std::move(callback));
}

void PetStorage::SendUpLevel(uint32_t target, const std::vector<uint32_t>& materials, Callback callback) {
    CMsgPetUpLevel request;
    request.target = target;
    const size_t count = std::min(materials.size(), kMaxMaterials);
    if (count < materials.size())
        plaf::Log::Warning("pets: a level-up carries at most 255 materials, " + std::to_string(materials.size()) + " given");
    // With 300 guids the first 255 go out, in the caller's order.
    request.materials.assign(materials.begin(), materials.begin() + static_cast<std::ptrdiff_t>(count));
    Send(request, std::move(callback));
}

void PetStorage::SendEvolution(uint32_t guid, Callback callback) {
    Send(netmsg::Make<CMsgPetEvolution>(guid), std::move(callback));
}

void PetStorage::SendGetPetDurable(uint32_t guid, Callback callback) {
    Send(netmsg::Make<CMsgPetDurable>(guid), std::move(callback));
}

// Reading moves the buffer past the result, so call this once per reply and before decoding the
// rest. A reply too short to hold a result is logged and looks to the caller like one that never
// arrived.
std::optional<int32_t> PetStorage::ResultOf(NetBuffer& reply, int32_t err) {
    if (err != 0) return std::nullopt;
    try {
        return reply.Read<int32_t>();
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("pets: a reply without its result: ") + e.what());
        return std::nullopt;
    }
}

bool PetStorage::ReadListReply(NetBuffer& reply, int32_t err) {
    const std::optional<int32_t> result = ResultOf(reply, err);
    PetStorage* storage = OfHero();
    if (!result || *result != 0 || !storage) return false;
    try {
        storage->LoadFromPack(reply);
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("pets: ") + e.what());
        return false;
    }
    return true;
}

PetStorage* PetStorage::OfHero() { return Hero::Instance().GetPetStorage(); }
