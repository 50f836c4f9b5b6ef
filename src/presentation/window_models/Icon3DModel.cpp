/*
 * Shows one item model fitted into a widget. ResetModel is the entry: for the resource already
 * shown it only refreshes, for another it releases the old model, resets the holder and starts a
 * load. OnLoadComplete then sets layer, render queue and lights, fits the model and adds the
 * clips. The holder outlives the single model and carries its rotation, scale and position. The
 * lights reach the materials through the mesh lists of the SetRenderQueue component, so that must
 * exist first.
 */
#include "presentation/window_models/Icon3DModel.h"

#include <algorithm>
#include <vector>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/SystemRows.h"
#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/Renderer.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "presentation/appearance/ModleColor.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceManager.h"
#include "resources/SetRenderQueue.h"
#include "ui/UISfxClip.h"
#include "ui/widgets/ModelViewSupport.h"

// Shared by all views: while false, asking again for the resource already shown skips the render
// queue and clip refresh.
bool Icon3DModel::ResetRenderer = true;

namespace {

// The item sub classes shown at full fill (armour and gloves), and the weapon's.
constexpr uint32_t kArmorclass = 3, kGloveclass = 4, kWeapon = 7;
// The global values of the display rotations: kinds, then rows.
constexpr uint32_t kEquipmentSubclass = 158, kEquipmentRotation = 159, kWopenSubclass = 245, kWopenRotation = 246;

// The forge level from which each light switches on.
constexpr struct {
    const char* name;
    int32_t level;
} kLevelLights[] = {{"_LG13", 13}, {"_LG11", 11}, {"_LG9", 9}, {"_LG7", 7}};

const GlobalValue* Global(uint32_t id) { return DBMgr::Instance().tblGlobalValue->GetEntry(id); }

// A UI clip on every renderer's object below `model` that has none.
void ClipRenderers(plaf::GameObject& model) {
    for (plaf::Renderer* renderer : model.GetComponentsInChildren<plaf::Renderer>(true)) {
        plaf::GameObject* object = renderer->GetGameObject();
        // The test matters because the same model passes through here again on a repeated request;
        // without it the clips would pile up.
        if (!object->GetComponent<UISfxClip>()) object->AddComponent<UISfxClip>();
    }
}

} // namespace

// Runs its body once, from ResetModel or the first frame, whichever comes first, so a model can be
// requested before any frame has run.
void Icon3DModel::EnsureAwake() {
    if (mAwake) return;
    mAwake = true;
    // A SetRenderQueue already on the object is used as it is set up; type and target are set only
    // on one added here.
    if (auto* keeper = GetGameObject()->GetComponent<SetRenderQueue>()) {
        m_SetRenderQueue = keeper;
        return;
    }
    SetRenderQueue* keeper = GetGameObject()->AddComponent<SetRenderQueue>();
    if (!keeper) return;
    keeper->m_type = SetRenderQueue::ALL_RENDERERS;
    keeper->Target(m_backTarget.Get());
    m_SetRenderQueue = keeper;
}

void Icon3DModel::OnFirstFrame() { EnsureAwake(); }

void Icon3DModel::ResetModel(uint32_t resid, uint32_t strengthenLv, uint32_t subClass, uint32_t thridClass,
                             bool isExcellent, bool isSuit) {
    EnsureAwake();
    const auto level = static_cast<int32_t>(strengthenLv);
    // A share of the widget's shorter side, applied in FitToWidget: sub class 3 or 4 fills it,
    // others take 80 percent.
    mScale = subClass == kArmorclass || subClass == kGloveclass ? 1.0f : 0.8f;
    mIsExcellent = isExcellent;
    mIsSuit = isSuit;
    plaf::GameObject* holder = m_parentObj.Get();
    if (holder && resid == mResID) {
        if (level != mStrengthenLv) {
            mStrengthenLv = level;
            RefreshFlowLight(level);
        }
        if (ResetRenderer) {
            ModelViews::RefreshRenderQueue(m_SetRenderQueue.Get());
            // The model is still null while its load is under way; OnLoadComplete then does this
            // work.
            if (plaf::GameObject* model = m_modelObj.Get()) ClipRenderers(*model);
        }
        return;
    }
    if (holder) {
        ReleaseModel();
    } else {
        holder = plaf::GameObject::Create("Model", GetGameObject());
        m_parentObj = holder;
        // Taken once, at creation, because FitToWidget overwrites the holder's scale. It is put
        // back before each new model.
        mInitialScale = holder->GetTransform().LocalScale();
    }
    plaf::Transform& place = holder->GetTransform();
    place.SetLocalScale(mInitialScale);
    place.SetLocalPosition({0, 0, 0});
    place.SetLocalRotation(plaf::Quaternion{});
    // Stored before the load starts, since the callback compares its own resource id with this
    // one.
    mResID = resid;
    mStrengthenLv = level;
    mOffset = {};
    if (subClass == kWeapon) mIsSuit = false;
    ApplyDisplayRotation(subClass, thridClass);

    ResourceManager* loader = ResourceManager::Instance();
    m_modelPath = loader ? loader->GetBundlePath(resid) : std::string();
    if (m_modelObj || m_modelPath.empty() || !loader) return;
    auto processor = std::make_shared<LoadFinishedGameObject>();
    processor->_holder = holder;
    plaf::Ref<Icon3DModel> self = this;
    const uint32_t wanted = resid;
    processor->_callBack = [self, wanted](const LoadedObject& obj, LoadFinishedProcessor& params) {
        Icon3DModel* view = self.Get();
        // If resource 20 is requested while 10 is still loading, the arrival of 10 no longer
        // matches mResID and does not become this view's model.
        if (view && view->mResID == wanted) view->OnLoadComplete(obj, params);
    };
    processor->_callBackFail = [self](LoadFinishedProcessor& params) {
        if (Icon3DModel* view = self.Get()) view->OnLoadFailed(params);
    };
    loader->LoadObjectBundle(m_modelPath, processor);
}

