// The login scene's small loader: without bundles it starts the table database load once
// and, when that load has ended, switches the main stack to the login window, or to the
// resource update window when the update was asked for from outside the start.
#include <string>
#include <utility>
#include <vector>

#include "app/AppUiHooks.h"
#include "data/DBMgr.h"
#include "scene/LoginSceneLoader.h"
#include "update/UpdateTestSupport.h"

namespace {

class LoginSceneLoaderTest : public updtest::UpdateTest {
protected:
    LoginSceneLoaderTest() {
        LoginSceneLoader::ResetForTests();
        AppUiHooks::Get().SwitchMainForm = [this](const std::string& name, bool arg) { switched.emplace_back(name, arg); };
    }
    ~LoginSceneLoaderTest() override {
        AppUiHooks::Get().SwitchMainForm = nullptr;
        LoginSceneLoader::ResetForTests();
    }

    DBMgr db;
    std::vector<std::pair<std::string, bool>> switched;
};

TEST_F(LoginSceneLoaderTest, TheFirstWindowFollowsTheTableLoad) {
    struct Case {
        AppGame::UPDATEPLACE place;
        const char* window;
    };
    const Case cases[] = {{AppGame::UPDATEPLACE::UP_START, "LoginForm"},
                          {AppGame::UPDATEPLACE::UP_INGAME, "ResUpdateForm"}};
    bool first = true;
    for (const Case& c : cases) {
        switched.clear();
        app->m_UpdatePlace = c.place;
        LoginSceneLoader::EnterLoginScene();
        if (first) {
            // The database file is missing here: the load ends failed, and only then the window opens.
            EXPECT_TRUE(switched.empty());
            ASSERT_TRUE(WaitReal([this] { return !switched.empty(); }));  // the load runs on worker threads
            first = false;
        } else {
            EXPECT_EQ(switched.size(), 1u) << "the load has ended already: at once";
        }
        ASSERT_EQ(switched.size(), 1u);
        EXPECT_EQ(switched[0], (std::pair<std::string, bool>{c.window, false}));
    }
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "request error:"), 1u) << "the table load starts once";
}

} // namespace
