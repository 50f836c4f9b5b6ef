/*
 * Fills a placeholder object with a model chosen by type and template id. Awake starts the load,
 * and LoadModel passes the result to one of three completion methods: two copy meshes and
 * materials onto the placeholder's renderers, the third puts the model under the actor and plays a
 * sequence of clips. The hero copy is instead built from fashion parts and reports through its own
 * callback. All completion methods end by running the load callback, also after a failed load.
 * From then on OnFrame reveals the hidden renderers and advances the sequence.
 */
#include "scene/cutscene/CutSceneActor.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/QuestNpcPort.h"
#include "data/rows/CreatureRows.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourceManager.h"
#include "scene/CutSceneManager.h"
#include "scene/cutscene/CutSceneEventHandler.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/PresentationPort.h"

namespace {

using Flag = ObjectDef::OBJECT_TYPE_FLAG;

// NPC models made of separately named parts.
constexpr uint32_t kSplitModels[] = {2587, 2566};
constexpr const char* kPartWords[] = {"hair", "cloth", "wuqi"};

float CutSceneActorRealNow() { return static_cast<float>(plaf::Time::UnscaledNow()); }

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    // Starts with one empty part, so empty text gives one part and neighbouring separators keep an
    // empty one: "a--b" gives "a", "", "b".
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

void CopyLook(plaf::SkinnedMeshRenderer& target, plaf::SkinnedMeshRenderer& source) {
    // Only the mesh and materials are taken over; the target keeps its other settings and its
    // place in the scene.
    target.sharedMesh = source.sharedMesh;
    target.SetSharedMaterials(source.SharedMaterials());
    target.SetSharedMaterial(source.SharedMaterial());
}

// The part word both names contain, or that neither contains any.
bool PartsMatch(const std::string& a, const std::string& b) {
    // "hair_1" matches "npc_hair", and "body" matches "face" because neither holds a part word,
    // but "hair_1" does not match "body".
    bool anyA = false, anyB = false;
    for (const char* word : kPartWords) {
        const bool inA = a.find(word) != std::string::npos, inB = b.find(word) != std::string::npos;
        if (inA && inB) return true;
        anyA |= inA;
        anyB |= inB;
    }
    return !anyA && !anyB;
}

// The hero's displayed appearance: fashion part, the player property of its id, and the
// property of its extra value (none: 0).
struct HeroPart {
    int32_t part;
    uint32_t idField;
    uint32_t extraField;
};
constexpr HeroPart kHeroParts[] = {
    {0, 55, 0},   // E_FP_Body, PLAYER_FIELD_DISP_FASHION_ID
    {7, 56, 0},   // E_FP_BodyColor, PLAYER_FIELD_DISP_FASHION_COLOR
    {2, 50, 0},   // E_FP_Weapon, PLAYER_FIELD_DISP_WEAPON
    {8, 52, 50},  // E_FP_WeaponEffect, PLAYER_FIELD_DISP_WEAPON_EFFECT_LEVEL with the weapon
    {4, 61, 0},   // E_FP_Wing, PLAYER_FIELD_DISP_WING
};

} // namespace

void CutSceneActor::Awake() {
    switch (m_Type) {
    case Flag::TYPE_CREATURE_FLAG: CreateCreature(); break;
    case Flag::TYPE_HERO_FLAG: CreateHero(); break;
    case Flag::TYPE_NPC_FLAG: CreateNpc(); break;
    default: break;  // an empty placeholder
    }
}