// Two global values work together: the first lists kinds, the second holds their rows end to end,
// `value` numbers to a row. Weapons are looked up by third class, everything else by sub class. A
// missing table or an unlisted kind leaves the holder unturned.
void Icon3DModel::ApplyDisplayRotation(uint32_t subClass, uint32_t thridClass) {
    const bool weapon = subClass == kWeapon;
    const GlobalValue* kinds = Global(weapon ? kWopenSubclass : kEquipmentSubclass);
    const GlobalValue* rows = Global(weapon ? kWopenRotation : kEquipmentRotation);
    if (!kinds || !rows) return;
    const uint32_t kind = weapon ? thridClass : subClass;
    const auto& list = kinds->u32Vals;
    const auto found = std::find(list.begin(), list.end(), kind);
    if (found == list.end()) return;
    const size_t width = rows->value;
    // With a width of 4 and the kind at index 2, the row starts at 8: entries 8 to 10 are the
    // angles, and entry 11 goes negated into mOffset.y. The list must then hold at least 12
    // numbers.
    const size_t at = static_cast<size_t>(found - list.begin()) * width;
    const auto& v = rows->u32Vals;
    // A row too short for its kind is table data gone wrong: no rotation then.
    if (width < 4 || at + 4 > v.size()) {
        // A width of 0 also lands here, so the divisor is raised to at least 1.
        plaf::Log::Warning("display rotation row " + std::to_string(at / std::max<size_t>(width, 1)) +
                           " missing for kind " + std::to_string(kind));
        return;
    }
    mQuaternion = plaf::Euler(static_cast<float>(v[at]), static_cast<float>(v[at + 1]), static_cast<float>(v[at + 2]));
    mOffset.y = -static_cast<float>(v[at + 3]);
    // mQuaternion is kept as well, because AntoRotate(false) returns the holder to it.
    m_parentObj->GetTransform().SetLocalRotation(mQuaternion);
}

void Icon3DModel::ReleaseModel() {
    plaf::GameObject* holder = m_parentObj.Get();
    if (!holder) return;
    if (auto* reference = holder->GetComponent<AssetBundleRefHolder>()) {
        reference->UnLoadAssetBundle();
        // Removed at once rather than at the end of the frame, so a later GetComponent on the
        // reused holder does not find the old reference.
        plaf::GameObject::DestroyImmediate(reference);
    }
    m_modelObj = nullptr;
}

void Icon3DModel::OnLoadComplete(const LoadedObject& obj, LoadFinishedProcessor&) {
    plaf::GameObject* model = obj.gameObject;
    if (!model) return;
    m_modelObj = model;
    // Fetched before the lights are refreshed, because RestFolw colours the materials through it.
    mModleColor = GetGameObject()->GetComponentInChildren<ModleColor>(true);
    ModelViews::PutOnGuiLayer(*model);
    if (m_SetRenderQueue) {
        // The queue refresh comes first, since RefreshFlowLight walks the mesh lists of that same
        // component.
        ModelViews::RefreshRenderQueue(m_SetRenderQueue.Get());
        RefreshFlowLight(mStrengthenLv);
    }
    FitToWidget(*model);
    if (plaf::Widget* back = m_backTarget.Get())
        if (!back->GetGameObject()->ActiveSelf()) back->GetGameObject()->SetActive(true);
    ClipRenderers(*model);
}

