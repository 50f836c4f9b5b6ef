// The scene side of a world object: a component on the object's own scene object (named
// after the controller class and the low 32 bits of its id, under AppGame::_UnitRoot) that
// links to the data object, places it in the scene, loads its model only while it is
// visible and releases it when it is not, shows and hides it, and offers the anchors and
// look-ups that effects and plates use. Every controller derives from it; the registry
// (AppGame) creates and removes them. Main thread only.
//
// Virtual operations of the controller tree, in this order (every override runs its
// parent's step first unless its class says otherwise): OnCreated, OnFirstFrame,
// LoadComplete, IsCheckNeedUpdate, OnFrame, SetLogicActive, ConfigComponent, PostInit,
// OnDisabled, OnEnabled, CanTouch, OnDestroyed, OnSceneLoadFinished, OnClick,
// LoadFormPacket, VisibleByPlayer, UnLoadAssetBundle; then the creature controller's model
// choice that the registry asks (IsShowModle, ReLoadModle), IsPlayerController and the
// creature's dead model (LoadCreatureDeadModel), and the data object of the class
// (NewDataObject). Later classes only override.
//
// Life: the registry adds the component (OnCreated and OnEnabled run at once), sets Guid,
// calls LoadFormPacket, sets the data object's Guid, registers it, then ConfigComponent and
// PostInit. The model loads in the first frame in which the object is visible to the player
// (LoadResPathId chose it), one load per visible period.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/Messages.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class Creature;
class Hero;
class Locatable;
class LoadFinishedProcessor;
class Player;
class Unit;
class NetBuffer;
class SpriteRendererComponentBase;
struct LoadedObject;
namespace plaf {
class Renderer;
}

class LocatableController : public plaf::Component, public plaf::MessageReceiver {
public:
    // "OnClick" runs OnClick; other names are ignored.
    void OnMessage(std::string_view name, const std::any& argument) override;
    enum class LoadMeshStep { Check_Load = 0, Begin_Load = 1, Load_Finished = 2 };

    // The correction put in front of the real rotation whenever the model holder is turned:
    // the rotation of Euler angles (0, 0, 0).
    static const plaf::Quaternion AmendQuat;
    // The shared empty renderer list, the first renderer list of subclasses.
    static const std::vector<plaf::Renderer*> emptyRenderers;
    // 14 and its square; nothing reads them.
    static const float VISIBLE_DIS;
    static const float sqr_VISIBLE_DIS;

    LocatableController();
    ~LocatableController() override;

    ObjGUID Guid;  // set by the registry before anything else runs on a new controller

    // --- the data object ---
    Locatable* locatable() const { return m_locatable.get(); }
    // The data object when it is a T, else none. The common classes (Unit, Player, Creature,
    // Hero) come from views found once per data object: the frame's steps ask for them many
    // times, and a dynamic_cast walks the class tree each time.
    template <class T> T* GetLocatable() const {
        if constexpr (std::is_same_v<T, Locatable>) return m_locatable.get();
        else if constexpr (std::is_same_v<T, Unit>) return Views().unit;
        else if constexpr (std::is_same_v<T, Player>) return Views().player;
        else if constexpr (std::is_same_v<T, Creature>) return Views().creature;
        else if constexpr (std::is_same_v<T, Hero>) return Views().hero;
        else return dynamic_cast<T*>(m_locatable.get());
    }
    // The data object shared, for a window that shows it after the controller may be gone.
    template <class T> std::shared_ptr<T> GetLocatableShared() const { return std::dynamic_pointer_cast<T>(m_locatable); }

