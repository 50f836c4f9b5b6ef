// Registers the classes of the friends-and-chat view, its management panel and cells, the
// online-friends panel, and the small chat cells and the small-horn view.
#pragma once

namespace FriendViewClasses {
void Register();
}
