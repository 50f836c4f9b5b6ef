/*
 * Forwards each call to the current FrameDriver, looked up every time, so no time value is cached
 * here.
 */
#include "platform/Time.h"

#include "platform/FrameDriver.h"

namespace plaf {

float Time::DeltaTime() { auto* d = FrameDriver::Instance(); return d ? d->DeltaTime() : 0; }
float Time::UnscaledDeltaTime() { auto* d = FrameDriver::Instance(); return d ? d->UnscaledDeltaTime() : 0; }
// Falls back to 1 rather than 0, so multiplying by the scale changes nothing without a driver.
float Time::TimeScale() { auto* d = FrameDriver::Instance(); return d ? d->TimeScale() : 1; }
void Time::SetTimeScale(float scale) {
    // Without a driver the value is dropped, not kept for a later one.
    if (auto* d = FrameDriver::Instance()) d->SetTimeScale(scale);
}
int64_t Time::FrameCount() { auto* d = FrameDriver::Instance(); return d ? d->FrameCount() : 0; }
double Time::Now() { auto* d = FrameDriver::Instance(); return d ? d->Time() : 0; }
double Time::UnscaledNow() { auto* d = FrameDriver::Instance(); return d ? d->UnscaledTime() : 0; }
double Time::RealtimeSinceStartup() { auto* d = FrameDriver::Instance(); return d ? d->RealtimeSinceStartup() : 0; }

} // namespace plaf
