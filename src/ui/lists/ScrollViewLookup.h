// The nearest scroll view among the ancestors of a list.
#pragma once

namespace plaf {
class GameObject;
class ScrollView;
} // namespace plaf

namespace CodeShare {

// The first scroll view on the parent of `list` or above it; null when there is none.
plaf::ScrollView* FindParentScrollView(const plaf::GameObject& list);

} // namespace CodeShare
