// Registers the components of the window texts and markers (links, text strips, text-mesh
// effects, emoticons, label cells) with the component factory; the window framework's
// module calls it at start.
#pragma once

namespace CodeShare {

void RegisterTextClasses();

} // namespace CodeShare
