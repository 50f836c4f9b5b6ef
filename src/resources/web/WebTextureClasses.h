// Registers the window picture components (UIItemTexture, UIWebTexture) with the component
// factory, with the fields their templates set.
#pragma once

void RegisterWebTextureClasses();
