// What the bag and equipment-bar cells of the bag window draw alike, and the registration of
// both cells with their template fields.
#pragma once

#include <memory>
#include <string>

class Icon3DModel;
class Item;
class MPEventArgs;
class xiuliData;
namespace plaf {
class GameObject;
class Sprite;
}

namespace XiuliCells {

// Repair mode: for equipment in a record with `isShow`, the border shown and the repair
// button shown exactly when the item wears out.
void DrawRepairMode(const xiuliData& record, const Item& item, plaf::GameObject* border, plaf::Sprite* xiuiBtn);
// The picture: the 3D model for an item with an equipment prototype and a model row (the
// icon's sprite emptied), else the item's icon; then the quality frame.
void DrawPicture(const Item& item, Icon3DModel* model, plaf::Sprite* icon, plaf::Sprite* quality);
// The item an item event names as its first parameter; none for another parameter.
std::shared_ptr<Item> EventItem(const MPEventArgs& args);
// The tips window of the item's class from the equipment bar; with `otherItem` only
// equipment, wings and amulets have one. Empty for a class without one.
std::string TipsWindowOf(const Item& item, bool otherItem);

void Register();

} // namespace XiuliCells
