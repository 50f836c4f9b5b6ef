/*
 * SetupArg copies the opener's record into mItemData, and OnReset draws the labels, the list and
 * the model from that copy, so SetupArg has to run before OnReset for new values to show. OnClose
 * passes zeros to the model but leaves mItemData as it was.
 */
#include "features/pets/attributes/yurk_GradeUpView.h"

#include <any>

#include "data/DataManager.h"
#include "features/pets/attributes/AttributeTexts.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/widgets/UINormal3DModel.h"

void yurk_GradeUpView::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    if (!p) return;
    // The pointer form of any_cast gives null instead of throwing when the argument holds another
    // type, and the stored record is then dropped. A null p has already returned above and leaves
    // the previous record in place.
    const auto* args = std::any_cast<GradeUpArgs>(&p->mArg0);
    mItemData = args ? std::optional<GradeUpArgs>(*args) : std::nullopt;
}

void yurk_GradeUpView::OnReset() {
    AnimationForm::OnReset();
    if (!mItemData) return;
    plaf::SetText(lblFirstGrade, DataManager::GetLocationStringOrder(mItemData->nFristGrade));
    plaf::SetText(lblSecondGrade, DataManager::GetLocationStringOrder(mItemData->nSecondGrade));
    if (CodeShare::UIItemGrid* grid = gridAttrList.Get()) grid->DataProvider(&mItemData->mAttrList);
    plaf::SetText(lblLockInfo, mItemData->strUnlockInfo.value_or(""));
    if (UINormal3DModel* model = mUIModel.Get()) {
        model->ResetModel(mItemData->nModelId, mItemData->nModeHight, 0);
        plaf::Transform& transform = model->GetGameObject()->GetTransform();
        transform.SetLocalScale({1, 1, 1});
        transform.SetLocalRotation(mItemData->mModeRotation);
    }
}

void yurk_GradeUpView::OnClose() {
    AnimationForm::OnClose();
    if (UINormal3DModel* model = mUIModel.Get()) model->ResetModel(0, 0, 0);
}

void yurk_GradeUpView::OnClickClose() { SafeClose(); }

bool yurk_GradeUpView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
