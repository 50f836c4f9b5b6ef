// Walks one unit along a list of points at the unit's speed, turning it on the way, and
// reports the end of the walk. Every unit owns one (WorldHooks::MakePathMoveComponent may put
// another in for tests). It works on the unit's net position and direction; the controller
// follows those on its own, and the unit's SmoothMoveComponent blends the server's
// corrections. Main thread only.
//
// Wire blocks (little-endian):
//   unit move block:   Vector3 facePos (y above 2147483648: none), Vector3 tgtPos,
//                      f32 keepDist, u32 movePathCount, u32 n, n x Vector3 (the route from
//                      index movePathCount on)
//   turn block:        Vector3 tgtDir
//   unit create part:  bool isMoving, [unit move block], bool isTurning, [turn block]
//   player path block: Vector3 tgtPos, f32 keepDist, u32 movePathCount, u32 n, n x Vector3
// A block whose points would run past the bytes left throws NetBufferOutOfRange, and a sync
// index outside the points held PathBlockError, before anything of the walk changes.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ObjectRef.h"

class MoveableController;
class NetBuffer;
class Unit;
namespace plaf {
class GameObject;
}

// A movement block or index from the server that does not fit the walk it names.
class PathBlockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Callbacks added and removed by the id Add hands out; called in the order added.
template <class... Args> class PathCallbackList {
public:
    using Callback = std::function<void(Args...)>;
    int Add(Callback callback) {
        mEntries.push_back({++mNextId, std::move(callback)});
        return mNextId;
    }
    void Remove(int id) { std::erase_if(mEntries, [id](const Entry& e) { return e.id == id; }); }
    bool Empty() const { return mEntries.empty(); }
    void Invoke(Args... args) const {
        const std::vector<Entry> entries = mEntries;  // a callback may add or remove
        for (const Entry& e : entries)
            if (e.callback) e.callback(args...);
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> mEntries;
    int mNextId = 0;
};

class PathMoveComponent {
public:
    // Where the current path came from (recorded, not consulted).
    enum class PathMoveType : uint8_t { MoveByServer = 0, MoveByPlayer = 1, MoveByHero = 2 };
    using MoveType = PathMoveType;
    // ChangeMove4Net's kinds.
    enum MoveChangeType : int32_t { MoveChangeKeepDist = 0, MoveChangeFacePos = 1 };
    // The largest finite float: a component that stands for no position.
    static constexpr float kNoPosition = 3.4028235e38f;
    // The marker at the end of the local player's walks.
    static constexpr const char* kEndPosEffect = "SFX/sfx_ydts";

    // Only keeps the reference: the unit is still being built.
    explicit PathMoveComponent(Unit& unit) : m_pOwner(unit) {}
    virtual ~PathMoveComponent();
    PathMoveComponent(const PathMoveComponent&) = delete;
    PathMoveComponent& operator=(const PathMoveComponent&) = delete;

    // --- state ---
    virtual bool IsMoving() const { return m_isMoving; }
    virtual bool IsTurning() const { return m_isTurning; }
    bool IsSuspending() const { return m_isSuspending; }
    bool IsSuspendMoving() const { return m_isSuspendMoving; }
    bool IsFacePos() const { return m_facePos.y < 2147483648.0f; }
    bool HasFacePosition() const { return IsFacePos(); }
    // All points reached: m_iMovePathCount >= m_iStartPathCount + point count.
    bool IsFinished() const;
    uint32_t GetMovePathCount() const { return m_iMovePathCount; }
    uint32_t GetStartPathCount() const { return m_iStartPathCount; }
    std::vector<plaf::Vector3>& GetMovePath() { return m_fMovePath; }
    const std::vector<plaf::Vector3>& GetMovePath() const { return m_fMovePath; }
    void GetPathTarget(plaf::Vector3& tgtPos, float& keepDist) const {
        tgtPos = m_tgtPos;
        keepDist = m_keepDist;
    }
    plaf::GameObject* GetMoveEndPosEffectGo() const { return endPosEffect.Get(); }
    // Shows or hides the end-point marker when it exists.
    virtual void SetMovementObjActive(bool active);

    // Short names kept for the builders, windows and tests.
    PathMoveType GetMoveType() const { return m_moveType; }
    const plaf::Vector3& FacePosition() const { return m_facePos; }
    const plaf::Vector3& TargetPosition() const { return m_tgtPos; }
    float KeepDistance() const { return m_keepDist; }
    uint32_t PathCount() const { return m_iMovePathCount; }
    const std::vector<plaf::Vector3>& Points() const { return m_fMovePath; }
    const plaf::Vector3& TargetDirection() const { return m_tgtDir; }
    // The last position and direction a relay handed on.
    const plaf::Vector3& NetPosition() const { return m_netPos; }
    const plaf::Vector3& NetDirection() const { return m_netDir; }

    // --- blocks ---
    virtual void ReadFromCreatePacket(NetBuffer& packet);
    void ReadFromCreateUpdateMovePacket(NetBuffer& packet);
    void ReadFromCreateUpdateTurnPacket(NetBuffer& packet);
    // The player path block of the local player's walk (n = max(points - movePathCount, 0)).
    void WriteToCreateUpdateMovePacket4Hero(NetBuffer& packet) const;

    // --- starts ---
    void StartMoveFromNavPath4Hero(const std::vector<plaf::Vector3>& points, const plaf::Vector3& tgtPos,
                                   float keepDist);
    virtual void StartMoveFromNavPath4Player(NetBuffer& packet);
    // The farthest point a straight mesh ray from the unit reaches becomes the next one.
    bool JumpToNextSubPathPosition();

    // --- per frame: each takes the time available and returns what is left ---
    virtual float UpdateMove(float availTime);
    virtual float UpdateTurn(float availTime);
    void StartTurnByMoving(const plaf::Vector3& direction);

    // --- the server's relays (PathMoveComponentNet.cpp) ---
    virtual void StartMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);
    // Throws PathBlockError, changing nothing, for an index outside the points held.
    virtual void SyncMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir, uint32_t movePathCount);
    virtual void StopMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);
    void ChangeMove4Net(int32_t type, NetBuffer& packet);
    virtual void StartTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);
    virtual void SyncTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);
    virtual void StopTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);

    // --- control of the local player's walk ---
    bool PauseMove4Control();
    bool ResumeMove4Control();
    bool SuspendMove4Control();
    bool AwakeMove4Control();
    // Ends a running walk as aborted (callbacks with false).
    void StopMove4Control();
    // The four state flags off, no callbacks.
    virtual void ClearStatus();

    PathCallbackList<bool> OnMoveFinished;
    PathCallbackList<bool> OnLastMoveFinished;
    PathCallbackList<bool> OnFirstMoveFinished;
    PathCallbackList<const plaf::Vector3&, const plaf::Vector3&, float> OnPartMove;
    std::function<bool(const plaf::Vector3& from, const plaf::Vector3& to)> SubPathTraverser;