void CutSceneActor::CreateCreature() {
    const CharPrototype* row = DBMgr::Instance().tblCharPrototype->GetEntry(m_nTemplateId);
    if (!row) return;
    bool sequence = false;
    // The sequence must be read here, because m_sName is overwritten with the display name below.
    if (m_sName.find("anim-") != std::string::npos) {
        std::vector<std::string> parts = SplitAt(m_sName, '-');
        // Four parts are the least that hold one clip and its seconds. "anim-x-run-2-idle-3" gives
        // six, with "run" at index 2 and its "2" at index 3.
        if (parts.size() >= 4) {
            strsAnim = std::move(parts);
            m_nCurStrsIndex = 2;
            sequence = true;
        }
    }
    m_sName = DBMgr::GetText(m_nTemplateId, STRING_TEXT_TYPE::CHAR_NAME);
    GetGameObject()->SetLayer(plaf::LayerMask::NameToLayer("Default"));
    LoadModel(row->modelId, sequence ? &CutSceneActor::LoadActorCompleteSpecial : &CutSceneActor::LoadActorComplete);
}

void CutSceneActor::CreateNpc() {
    const std::optional<NpcTemplateView> row = AskHook<std::optional<NpcTemplateView>>(
        QuestNpcPort::Get().FindNpcTemplate, std::nullopt, m_nTemplateId);
    if (!row) return;
    m_sName = DataManager::GetTextById(row->NameId);
    bool split = false;
    for (uint32_t model : kSplitModels) split |= row->ModelID == model;
    LoadModel(row->ModelID, split ? &CutSceneActor::LoadActorCompleteSplit : &CutSceneActor::LoadActorComplete);
}

void CutSceneActor::CreateHero() {
    plaf::GameObject* self = GetGameObject();
    // Removes an earlier copy first, so that the child name stays unique under the actor.
    if (plaf::GameObject* old = self->FindChild(kHeroChild)) plaf::GameObject::DestroyImmediate(old);
    plaf::GameObject* hero = plaf::GameObject::Create(kHeroChild, self);
    hero->GetTransform().SetLocalPosition({});
    // Sets the world rotation, unlike the local position above, so the copy does not take on the
    // actor's own turn.
    hero->GetTransform().SetRotation({});
    m_HeroObj = hero;
    UiFashionComponet* fashion = AskHook<UiFashionComponet*>(PresentationPort::Get().AddFashionComponet, nullptr, *hero);
    if (!fashion) return;
    plaf::Ref<CutSceneActor> actor(this);
    // Installed before LoadModleParts, so a completion that arrives during that call is heard too.
    fashion->m_CallbackAll = [actor] {
        if (CutSceneActor* a = actor.Get()) a->LoadFashionComplete();
    };
    HeroPort& heroPort = HeroPort::Get();
    const uint32_t career = AskHook<uint32_t>(heroPort.Career, 0u);
    const auto value = [&](uint32_t field) {
        // Field 0 stands for "no value" in the table above and gives 0 without asking the hero.
        return field == 0 ? 0u : static_cast<uint32_t>(AskHook<int32_t>(heroPort.GetS32Value, 0, field));
    };
    fashion->SetFashionCls(career);
    for (const HeroPart& p : kHeroParts) fashion->SetModlePart(p.part, value(p.idField), career, value(p.extraField));
    fashion->LoadModleParts(nullptr);
}

void CutSceneActor::LoadModel(uint32_t modelId, void (CutSceneActor::*done)(const LoadedObject&)) {
    ResourceManager* resources = ResourceManager::Instance();
    const std::string path = resources ? resources->GetBundlePath(modelId) : std::string();
    // Also covers a missing resource manager, so `resources` is not null beyond this block.
    if (path.empty()) {
        plaf::Log::Warning("CutSceneActor: no bundle for the model " + std::to_string(modelId));
        // Nothing will be loaded, so the callback runs now and the scene's count still includes
        // this actor.
        RunLoadCallback();
        return;
    }
    auto request = std::make_shared<LoadFinishedProcessor>();
    request->assetBundleName = path;
    request->assetName = ResourceLookups::FileNameWithoutExtension(path);
    plaf::Ref<CutSceneActor> actor(this);
    request->_callBack = [actor, done](const LoadedObject& obj, LoadFinishedProcessor&) {
        if (CutSceneActor* a = actor.Get()) (a->*done)(obj);
    };
    // A failed load leaves the placeholder's own mesh; the scene still hears of it.
    request->_callBackFail = [actor, done](LoadFinishedProcessor&) {
        if (CutSceneActor* a = actor.Get()) (a->*done)(LoadedObject());
    };
    resources->LoadObjectBundle(path, request->assetName, request);
}

