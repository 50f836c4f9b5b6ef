#include <gtest/gtest.h>

#include <string>

#include "app/ConfigIni.h"
#include "platform/Log.h"

namespace {

using plaf::LogLevel;

TEST(ConfigIniTest, BomCommentsBlanksUnknownKeyAndBadLangType) {
    plaf::LogCapture log;
    const std::string text =
        "\xEF\xBB\xBF"
        "# sites\r\n"
        "WebSite = account.example.com \r\n"
        "\r\n"
        "  ; the GM site\n"
        "\tGMWebSite=gm.example.com#x\n"
        "AccountType=3\n"
        "Colour=blue\n"
        "LangType=7\n"
        "Debug = TRUE\n"
        "updateurl=https://upd.example.com/a=b/";
    const ConfigIni cfg = ConfigIni::Parse(text);
    EXPECT_EQ(cfg.WebSite, "account.example.com");
    EXPECT_EQ(cfg.GMWebSite, "gm.example.com#x");
    EXPECT_EQ(cfg.AccountType, 3);
    EXPECT_EQ(cfg.LangType, 1);  // out of range: the default stays
    EXPECT_TRUE(cfg.Debug);
    EXPECT_EQ(cfg.updateurl, "https://upd.example.com/a=b/");
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "LangType"), 1u);
}

TEST(ConfigIniTest, EmptyTextKeepsDefaultsSilently) {
    plaf::LogCapture log;
    const ConfigIni cfg = ConfigIni::Parse("");
    EXPECT_EQ(cfg.WebSite, "");
    EXPECT_EQ(cfg.updateurl, "");
    EXPECT_EQ(cfg.AccountType, 0);
    EXPECT_EQ(cfg.LangType, 1);
    EXPECT_FALSE(cfg.Debug);
    EXPECT_EQ(log.Count(), 0u);
}

TEST(ConfigIniTest, LastKeyWinsAndBadValuesChangeNothing) {
    plaf::LogCapture log;
    const ConfigIni cfg = ConfigIni::Parse(
        "LangType=0\nLangType=2\nDebug=1\nDebug=yes\nAccountType=12\nAccountType=1x\n"
        "langtype=0\nWebSite=a\nWebSite=b\nno equals sign\n");
    EXPECT_EQ(cfg.LangType, 2);     // "langtype" is another key
    EXPECT_TRUE(cfg.Debug);         // "yes" is ignored
    EXPECT_EQ(cfg.AccountType, 12); // "1x" is ignored
    EXPECT_EQ(cfg.WebSite, "b");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Debug"), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "AccountType"), 1u);
}

TEST(ConfigIniTest, DebugValues) {
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"true", true}, {"False", false}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ConfigIni::Parse(std::string("Debug=") + value).Debug, expected) << value;
    }
}

TEST(ConfigIniTest, MissingFileKeepsDefaultsWithOneWarning) {
    plaf::LogCapture log;
    const ConfigIni cfg = ConfigIni::Missing("no such file");
    EXPECT_EQ(cfg.LangType, 1);
    EXPECT_FALSE(cfg.Debug);
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "config.ini"), 1u);
}

} // namespace
