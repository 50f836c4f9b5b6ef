/*
 * Connects hooks of the ui and world layers to the FashionComponet of a game object. Install fills
 * the slots with lambdas that look the component up again on each call; the two Add hooks create
 * it when it is missing, the others then do nothing or give null. DumpPlayerModels reads the same
 * components through the controllers in AppGame's m_Dir and writes them as text, changing nothing.
 */
#include "presentation/appearance/FashionFills.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/AppGame.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/QuotedText.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/appearance/WeaponLoader.h"
#include "resources/AssetBundleRefHolder.h"
#include "ui/ports/PresentationPort.h"
#include "world/ControllerHooks.h"
#include "world/LocatableController.h"
#include "world/SceneObjectHooks.h"
#include "world/Unit.h"
#include "world/UnitController.h"
#include "world/UnitControllerHooks.h"
#include "world/WorldHooks.h"

namespace FashionFills {

namespace {

FashionComponet* FashionOf(const LocatableController& controller) {
    plaf::GameObject* object = controller.GetGameObject();
    return object ? object->GetComponent<FashionComponet>() : nullptr;
}

// Asking twice for the same holder gives the component it already has, so these hooks do not put a
// second one on an object.
FashionComponet* AddFashion(plaf::GameObject& holder) {
    auto* fashion = holder.GetComponent<FashionComponet>();
    return fashion ? fashion : holder.AddComponent<FashionComponet>();
}

// The name of an instance held by a holder, or "-".
std::string Held(const plaf::Ref<AssetBundleRefHolder>& ref) {
    const AssetBundleRefHolder* holder = ref.Get();
    const plaf::GameObject* instance = holder ? holder->AssetInsGameObject.Get() : nullptr;
    return instance ? instance->Name() : "-";
}

} // namespace

void Install(plaf::HookFills& fills) {
    fills.Fill(PresentationPort::Get().AddFashionComponet,
               [](plaf::GameObject& holder) -> UiFashionComponet* { return AddFashion(holder); });
    fills.Fill(SceneObjectHooks::Get().AddStatueFashionComponet,
               [](plaf::GameObject& object) -> StatueFashionComponet* { return AddFashion(object); });
    auto& world = WorldHooks::Get();
    // A unit may have no controller, its controller no game object, and that object no fashion
    // component; each case ends the call without an effect.
    fills.Fill(world.SetMethysisState, [](Unit& unit, bool poisoned) {
        const LocatableController* controller = unit.controller();
        if (FashionComponet* fashion = controller ? FashionOf(*controller) : nullptr) fashion->SetMethysisState(poisoned);
    });
    fills.Fill(world.PlayerSkeleton, [](LocatableController& controller) -> plaf::GameObject* {
        FashionComponet* fashion = FashionOf(controller);
        return fashion ? fashion->Skeleton() : nullptr;
    });
    fills.Fill(UnitControllerHooks::Get().FashionWeapon, [](UnitController& controller, int32_t index) -> plaf::GameObject* {
        FashionComponet* fashion = FashionOf(controller);
        WeaponLoader* weapons = fashion ? fashion->mWeaponLoader.Get() : nullptr;
        return weapons ? weapons->GetWeapon(index) : nullptr;
    });
    // The slot is typed on the base class; another kind of FashionComponetBase fails the cast and
    // is left alone.
    fills.Fill(ControllerHooks::Get().ShowFashionMesh, [](FashionComponetBase& fashion, bool show) {
        if (auto* model = dynamic_cast<FashionComponet*>(&fashion)) model->ShowMesh(show);
    });
}

std::string DumpPlayerModels() {
    AppGame* app = AppGame::Instance();
    if (!app) return "";
    std::vector<std::pair<uint64_t, const FashionComponet*>> models;
    for (const auto& [guid, controller] : app->m_Dir)
        if (const FashionComponet* fashion = controller ? FashionOf(*controller) : nullptr)
            models.emplace_back(guid.value, fashion);
    // Sorting by guid makes the order of the lines independent of the order in which m_Dir is
    // walked, so two dumps can be compared.
    std::sort(models.begin(), models.end());
    std::ostringstream out;
    for (const auto& [guid, fashion] : models) {
        out << "player model " << guid << " skeleton=" << (fashion->Skeleton() ? "yes" : "no") << " parts=";
        for (size_t slot = 0; slot < FashionComponet::kBodySlots; ++slot) {
            // The resource name counts only while the slot's holder is there; otherwise an empty
            // quoted text keeps the slot's place in the comma list.
            const FashionComponet::PartInfo& info = fashion->mDefaultPartNames[slot];
            out << (slot ? "," : "") << plaf::QuotedText(info.refHolder.Get() ? info.res : std::string());
        }
        const WeaponLoader* weapons = fashion->mWeaponLoader.Get();
        for (int i = 0; i < WeaponLoader::mWeaponNum; ++i) {
            const plaf::GameObject* weapon = weapons ? weapons->GetWeapon(i) : nullptr;
            const plaf::GameObject* point = weapon ? weapon->Parent() : nullptr;
            // A weapon named axe under an object named hand prints as axe@hand, one without a
            // parent as axe@, and an index without a weapon as a dash.
            out << " weapon" << i << '=' << (weapon ? weapon->Name() + "@" + (point ? point->Name() : "") : "-");
        }
        out << " wing=" << Held(fashion->mWingAssetBundleRefHolder) << " mount=" << Held(fashion->mMountRefHolder);
        out << '\n';
    }
    return out.str();
}

} // namespace FashionFills
