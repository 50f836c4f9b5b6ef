// The team view window "wupa_TeamView": a tabbed window over the my-team tab (3041) and the
// team list tab (3042); it has no behaviour of its own beyond its close button.
#pragma once

#include <string_view>

#include "platform/ui/Widget.h"
#include "ui/TableForm.h"

namespace plaf {
class ComponentFactory;
}

class wupa_TeamView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr int32_t kMyTeamTab = 3041, kTeamListTab = 3042;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_TEAM_VIEW; }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};

namespace TeamViewClasses {
// The team view window, its tabs, child views and cells.
void Register(plaf::ComponentFactory& factory);
}
