// The loader behind the texture widget's load by path: a picture "<folders>/<name>" is the
// asset <name> of the bundle "Texture/<name>", the same rule as the window pictures.
#pragma once

namespace PictureLoader {

void Install();
void Uninstall();

} // namespace PictureLoader
