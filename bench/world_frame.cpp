// One frame of the client in a crowded town: the installed client (every module, as the
// program installs them) signed in through the loopback peers and in the world with the
// road's hero, then N other players and creatures made from their create messages (62) by
// the game server, each walking a long path with its controller, movement and head plate
// (name and health bar), with the main screen, the HUD windows and the mini map open. It
// times one whole frame of the frame driver (stepped by a 30th of a second), after a first
// second of frames.
// Counters: objects in the world, heap allocations per frame (every thread, the counting
// allocator), and in BM_WorldFrameGrowth the ratio of the time at 500 objects to the time at
// 50: ratio_500_to_50 in the main thread's processor time (the frame's own work, whatever else
// the machine runs), wall_ratio_500_to_50 in elapsed time; each the best repetition of each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CountingAllocator.h"
#include "app/AppGame.h"
#include "host/InstalledClient.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "ui/Form.h"
#include "ui/UIMainLayer.h"
#include "world/LocatableController.h"

namespace {

using nlohmann::json;

// The road's hero stands at (10, 0, 20) on map 5, a square of 40 by 40.
constexpr float kHeroX = 10, kHeroZ = 20;
// Guids after the road's own: players of type 0x1000a, creatures of type 0x10009.
constexpr uint64_t kFirstPlayer = 0x1000a00001000;
constexpr uint64_t kFirstCreature = 0x1000900001000;
constexpr int kWalkPoints = 64;
constexpr int32_t kWalkSpeedBits = 0x40000000;  // the move-speed cell: 2.0f
constexpr int32_t kTurnSpeedBits = 0x44340000;  // the turn-speed cell: 720.0f
constexpr int kWarmUpFrames = 30;  // the first second at 30 frames a second
constexpr int kTimedFrames = 600;
constexpr double kFrameSeconds = 1.0 / 30;

uint64_t GuidOf(int index) {
    return index % 2 == 0 ? kFirstPlayer + static_cast<uint64_t>(index) : kFirstCreature + static_cast<uint64_t>(index);
}

json Point(float x, float z) { return json::array({x, 0.0f, z}); }

// A zig-zag of kWalkPoints points from (x, z) inside the map: enough for every frame the
// benchmark runs at the walking speed.
json Walk(float x, float z, bool creature) {
    json points = json::array();
    for (int p = 0; p < kWalkPoints; ++p) {
        const float dx = (p % 2 == 0) ? 0.0f : 3.0f;
        const float dz = static_cast<float>(p % 8) * 0.5f;
        points.push_back(Point(x + dx, z + dz));
    }
    json walk = {{"target", points.back()}, {"keep", 0.0}, {"index", 0}, {"points", points}};
    if (creature) walk["face"] = json::array({0.0, 3.4028235e+38, 0.0});
    return walk;
}

// N creates around the hero, players and creatures by turns, on rings inside the map.
json Crowd(int n) {
    json steps = json::array();
    for (int i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f;  // the golden angle: an even spread
        const float radius = 2.0f + 7.0f * std::sqrt(static_cast<float>(i + 1) / static_cast<float>(n));
        const float x = std::fmax(1.0f, std::fmin(kHeroX + radius * std::cos(angle), 35.0f));
        const float z = std::fmax(1.0f, std::fmin(kHeroZ + radius * std::sin(angle), 34.0f));
        const bool creature = i % 2 == 1;
        json step = {{"step", creature ? "creature_create" : "player_create"},
                     {"guid", GuidOf(i)},
                     {"position", Point(x, z)},
                     {"walk", Walk(x, z, creature)},
                     {"cells32", {{"8", kWalkSpeedBits}, {"12", kTurnSpeedBits}}},
                     {"cells64", {{"3", 500}}}};  // its health
        if (!creature) step["name"] = "P" + std::to_string(i);
        steps.push_back(step);
    }
    // Stays connected while the frames run.
    steps.push_back({{"step", "wait_close"}, {"timeout", 3600}});
    return steps;
}

// The main screen, the head plates, HUD windows and the mini map, open in the world.
const char* const kOpenWindows[] = {"MainWindow", "UnitIcon2DView", "Castbar", "BattleTipForm", "MiniMapForm"};

int ObjectsInWorld(int n) {
    AppGame* app = AppGame::Instance();
    int found = 0;
    for (int i = 0; app && i < n; ++i)
        if (app->GetController<LocatableController>(ObjGUID(GuidOf(i)))) ++found;
    return found;
}

std::string OpenWindows() {
    std::string names;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        for (CodeShare::Form* form : main->Entries())
            if (form && !form->IsClosed()) names += (names.empty() ? "" : ", ") + form->GetGameObject()->Name();
    return names;
}

// Where each of the n objects stands (the origin for one that is gone).
std::vector<plaf::Vector3> Positions(int n) {
    AppGame* app = AppGame::Instance();
    std::vector<plaf::Vector3> at(static_cast<size_t>(n));
    for (int i = 0; app && i < n; ++i)
        if (auto* object = app->GetController<LocatableController>(ObjGUID(GuidOf(i)))) at[static_cast<size_t>(i)] = object->PositionReal();
    return at;
}

class WorldFrameClient : public hosttest::InstalledClient {
public:
    void TestBody() override {}

