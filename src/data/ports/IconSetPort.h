// What the icon look-ups use of the UI framework: the icon set that knows which atlas holds
// a sprite, and a data-bound grid's paging.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct IconSetPort {
    // IconSet::FindAtlasBySpriteName: the loaded atlas holding the sprite; none when no atlas does.
    std::function<std::optional<std::string>(const std::string& spriteName)> FindAtlasBySpriteName;
    // IconSet::LoadIconSet.
    std::function<void()> LoadIconSet;
    // Whether the atlas holds a sprite of that name.
    std::function<bool(const std::string& atlas, const std::string& spriteName)> AtlasContains;

    static IconSetPort& Get();
    static void Reset();
};

// UIItemGrid as the paging helper sees it.
class PagedItemGrid {
public:
    virtual ~PagedItemGrid() = default;
    virtual int32_t SinglePageCount() const = 0;
    virtual void SetAutoFillNullObj(int32_t cells) = 0;
};
