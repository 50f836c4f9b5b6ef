/*
 * The colour falls back to opaque red without an AppStart instance.
 */
#include "scene/effects/LinePass.h"

#include "app/AppStart.h"

LinePass::LinePass() : color(AppStart::Instance() ? AppStart::Instance()->Red : plaf::Vector4{1, 0, 0, 1}) {}
