/*
 * Drives the afterimages through a delayed start and a per-frame update. Play settles which object
 * is drawn, empties the pose queue and schedules the switch that sets mIsPlaying, and until that
 * flag is set OnFrame does nothing. Each running frame then passes the saved poses to the
 * materials, circles the copy if there is one, and perhaps saves another pose. Stop undoes the run
 * from the stored references, so mats, curShader, mGo and mRotateAround must still describe that
 * run when it is called.
 */
#include "presentation/effects/GhostEffect.h"

#include "app/GameTools.h"
#include "app/MathUtils.h"
#include "platform/BundleAssets.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Mesh.h"
#include "platform/Shader.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "resources/SceneWalk.h"

namespace ghost_effect {

// How far in front of the unit the circling copy starts.
constexpr float kCopyDistance = 1.5f;
// Each saved pose is tilted this many more degrees about x than the one before.
constexpr float kSavedTilt = 60.0f;
constexpr const char* kHiddenLayer = "UnActiveGUILayer";

// The first material of every active and enabled renderer of kind R below `root`.
template <class R> void GatherMaterials(plaf::GameObject& root, std::vector<std::shared_ptr<plaf::Material>>& out) {
    for (R* renderer : root.GetComponentsInChildren<R>(false)) {
        if (!renderer->Enabled()) continue;
        // Renderers without a material are left out, so mats holds no null and its users need no
        // check.
        if (auto material = renderer->GetMaterial()) out.push_back(std::move(material));
    }
}

// The vector from b to a, with w unused at 0.
plaf::Vector4 Difference(const plaf::Vector3& a, const plaf::Vector3& b) {
    const plaf::Vector3 d = a - b;
    return {d.x, d.y, d.z, 0};
}

} // namespace ghost_effect

void GhostEffect::OnCreated() { ghostShader = plaf::Shader::Find(kGhostShader); }

void GhostEffect::Play(plaf::GameObject& go, plaf::Transform& trans, bool rotateAround) {
    if (mIsPlaying) return;
    // Must run before the fields below are overwritten: it uses the previous run's mGo and
    // mRotateAround to destroy the old copy and show the old model again.
    Stop();
    mPlayTime = 0;
    mGo = &go;
    mTrans = &trans.Owner();
    mRotateAround = rotateAround;
    // A circling copy is never the model itself.
    if (!mGhostGo || (rotateAround && mGhostGo.Get() == &go)) MakeGhostObject(go, rotateAround);
    plaf::GameObject* ghost = mGhostGo.Get();
    if (!ghost) return;
    plaf::Vector3 position = go.GetTransform().Position();
    if (rotateAround) position = position + trans.Forward() * ghost_effect::kCopyDistance;
    ghost->GetTransform().SetPosition(position);
    ghost->GetTransform().SetRotation(go.GetTransform().Rotation());
    offsets.clear();
    addedCount = 0;
    // Hidden only after the copy was made, because the copy is cloned from this very model and has
    // to stay visible.
    if (rotateAround) scenewalk::SetLayerRecursively(go, plaf::LayerMask::NameToLayer(ghost_effect::kHiddenLayer));
    // The delayed call may come after this component is gone, so it holds a reference it can test
    // instead of a bare this.
    plaf::Ref<GhostEffect> self(this);
    GameTools::DelayToInvokeDo(
        [self] {
            GhostEffect* effect = self.Get();
            if (!effect) return;
            effect->SwitchToGhostShader();
            effect->mIsPlaying = true;
        },
        mDelayTime);
}

void GhostEffect::MakeGhostObject(plaf::GameObject& go, bool rotateAround) {
    plaf::GameObject* ghost = &go;
    if (rotateAround) {
        ghost = plaf::Instantiate(go, nullptr);
        if (!ghost) return;
        // The clone brings its own GhostEffect along, which is removed at once so that the copy
        // does not run afterimages itself.
        if (auto* copied = ghost->GetComponent<GhostEffect>()) plaf::GameObject::DestroyImmediate(copied);
    }
    mGhostGo = ghost;
    mats.clear();
    ghost_effect::GatherMaterials<plaf::SkinnedMeshRenderer>(*ghost, mats);
    ghost_effect::GatherMaterials<plaf::MeshRenderer>(*ghost, mats);
    // Read before the switch below, since Stop writes this name back to the materials. After the
    // switch it would be the ghost shader's own name.
    curShader = mats.empty() ? std::string() : mats.front()->shader;
    SwitchToGhostShader();
}

void GhostEffect::SwitchToGhostShader() {
    // Without the ghost shader on the device the models keep their own.
    if (!ghostShader) return;
    for (const auto& material : mats) material->shader = ghostShader->Name();
}