plaf::GameObject* CutSceneActor::Instantiate(const LoadedObject& model, plaf::GameObject* parent) {
    // An object that is already loaded is used itself, not copied; otherwise a prefab is
    // instantiated. An empty LoadedObject, as a failed load passes, should yield null, which the
    // completion methods check.
    if (model.gameObject) {
        if (parent) model.gameObject->SetParent(parent, false);
        return model.gameObject;
    }
    const auto prefab = model.As<plaf::Prefab>();
    return prefab ? prefab->Instantiate({}, {}, parent) : nullptr;
}

void CutSceneActor::LoadActorComplete(const LoadedObject& model) {
    if (plaf::GameObject* instance = Instantiate(model, nullptr)) {
        m_BundleObj = instance;
        auto* source = instance->GetComponentInChildren<plaf::SkinnedMeshRenderer>(true);
        auto* target = GetGameObject()->GetComponentInChildren<plaf::SkinnedMeshRenderer>(true);
        if (!source) plaf::Log::Error("bundleObject Error");
        if (!target) plaf::Log::Error("Target Error");
        if (source && target) {
            CopyLook(*target, *source);
            // The list is what OnFrame uses to show the renderer again; hiding one without listing
            // it would leave it invisible.
            targetSkinnedMeshRenders = {plaf::Ref<plaf::SkinnedMeshRenderer>(target)};
            target->SetEnabled(false);
        }
        // The instance only lends its look, so it stays inactive and is kept in m_BundleObj until
        // the actor is destroyed.
        instance->SetActive(false);
    }
    RunLoadCallback();
}

void CutSceneActor::LoadActorCompleteSplit(const LoadedObject& model) {
    if (plaf::GameObject* instance = Instantiate(model, nullptr)) {
        m_BundleObj = instance;
        const auto targets = GetGameObject()->GetComponentsInChildren<plaf::SkinnedMeshRenderer>(true);
        const auto sources = instance->GetComponentsInChildren<plaf::SkinnedMeshRenderer>(true);
        targetSkinnedMeshRenders.clear();
        for (plaf::SkinnedMeshRenderer* target : targets) {
            // The first matching source wins. A target without a match keeps its own look but is
            // hidden and revealed like the rest.
            for (plaf::SkinnedMeshRenderer* source : sources)
                if (PartsMatch(target->GetGameObject()->Name(), source->GetGameObject()->Name())) {
                    CopyLook(*target, *source);
                    break;
                }
            // Every placeholder part waits hidden for the first playing frame.
            targetSkinnedMeshRenders.emplace_back(target);
            target->SetEnabled(false);
        }
        instance->SetActive(false);
    }
    RunLoadCallback();
}

void CutSceneActor::LoadActorCompleteSpecial(const LoadedObject& model) {
    if (plaf::GameObject* instance = Instantiate(model, GetGameObject())) {
        m_BundleObj = instance;
        instance->GetTransform().SetLocalPosition({});
        instance->GetTransform().SetLocalRotation({});
        const auto anims = instance->GetComponentsInChildren<plaf::Animation>(true);
        // A single animation is taken whatever its object is called; among several, the first
        // whose object name contains "monster" is used. If none fits, the sequence ends at once
        // and the model stays.
        plaf::Animation* chosen = anims.size() == 1 ? anims.front() : nullptr;
        for (size_t i = 0; !chosen && i < anims.size(); ++i)
            if (anims[i]->GetGameObject()->Name().find("monster") != std::string::npos) chosen = anims[i];
        m_animation = chosen;
        if (chosen)
            StartStep();
        else
            EndSequence();
    }
    RunLoadCallback();
}

