// What the icon look-ups use of the UI framework: the icon set that knows which atlas holds
// a sprite, and a data-bound grid's paging.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/HookSlot.h"

struct IconSetPort : plaf::HookGroupOf<IconSetPort> {
    IconSetPort() : HookGroupOf("IconSetPort") {}

    // IconSet::FindAtlasBySpriteName: the loaded atlas holding the sprite; none when no atlas does.
    HOOK_SLOT(FindAtlasBySpriteName, std::optional<std::string>(const std::string& spriteName));
    // IconSet::LoadIconSet.
    HOOK_SLOT(LoadIconSet, void());
    // Whether the atlas holds a sprite of that name.
    HOOK_SLOT(AtlasContains, bool(const std::string& atlas, const std::string& spriteName));
};
HOOK_GROUP_EXTERN(IconSetPort);

// UIItemGrid as the paging helper sees it.
class PagedItemGrid {
public:
    virtual ~PagedItemGrid() = default;
    virtual int32_t SinglePageCount() const = 0;
    virtual void SetAutoFillNullObj(int32_t cells) = 0;
};
