// The quest windows' component classes (tracker, book and pages, limited-time view and the
// completion banners), registered with the template factory.
#pragma once

namespace QuestWindowClasses {
void Register();
} // namespace QuestWindowClasses
