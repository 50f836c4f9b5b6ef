// The UI script's commands of the in-world control:
//   joystick DX DZ SECONDS      holds the hero's joystick in that direction, then releases it
//   wait-state in-world [SECONDS]  waits (default 10 s) until the hero is in the world: the
//                               in-world flag set, the hero added to the world and its move
//                               speed granted (the server's grant comes after the hero is
//                               added, and is answered at once; without it the hero cannot
//                               walk); then it logs "in the world: map M, instance I, hero H"
//   wait-state answered [SECONDS]  waits until no request of the game session waits for its
//                               answer (as after a reply that has the client ask several more)
//   auto-combat on|off          the HUD's auto-combat button: StartAutoCombat(0, 0, true, true)
//                               or StopAutoCombatState; logs "auto combat: on|refused|off"
#pragma once

namespace ControlScriptCommands {
void Register();
void Unregister();
// The state "in-world" of wait-state.
bool IsHeroInWorld();
} // namespace ControlScriptCommands
