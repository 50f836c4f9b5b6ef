// The dialog after the reconnect manager's last failed try: a waiting box on top gives way to
// it, and the log says whether it was shown.
#include "app/MPEventManager.h"
#include "frontend/LoginTestSupport.h"
#include "net/ReconnectManager.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Panel.h"
#include "ui/UIMainLayer.h"
#include "ui/WindowDump.h"

namespace logintest {
namespace {

// A window of the loading kind under the loading window's name, which the stack lets no
// window get in front of.
class StandInLoadingForm : public CodeShare::Form {
public:
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_LOADING; }
};

class ReconnectDialogTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        LoadTables();
        plaf::ComponentFactory::Instance().Register<StandInLoadingForm>("StandInLoadingForm");
        loadingTemplate = plaf::GameObject::Create("LoadingForm");
        loadingTemplate->SetActive(false);
        loadingTemplate->AddComponent<plaf::Panel>();
        loadingTemplate->AddComponent<StandInLoadingForm>();
    }
    void TearDown() override {
        plaf::GameObject::DestroyImmediate(loadingTemplate);
        LoginTest::TearDown();
    }
    CodeShare::FormTemplate LoadTemplate(const std::string& name) override {
        if (name == "LoadingForm") return CodeShare::FormTemplate{nullptr, loadingTemplate};
        return LoginTest::LoadTemplate(name);
    }
    void TriesUsedUp() {
        bus->AddNewEvent(MPEventArgs(ReconnectManager::kReconnectFailedEvent));
        Step();
    }
    std::string TopName() const {
        CodeShare::Form* top = CodeShare::UIMainLayer::Instance()->TopForm();
        return top && !top->IsClosed() ? top->GetGameObject()->Name() : "";
    }

    plaf::GameObject* loadingTemplate = nullptr;
};

TEST_F(ReconnectDialogTest, AWaitingBoxGivesWayAndOnlyADialogShownIsLoggedAsShown) {
    OpenWaitingBox();
    TriesUsedUp();
    EXPECT_FALSE(WaitingBoxOpen());
    EXPECT_EQ(TopName(), "MessageBox");
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find("\"c121\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"c802\""), std::string::npos) << dump;
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "Reconnect dialog shown."), 1u);

    // Kept out by a window that is no waiting box: an error, not "shown".
    ASSERT_NE(CodeShare::UIMainLayer::Instance()->PushForm("LoadingForm", nullptr), nullptr);
    TriesUsedUp();
    EXPECT_EQ(TopName(), "LoadingForm");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Reconnect dialog could not be shown."), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "Reconnect dialog shown."), 1u);
}

} // namespace
} // namespace logintest