    // --- transform ---
    plaf::Vector3 PositionReal() const;
    void SetPositionReal(const plaf::Vector3& position);
    const plaf::Vector3& DirectionReal() const { return m_realDir; }
    // A different value is stored flat (y 0) and turns the model holder; an equal one does
    // nothing.
    void SetDirectionReal(const plaf::Vector3& direction);
    const plaf::Quaternion& RotationReal() const { return m_realQuat; }
    // A different value is stored, the direction becomes its forward axis (y kept), and the
    // model holder turns.
    void SetRotationReal(const plaf::Quaternion& rotation);
    // PositionReal, then DirectionReal. The second is the form of the server's relocation.
    void RelocateTransform(const plaf::Vector3& pos, const plaf::Vector3& dir);
    void RelocateRealTransform(const plaf::Vector3& pos, const plaf::Vector3& dir);
    // The local position of the loaded model, when there is one.
    void SetRaiseMesh(const plaf::Vector3& localPosition);
    float GetDistance(const plaf::Vector3& pos) const;
    float GetDistanceSq(const plaf::Vector3& pos) const;
    float GetDistance(const LocatableController& other) const;
    float GetDistanceSq(const LocatableController& other) const;
    // The hero's controller lies within `range` (the border inside; -1 means 1.5); false
    // without a hero controller.
    bool IsInInteractiveArea(float range) const;
    // A ray from `netPosition` raised by 0.5, along the model holder's forward axis (the
    // object's without a holder), 0.4 long, against "PlayerLayer" and "NavMeshObstacle".
    bool CheckRay(const plaf::Vector3& netPosition) const;
    // False without a camera controller; during a cutscene true on the creature, player and
    // NPC layers; otherwise whether the camera's culling mask holds the object's layer.
    bool CanSeeLocatable() const;

    // --- anchors and look-ups ---
    // The descendant of `root` named `name` (PlafHelper::Find), cached, a miss included,
    // under "<root's instance id>_<name>"; ConfigComponent clears the cache.
    plaf::GameObject* GetGd(plaf::GameObject* root, const std::string& name);
    plaf::GameObject* SFX_Point() const { return m_SFXPos.Get(); }
    // The unit's centre: the effect anchor; null before the model holder exists.
    plaf::GameObject* CenterGO() const { return m_centerGO.Get(); }
    // The hit points of the loaded model: the objects below its "hit" child.
    const std::vector<plaf::Ref<plaf::GameObject>>& Points() const { return m_points; }
    float modelScale() const { return mScale; }
    // 0.3; with a height anchor 0.5 for a player on a mount. Also stored in m_NameHeight.
    float NameHeight();

