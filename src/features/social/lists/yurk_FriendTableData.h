// A record of the friends-and-chat view's categorised lists: its category is the list kind
// (SocialItemData::ITEM_TYPE) and `mdata` the player it shows; an empty category has one
// record without a player.
#pragma once

#include <memory>
#include <utility>

#include "features/social/records/SocialCharacterInfo.h"
#include "ui/UIItemData.h"

class yurk_FriendTableData : public CodeShare::UITableCategoryData {
public:
    yurk_FriendTableData() = default;
    explicit yurk_FriendTableData(std::shared_ptr<SocialCharacterInfo> record) : mdata(std::move(record)) {}

    std::shared_ptr<SocialCharacterInfo> mdata;
};