    // In the world with `n` objects around the hero and the first second of frames run; ""
    // or what went wrong.
    std::string Enter(int n) {
        Start(InTheWorldThen(Crowd(n)));
        if (HasFatalFailure()) return "the client did not reach the login window";
        EnterWorld();
        if (HasFatalFailure()) return "the hero did not enter the world";
        if (!PumpUntil([&] { return ObjectsInWorld(n) == n; }, 60))
            return std::to_string(ObjectsInWorld(n)) + " of " + std::to_string(n) + " objects in the world";
        for (const char* window : kOpenWindows)
            if (!IsOpen(window)) return std::string(window) + " is not open; open: " + OpenWindows();
        // From here the frames are stepped: a frame's game time is a 30th of a second however
        // long its work takes, as on the device.
        plaf::Clock::UseFake(plaf::Clock::AppTime(), plaf::Clock::WallClockMs());
        for (int f = 0; f < kWarmUpFrames; ++f) Step();
        return "";
    }
    void Step() { Driver().Step(kFrameSeconds); }
    ~WorldFrameClient() override { plaf::Clock::UseReal(); }
};

// The best seconds per frame of the repetitions at each object count: elapsed and the main
// thread's processor time.
struct FrameSeconds {
    double wall = 0;
    double cpu = 0;
};
std::map<int, FrameSeconds>& SecondsPerFrame() {
    static std::map<int, FrameSeconds> seconds;
    return seconds;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_WorldFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    WorldFrameClient client;
    if (std::string error = client.Enter(n); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::vector<plaf::Vector3> before = Positions(n);
    const int64_t allocationsBefore = benchalloc::Count();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    for (auto _ : state) client.Step();
    const double cpu = ThreadCpuSeconds() - cpuStart;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    // The best of the repetitions: the machine's other load only ever adds time.
    const FrameSeconds now{seconds / frames, cpu / frames};
    auto [best, first] = SecondsPerFrame().try_emplace(n, now);
    if (!first) best->second = {std::min(best->second.wall, now.wall), std::min(best->second.cpu, now.cpu)};
    state.counters["objects"] = ObjectsInWorld(n);
    const std::vector<plaf::Vector3> after = Positions(n);
    int moved = 0;
    for (size_t i = 0; i < after.size(); ++i) moved += (after[i] - before[i]).Magnitude() > 0.5f ? 1 : 0;
    state.counters["walked"] = moved;
    state.counters["allocs_per_frame"] = static_cast<double>(benchalloc::Count() - allocationsBefore) / frames;
    state.SetItemsProcessed(state.iterations());
}

// The growth from 50 to 500 objects, from the figures above (run after them).
void BM_WorldFrameGrowth(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SecondsPerFrame().size());
    const auto& seconds = SecondsPerFrame();
    if (!seconds.count(50) || !seconds.count(500)) {
        state.SkipWithError("BM_WorldFrame/50 and BM_WorldFrame/500 must run first");
        return;
    }
    state.counters["ratio_500_to_50"] = seconds.at(500).cpu / seconds.at(50).cpu;
    state.counters["wall_ratio_500_to_50"] = seconds.at(500).wall / seconds.at(50).wall;
}

} // namespace

BENCHMARK(BM_WorldFrame)->Arg(50)->Arg(200)->Arg(500)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrameGrowth)->Iterations(1);