    // --- model ---
    // Chooses the model: records the id and, unless it is 0, replaces the holder "MeshGo"
    // (new, at the origin, scale 1, turned to AmendQuat x RotationReal, on the object's layer)
    // and takes `protoScale`. The load waits for a visible frame; callers that reload set
    // m_eLoadMeshStep back to Check_Load themselves.
    void LoadResPathId(uint32_t resourceId, float protoScale);
    // The anchor "SFXPoint" (made when missing) under the holder, at its origin, scale 1,
    // with the holder's rotation and layer.
    void ReInitSFXPos();
    // Loads the model of the id into the holder; LoadComplete gets the instance. An id
    // without a bundle path logs the UI text 6038 and the id, and loads nothing.
    void LoadResCoroutine(uint32_t resourceModeId);
    // The model instance has been placed under the holder.
    virtual void LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params);
    // With a "hit" child: the hit points become every active object below it, in order.
    void CollectHitPoints();
    // Becoming visible lets the next frame load the model again; becoming invisible releases
    // it at once.
    virtual void VisibleByPlayer(bool isVisible);
    bool IsVisibleByPlayer() const { return m_visibleByPlayer; }
    // The shadow back to its pool, then every asset holder on or below the object, inactive
    // ones included, releases what it holds.
    virtual void UnLoadAssetBundle();
    // A hook, empty here: meant to give the object a pooled fake shadow (ShadowGo).
    void CheckFakeShadow();
    void UnVisibleFakeShadow();

    // --- show and hide ---
    void ShowSelf(bool isShowSelf);
    void DisplaySelf();
    virtual void SetLogicActive(bool isActive);
    // MINIMAP_DIRTY with [plaf::Ref<LocatableController> to this one, m_bShowSelfMesh] and
    // the id as its UID (the reference is null once the controller is gone).
    void ShowMiniIcon();
    // A hook, empty here: meant to refresh the head plate.
    void ShowNameIcon();
    void AddForceShowNameIcon();
    void CloseChooseRing() { m_isShowRing = false; }

    // --- life ---
    virtual bool IsCheckNeedUpdate() { return true; }
    // Clears the child cache; the net position and direction of the data object become the
    // real ones.
    virtual void ConfigComponent();
    virtual void PostInit() {}
    virtual bool CanTouch() { return true; }
    virtual void OnSceneLoadFinished();
    // The hero's controller faces this object and shows its selection effect here.
    virtual void OnClick();
    // Reads the create block into a new data object of the controller's class
    // (NewDataObject) and takes it only once the whole block has been read: a block cut
    // short throws and leaves the object held before, its data and its id as they were. The
    // new object keeps the id of the one it replaces. A controller without a class of its
    // own reads into the data object it holds (throws without one).
    virtual void LoadFormPacket(NetBuffer& recvPacket);
    // The creature controller's model choice (AppGame::RemoveGameObject and its 0.1 s step):
    // whether the real model is shown, and the switch from placeholder to real model (false
    // when there was nothing to switch). The base shows no placeholder.
    virtual bool IsShowModle() const { return true; }
    virtual bool ReLoadModle() { return false; }
    // Whether this is a player controller (the player controllers answer true).
    virtual bool IsPlayerController() const { return false; }
    // The dead model of a creature that died (Creature::OnDead); the creature controller
    // loads it, every other controller has none.
    virtual void LoadCreatureDeadModel() {}

    // A new controller whose create block failed to read: destroyed at once, without the
    // plate and mini-map notices (nothing has shown it).
    void Discard();

    // --- fields ---
    LoadMeshStep m_eLoadMeshStep = LoadMeshStep::Check_Load;
    uint32_t m_ResourceModeId = 0;
    plaf::Ref<SpriteRendererComponentBase> pSpriteRendererComponent;  // made by the classes with 2D models
    plaf::Ref<plaf::GameObject> m_MeshObject;  // the model holder "MeshGo"
    plaf::Ref<plaf::GameObject> m_SFXPos;      // the effect anchor "SFXPoint"
    plaf::Ref<plaf::GameObject> ShadowGo;      // a pooled fake shadow, or none
    bool m_bShowSelfMesh = false;
    bool m_bNameVisible = false;  // set by the plate manager
    bool m_bShowIcon = false;
    bool m_isActive = false;
    bool m_isShowRing = true;
    float OutOfRangDisTime = 0;
    plaf::Ref<plaf::GameObject> mModleParent;  // the loaded model instance
    std::unordered_map<std::string, plaf::Ref<plaf::GameObject>> mDicGds;
    plaf::Ref<plaf::GameObject> m_heightTopGO;
    plaf::Ref<plaf::GameObject> m_centerGO;
    std::vector<plaf::Ref<plaf::GameObject>> m_points;
    float m_NameHeight = 0;
    float mScale = 1;
    bool m_visibleByPlayer = true;

protected:
    // OnCreated, OnFirstFrame, OnDisabled and OnEnabled are the component's empty steps.
    // The lazy model load.
    void OnFrame() override;
    // Clears the show and plate flags, removes the plate, tells the mini map, and stops
    // every task of the component.
    void OnDestroyed() override;

    // An empty data object of this controller's class, for LoadFormPacket; none here.
    virtual std::shared_ptr<Locatable> NewDataObject() const;

    // The data object; LoadFormPacket makes it with NewDataObject (the hero's controller
    // binds the one Hero).
    std::shared_ptr<Locatable> m_locatable;
    plaf::Vector3 m_realDir{0, 0, 1};  // the forward axis of the identity rotation below
    plaf::Quaternion m_realQuat{};

private:
    // The data object seen as its common classes; found again when the data object (or its
    // class) is no longer the one they were found for.
    struct LocatableViews {
        const Locatable* of = nullptr;
        const void* type = nullptr;  // the std::type_info of `of`
        Unit* unit = nullptr;
        Player* player = nullptr;
        Creature* creature = nullptr;
        Hero* hero = nullptr;
    };
    const LocatableViews& Views() const;
    mutable LocatableViews m_views;

    // Turns the holder, when there is one, to AmendQuat x m_realQuat.
    void TurnMeshObject();
    // The load that a completion answers must still be the current one.
    uint64_t mLoadSerial = 0;
    bool mDiscarded = false;
};