void CutSceneActor::StartStep() {
    // On entry the index must stand on a clip name. For "anim-x-run-2-idle-3" and index 2, this
    // fades to "run", moves the index to 3 and reads a wait of 2 seconds.
    if (!IsSequenceRunning()) return EndSequence();
    m_curAnimClip = (*strsAnim)[static_cast<size_t>(m_nCurStrsIndex)];
    if (plaf::Animation* anim = m_animation.Get()) anim->CrossFade(m_curAnimClip, 0.3f);
    m_fAnimStartPlayTime = CutSceneActorRealNow();
    ++m_nCurStrsIndex;
    // A last clip without seconds after it is still started, but the sequence ends here and
    // OnFrame no longer follows it.
    if (!IsSequenceRunning()) return EndSequence();
    // Text that cannot be read as a number counts as a wait of 0.
    m_fWaitPlayTime = CutSceneEventHandler::ReadFloat((*strsAnim)[static_cast<size_t>(m_nCurStrsIndex)]).value_or(0);
}

void CutSceneActor::LoadFashionComplete() {
    for (plaf::Animation* anim : GetGameObject()->GetComponentsInChildren<plaf::Animation>())
        if (anim->Enabled() && anim->HasClip("idle")) anim->Play("idle");
    RunLoadCallback();
}

void CutSceneActor::PlayAnim(const std::string& anim) {
    for (plaf::Animation* player : GetGameObject()->GetComponentsInChildren<plaf::Animation>())
        if (player->Enabled() && player->HasClip(anim)) player->CrossFade(anim, kPlayFade);
}

bool CutSceneActor::IsStepDone() const {
    plaf::Animation* anim = m_animation.Get();
    const plaf::AnimationClip* clip = anim ? anim->GetClip(m_curAnimClip) : nullptr;
    const plaf::WrapMode wrap = clip ? anim->ClipWrapMode(m_curAnimClip) : plaf::WrapMode::Default;
    // The written seconds count only for a looping clip or one that cannot be found; clips that
    // clamp or use the default mode run to their own end instead.
    if (!clip || wrap == plaf::WrapMode::Loop) return CutSceneActorRealNow() > m_fAnimStartPlayTime + m_fWaitPlayTime;
    if (wrap == plaf::WrapMode::ClampForever || wrap == plaf::WrapMode::Default)
        return anim->NormalizedTime(m_curAnimClip) > 0.99f;
    // For other wrap modes OnFrame relies on the clip no longer playing.
    return false;
}

void CutSceneActor::OnFrame() {
    if (CutSceneManager::IsPlayCutScene() && !targetSkinnedMeshRenders.empty()) {
        for (const auto& ref : targetSkinnedMeshRenders)
            if (plaf::SkinnedMeshRenderer* target = ref.Get()) target->SetEnabled(true);
        // Emptied so that the renderers are enabled once and later changes to them are left alone.
        targetSkinnedMeshRenders.clear();
    }
    plaf::Animation* anim = m_animation.Get();
    if (!IsSequenceRunning() || !anim) return;
    // A clip that has stopped also ends its step, even if its end was not seen by IsStepDone.
    if (!IsStepDone() && anim->IsPlaying(m_curAnimClip)) return;
    // The index stood on the seconds: 3 becomes 4, "idle". After the last pair, 5 becomes 6, which
    // is out of range, and StartStep ends the sequence.
    ++m_nCurStrsIndex;  // the next clip name
    StartStep();
}

void CutSceneActor::OnDestroyed() {
    // Objects below the actor already go with it.
    for (plaf::GameObject* object : {m_HeroObj.Get(), m_BundleObj.Get()})
        if (object && !object->IsBeingDestroyed()) plaf::GameObject::DestroyImmediate(object);
}