// Measures a single renderer, a plain mesh before a skinned one, and takes its size for the whole
// model. m_sizeTarget is preferred over m_backTarget as the widget to fill.
void Icon3DModel::FitToWidget(plaf::GameObject& model) {
    plaf::Renderer* measured = model.GetComponentInChildren<plaf::MeshRenderer>(true);
    if (!measured) measured = model.GetComponentInChildren<plaf::SkinnedMeshRenderer>(true);
    plaf::Widget* widget = m_sizeTarget ? m_sizeTarget.Get() : m_backTarget.Get();
    plaf::GameObject* holder = m_parentObj.Get();
    if (!measured || !widget || !holder) return;
    const plaf::UiBounds bounds = plaf::RendererWorldBounds(*measured);
    const plaf::Vector3 worldScale = measured->GetTransform().LossyScale();
    const plaf::Vector3 size = bounds.max - bounds.min;
    float extent = 0;
    // Dividing by the world scale gives the size at scale 1, whatever scale the holder has now. An
    // axis with scale 0 is left out to avoid dividing by zero.
    if (worldScale.x != 0) extent = std::max(extent, size.x / worldScale.x);
    if (worldScale.y != 0) extent = std::max(extent, size.y / worldScale.y);
    if (worldScale.z != 0) extent = std::max(extent, size.z / worldScale.z);
    // A model without a size cannot be fitted; it stays at the holder's scale.
    if (!bounds.valid || extent <= 0) return;
    const float side = static_cast<float>(std::min(widget->width, widget->height));
    // For example, a world size of 4 at world scale 2 gives an extent of 2; in a 200 by 100 widget
    // with mScale 0.8 the holder's scale becomes 100 / 2 * 0.8 = 40.
    holder->GetTransform().SetLocalScale(plaf::Vector3{1, 1, 1} * (side / extent * mScale));
    // Measured again, because scaling the holder has moved the model's centre.
    const plaf::UiBounds fitted = plaf::RendererWorldBounds(*measured);
    const plaf::Vector3 centre = (fitted.min + fitted.max) * 0.5f;
    const float widgetScale = widget->GetTransform().LossyScale().x;
    if (widgetScale == 0) return;
    // The world distance is turned into local units: a gap of 0.5 at widget scale 0.01 becomes 50.
    // The result replaces the local position, which works because ResetModel put the holder at its
    // parent's origin.
    holder->GetTransform().SetLocalPosition((widget->GetTransform().Position() - centre) * (1 / widgetScale));
}

void Icon3DModel::OnLoadFailed(LoadFinishedProcessor&) { plaf::Log::Error("load model Failed: " + m_modelPath); }

void Icon3DModel::AntoRotate(bool rotate) {
    plaf::GameObject* holder = m_parentObj.Get();
    // Before the first ResetModel there is no holder, and the request is dropped without changing
    // mRotate.
    if (!holder) return;
    mRotate = rotate;
    if (!rotate) holder->GetTransform().SetLocalRotation(mQuaternion);
}

void Icon3DModel::OnFrame() {
    plaf::GameObject* holder = m_parentObj.Get();
    if (!mRotate || !holder) return;
    plaf::Transform& place = holder->GetTransform();
    // The turn is multiplied on the left, so it goes round the world's vertical axis even when the
    // display rotation has tilted the model.
    place.SetRotation(plaf::Multiply(plaf::AngleAxis(kRotateSpeed * plaf::Time::DeltaTime(), {0, -1, 0}), place.Rotation()));
}

void Icon3DModel::RefreshFlowLight(int32_t strengthenLv) {
    SetRenderQueue* keeper = m_SetRenderQueue.Get();
    if (!keeper) return;
    for (const auto& filter : keeper->meshes) {
        plaf::MeshFilter* mesh = filter.Get();
        if (!mesh) continue;
        // A mesh filter has no materials itself; they come from the renderer on the same object.
        // Skinned meshes are renderers already.
        if (auto* renderer = mesh->GetGameObject()->GetComponent<plaf::Renderer>()) SetFlowLight(strengthenLv, *renderer);
    }
    for (const auto& skinned : keeper->skinMeshes)
        if (plaf::SkinnedMeshRenderer* renderer = skinned.Get()) SetFlowLight(strengthenLv, *renderer);
}

void Icon3DModel::SetFlowLight(int32_t strengthenLv, plaf::Renderer& ren) {
    for (const auto& material : ren.Materials())
        if (material && !material->shader.empty()) RestFolw(strengthenLv, material);
}

void Icon3DModel::RestFolw(int32_t strengthenLv, const std::shared_ptr<plaf::Material>& mat) {
    if (ModleColor* color = mModleColor.Get()) {
        // Cleared for each material, so no type set for the previous one carries over.
        color->mTypeFlag = 0;
        if (mIsExcellent) color->SetColorType(-1);
        color->SetColorType(strengthenLv);
        color->SetModleColor(mat, false);
    }
    mat->SetFloat("_LGTz", mIsSuit ? 1.0f : 0.0f);
    // The lights add up: level 9 switches on _LG9 and _LG7 and sets the other two to 0. Writing
    // the zeros matters when the level has dropped.
    for (const auto& light : kLevelLights) mat->SetFloat(light.name, strengthenLv >= light.level ? 1.0f : 0.0f);
}

void Icon3DModel::OnDestroyed() {
    plaf::GameObject* holder = m_parentObj.Get();
    if (!holder) return;
    // The bundle is released first, because its reference sits on the holder and goes with it.
    if (auto* reference = holder->GetComponent<AssetBundleRefHolder>()) reference->UnLoadAssetBundle();
    plaf::GameObject::DestroyImmediate(holder);
    m_parentObj = nullptr;
    m_modelObj = nullptr;
}
