// Two small pieces for templates and patches: the cell that shows one character of a number
// as a sprite, and the record that maps one attribute id to a list of attribute ids.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class TextUnpacker;
namespace plaf {
class Sprite;
}

class wupa_FightNumslot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> mNumSprite;

    // The sprite is named after the record's character ("7", "+", ...).
    void OnReset() override;
};

class MultipleAttrTranslator {
public:
    uint32_t m_baseAttr = 0;
    std::vector<uint32_t> m_translateAttr;

    // The base id, then ids up to the one a ';' ends (or the end of the text).
    void LoadFromPck(TextUnpacker& unpacker);
};
