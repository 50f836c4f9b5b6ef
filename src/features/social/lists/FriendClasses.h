// Registers the friends windows' classes with the component factory.
#pragma once

namespace FriendClasses {
void Register();
}
