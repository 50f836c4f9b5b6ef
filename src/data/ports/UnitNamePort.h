// What the name and title look-ups read of a world unit (the world entities implement it).
#pragma once

#include <cstdint>
#include <string>

class CharPrototype;

class NameUnit {
public:
    static constexpr uint32_t kNameIncludeMaster = 0x10000;   // name split, master name filled in
    static constexpr uint32_t kTitleIncludeMaster = 0x20000;  // title formatted with the master name

    virtual ~NameUnit() = default;
    // Unit::GetProto (charTypeId, titleColor); null when the unit has none.
    virtual const CharPrototype* GetProto() const = 0;
    // Unit::IsUINameMaskSet.
    virtual bool IsUINameMaskSet(uint32_t mask) const = 0;
    // Unit::m_masterName.
    virtual std::string MasterName() const = 0;
};
