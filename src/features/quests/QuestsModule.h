// The quests' module: the hero's quest storage (HeroHooks::MakeQuestStorage).
#pragma once

namespace QuestsModule {
void Install();
void Uninstall();
} // namespace QuestsModule
