// The two short-lived banners of a finished quest: a panel whose text slides and fades in
// overlapping phases and then hides itself, and a window that fades out and closes. Their
// pictures and texts come with the templates; the code only animates them.
#pragma once

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "ui/AnimationForm.h"
#include "ui/TableForm.h"

namespace plaf {
class GameObject;
}

class TaskFinishPanel : public CodeShare::AnimationForm {
public:
    plaf::Ref<plaf::GameObject> text;
    float y = 450;

protected:
    void OnEnabled() override;

private:
    plaf::Task ShowAndClose();
    plaf::Task ShowAndKeep();
    plaf::Task ShowAndDestory();
};

class TaskFinishWindow : public CodeShare::TableForm {
public:
    void OnOpen() override;

private:
    plaf::Task ShowAndClose();
};