void GhostEffect::Stop() {
    offsets.clear();
    addedCount = 0;
    mIsPlaying = false;
    // Comes before DestroyCopy, which empties mats.
    for (const auto& material : mats) material->shader = curShader;
    // Without circling the ghost is the model itself, so mGhostGo and mats are kept and the next
    // Play reuses them.
    if (!mRotateAround) return;
    DestroyCopy();
    if (plaf::GameObject* go = mGo.Get()) {
        plaf::GameObject* parent = go->Parent();
        // The former layer is not stored: the model takes its parent's layer, or 0 when it has no
        // parent.
        scenewalk::SetLayerRecursively(*go, parent ? parent->Layer() : 0);
    }
}

void GhostEffect::DestroyCopy() {
    plaf::GameObject* copy = mGhostGo.Get();
    // mGhostGo can be the real model, which must survive, so only an object other than mGo is
    // destroyed.
    if (copy && copy != mGo.Get()) plaf::GameObject::DestroyImmediate(copy);
    mGhostGo = nullptr;
    mats.clear();
}

void GhostEffect::OnDestroyed() {
    // A circling copy does not outlive the afterimages' component.
    if (mRotateAround) DestroyCopy();
}

void GhostEffect::OnFrame() {
    if (!mIsPlaying) return;
    plaf::GameObject* ghost = mGhostGo.Get();
    // The ghost can be destroyed from outside during the run, which ends the afterimages early.
    if (!ghost) {
        Stop();
        return;
    }
    // Runs before the turn below, so the offsets are measured from where the ghost stood at the
    // end of the last frame.
    SetStatusVectors(*ghost);
    const float dt = plaf::Time::DeltaTime();
    mPlayTime += dt;
    if (mPlayTime >= mShowTime) {
        Stop();
        return;
    }
    if (mRotateAround) TurnAroundUnit(*ghost, dt);
    // addedCount counts every save of the run, not the queue's length. At 0.1 s per pose the saves
    // fall due just after 0, 0.1 and 0.2 s. A long frame saves one pose only, and the following
    // frames catch up.
    if (mPlayTime > m_saveStatusPreSeconds * static_cast<float>(addedCount)) SaveStatus(*ghost);
}

void GhostEffect::SetStatusVectors(plaf::GameObject& ghost) {
    const plaf::Vector3 position = ghost.GetTransform().Position();
    const plaf::Vector3 angles = plaf::EulerAngles(ghost.GetTransform().Rotation());
    for (const auto& material : mats) {
        for (size_t i = 0; i < offsets.size(); ++i) {
            const std::string index = std::to_string(i);
            // The shader gets saved minus current pose, not world values. Index 0 is the oldest
            // pose, so the indices shift down once the queue drops its front.
            material->SetVector("_Offset" + index, ghost_effect::Difference(offsets[i].pos, position));
            material->SetVector("_Rotation_" + index, ghost_effect::Difference(offsets[i].rotation, angles));
        }
    }
}

void GhostEffect::TurnAroundUnit(plaf::GameObject& ghost, float dt) {
    plaf::GameObject* unit = mTrans.Get();
    if (!unit || mShowTime <= 0) return;
    const plaf::Transform& centre = unit->GetTransform();
    plaf::Transform& t = ghost.GetTransform();
    const plaf::Vector3 pivot = centre.Position();
    // The frame's share of a full turn: with a show time of 1 s and a frame of 0.02 s it is 7.2
    // degrees. The guard above keeps the division from a zero show time.
    const plaf::Quaternion turn = plaf::AngleAxis(360.0f / mShowTime * dt, centre.Up());
    t.SetPosition(pivot + plaf::Rotate(turn, t.Position() - pivot));
    plaf::Vector3 away = t.Position() - pivot;
    away.y = 0;
    // The copy faces outward and stays level. Straight above or below the pivot there is no
    // horizontal direction, so it keeps its rotation.
    if (away.SqrMagnitude() > 0) t.SetRotation(plaf::LookRotation(MathUtils::Normalized(away)));
}

void GhostEffect::SaveStatus(plaf::GameObject& ghost) {
    plaf::Vector3 angles = plaf::EulerAngles(ghost.GetTransform().Rotation());
    // Uses the count before it is raised: the first pose is tilted by 0 degrees, the second by 60,
    // the third by 120, going on even after old poses are dropped.
    angles.x += ghost_effect::kSavedTilt * static_cast<float>(addedCount);
    offsets.push_back({ghost.GetTransform().Position(), angles});
    while (static_cast<int32_t>(offsets.size()) > m_maxSaveStatusCount) offsets.pop_front();
    ++addedCount;
}
