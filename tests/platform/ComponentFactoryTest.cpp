#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentFactory.h"

namespace componentfactorytest {

using nlohmann::json;

// A polymorphic base ahead of the component, so that the component part of a probe does not
// start where the probe does, and a plain base behind it: a field of either base is reached
// through the right adjustment.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};

class Panel : public plaf::Component {
public:
    int width = 0;
    std::string title;
};

struct Notes {
    std::vector<int> marks;
    bool pinned = false;
};

class Probe : public Listener, public Panel, public Notes {
public:
    int level = 0;
    std::string caption;
};

class OtherPanel : public Panel {
public:
    float scale = 0;
};

class NoRefs : public plaf::TreeRefs {
public:
    plaf::Object* Resolve(const json&) const override { return nullptr; }
    json Encode(const plaf::Object*) override { return nullptr; }
};

void RegisterProbes() {
    auto& f = plaf::ComponentFactory::Instance();
    f.Register<Probe>("FactoryTestProbe")
        .Field("level", &Probe::level)
        .Field("caption", &Probe::caption)
        .Field("width", &Panel::width)
        .Field("title", &Panel::title)
        .Field("marks", &Notes::marks)
        .Field("pinned", &Notes::pinned);
    f.Register<OtherPanel>("FactoryTestOtherPanel")
        .Field("width", &Panel::width)
        .Field("title", &Panel::title)
        .Field("scale", &OtherPanel::scale)
        .Field("title", &OtherPanel::title);  // a second field of one name replaces the first
}

TEST(ComponentFactory, FieldsOfTheClassAndOfEachBaseReachTheirOwnMembers) {
    RegisterProbes();
    const auto* cls = plaf::ComponentFactory::Instance().Find("FactoryTestProbe");
    ASSERT_NE(cls, nullptr);
    ASSERT_EQ(cls->fields.size(), 6u);
    auto component = cls->create();
    auto* probe = dynamic_cast<Probe*>(component.get());
    ASSERT_NE(probe, nullptr);
    NoRefs refs;

    const std::vector<std::pair<std::string, json>> values = {
        {"level", 7}, {"caption", "north gate"}, {"width", 320}, {"title", "Bag"}, {"marks", {3, 1, 4}}, {"pinned", true}};
    for (const auto& [name, value] : values) cls->fields.at(name).set(*component, value, refs);

    EXPECT_EQ(probe->level, 7);
    EXPECT_EQ(probe->caption, "north gate");
    EXPECT_EQ(probe->width, 320);
    EXPECT_EQ(probe->title, "Bag");
    EXPECT_EQ(probe->marks, (std::vector<int>{3, 1, 4}));
    EXPECT_TRUE(probe->pinned);
    EXPECT_EQ(probe->heard, 0);  // the base ahead of the component is left alone
    for (const auto& [name, value] : values) EXPECT_EQ(cls->fields.at(name).get(*component, refs), value) << name;
    EXPECT_EQ(cls->fields.at("marks").type, std::type_index(typeid(std::vector<int>)));
}

TEST(ComponentFactory, ClassesSharingABaseKeepTheirFieldsApart) {
    RegisterProbes();
    auto& factory = plaf::ComponentFactory::Instance();
    const auto* probeClass = factory.Find("FactoryTestProbe");
    const auto* otherClass = factory.Find("FactoryTestOtherPanel");
    ASSERT_NE(probeClass, nullptr);
    ASSERT_NE(otherClass, nullptr);
    EXPECT_EQ(otherClass->fields.size(), 3u);
    auto probe = probeClass->create();
    auto other = otherClass->create();
    NoRefs refs;

    probeClass->fields.at("width").set(*probe, 10, refs);
    otherClass->fields.at("width").set(*other, 20, refs);
    otherClass->fields.at("scale").set(*other, 1.5, refs);
    EXPECT_EQ(dynamic_cast<Probe&>(*probe).width, 10);
    EXPECT_EQ(dynamic_cast<OtherPanel&>(*other).width, 20);
    EXPECT_FLOAT_EQ(dynamic_cast<OtherPanel&>(*other).scale, 1.5f);
    EXPECT_EQ(factory.ClassOf(*other), otherClass);

    // A value of the wrong type is a format error and leaves the field as it was.
    EXPECT_THROW(probeClass->fields.at("width").set(*probe, "wide", refs), plaf::BundleFormatError);
    EXPECT_THROW(probeClass->fields.at("marks").set(*probe, 3, refs), plaf::BundleFormatError);
    EXPECT_EQ(dynamic_cast<Probe&>(*probe).width, 10);
}

} // namespace componentfactorytest