protected:
    Unit& m_pOwner;

private:
    struct PathBlock {
        plaf::Vector3 tgtPos;
        float keepDist = 0;
        uint32_t movePathCount = 0;
        std::vector<plaf::Vector3> points;
    };
    // Reads a whole path block before anything is kept.
    static PathBlock ReadPathBlock(NetBuffer& packet);
    void TakePath(PathBlock block);
    float Speed() const;
    void ReachPoint();
    void StopMove4Private();
    void StopTurn4Private() { m_isTurning = false; }
    void PlaceEndPosEffect();
    void HandToSmootherPath(const plaf::Vector3& pos, const plaf::Vector3& dir);
    void HandToSmootherStop(const plaf::Vector3& pos, const plaf::Vector3& dir, bool isMoving);

    bool m_isSuspending = false;
    bool m_isSuspendMoving = false;
    PathMoveType m_moveType = PathMoveType::MoveByServer;
    bool m_isMoving = false;
    plaf::Vector3 m_facePos{0, kNoPosition, 0};
    plaf::Vector3 m_tgtPos;
    float m_keepDist = 0;
    uint32_t m_iMovePathCount = 0;
    uint32_t m_iStartPathCount = 0;
    std::vector<plaf::Vector3> m_fMovePath;
    bool m_isNewSubPath = false;
    bool m_isTurning = false;
    plaf::Vector3 m_tgtDir;
    plaf::Ref<plaf::GameObject> endPosEffect;
    bool m_endPosEffectLoading = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    plaf::Vector3 m_netPos;
    plaf::Vector3 m_netDir;
    // The owner's controller as Speed last found it (its address and class, and the cast),
    // so the walk of each frame does not cast it again.
    mutable const void* m_speedOf = nullptr;
    mutable const void* m_speedOfType = nullptr;
    mutable MoveableController* m_speedController = nullptr;
};
