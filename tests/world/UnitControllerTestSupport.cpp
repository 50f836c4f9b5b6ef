/*
 * Spawns units for the controller tests through the real registry and records what their
 * controllers ask of the components around them. SetUp maps types 9 and 10 to the test controller
 * and fills the hooks with factories whose fakes write into the fixture's journals. SpawnUnit then
 * encodes a create block and hands it to the application, which creates the controller and lets it
 * read the block. The hooks must be set before a spawn, because a controller gets its components
 * while it is being set up.
 */
#include "world/UnitControllerTestSupport.h"

namespace unitctrl {

void TestUnitController::LoadFormPacket(NetBuffer& packet) {
    auto type = static_cast<ObjectDef::OBJECT_TYPE>(Guid.TID());
    // The base reader fills an existing data object, so one of the right class must be there
    // first. An object already set, for example through SetData, is kept.
    if (!m_locatable) {
        if (type == ObjectDef::OBJECT_TYPE::TYPE_PLAYER)
            m_locatable = std::make_shared<Player>(type);
        else
            m_locatable = std::make_shared<Unit>(type);
    }
    UnitController::LoadFormPacket(packet);
}

void FakeAnimation::ConfigComponent(MoveableController&) { ++configured; }

bool FakeAnimation::ReInit() {
    ++reinits;
    return reinitOk;
}

void FakeAnimation::EnterState(STATE_ID s) {
    state = s;
    // The journal is null unless the SetUp factory made the component, so a bare FakeAnimation
    // only stores the state.
    if (journal) journal->push_back("state " + std::to_string(static_cast<int>(s)));
}

void FakeRenderSFX::ConfigComponent(MoveableController&) { journal.push_back("render config"); }
void FakeRenderSFX::UnLoadAssetBundle() { journal.push_back("render restore"); }
void FakeRenderSFX::OutlineRed(float time) { journal.push_back("outline " + std::to_string(time)); }
void FakeRenderSFX::DissolveFade(float time) { journal.push_back("dissolve " + std::to_string(time)); }

// The name is copied here and prefixes later entries, so it must be set before a buff is shown or
// cleared.
void FakeSpellEffects::ConfigureComponent(UnitController& c) { name = c.GetGameObject()->Name(); }
void FakeSpellEffects::ClearSpellEffect() { journal.push_back(name + " clears"); }
void FakeSpellEffects::SetSpellBuffEffect(uint32_t key, const std::shared_ptr<BuffDataInfo>&) {
    journal.push_back(name + " shows " + std::to_string(key));
}

void UnitControllerTest::SetUp() {
    ControllerTest::SetUp();
    // The class name plus the uid becomes the object's name, as in CreatureController1, which the
    // journals are compared against.
    ControllerClasses::Register(9, ControllerClassOf<TestUnitController>("CreatureController"));
    ControllerClasses::Register(10, ControllerClassOf<TestUnitController>("PlayerController"));
    FrameHooks::Get().HeroUpdate = nullptr;  // the hero's own step stays out of these tests
    UnitControllerHooks& h = UnitControllerHooks::Get();
    h.AddAnimationComponent = [this](plaf::GameObject& object) {
        auto* animation = object.AddComponent<FakeAnimation>();
        animation->journal = &moves;
        return animation;
    };
    h.MakeRenderSFXComponent = [this] { return std::make_unique<FakeRenderSFX>(effects); };
    h.MakeSpellEffectComponent = [this] { return std::make_unique<FakeSpellEffects>(effects); };
    h.FollowPath = [this](MoveableController& c, const std::vector<plaf::Vector3>& path, float speed, STATE_ID state) {
        std::string line = c.GetGameObject()->Name() + " follows";
        for (const plaf::Vector3& p : path) line += " " + Vec(p);
        moves.push_back(line + " at " + Num(speed) + " in " + std::to_string(static_cast<int>(state)));
    };
    h.PlayEffect = [this](const std::string& name, const plaf::Vector3& pos, const plaf::Quaternion& rot,
                          const plaf::Vector3& scale) {
        played.push_back({name, pos, rot, scale, plaf::Time::RealtimeSinceStartup()});
        // Handles count from 1 in play order, so tests can tell effects apart by number.
        return static_cast<int64_t>(played.size());
    };
    Step();  // the root's first frame starts the audio
}

// Ports, hero and settings outlive a test, so they are reset here; otherwise a hero guid or hidden
// effects would carry over into the next one.
void UnitControllerTest::TearDown() {
    ControllerTest::TearDown();
    GameStatePort::Get().Clear();
    Hero::ResetInstanceForTests();
    GameSetting::ResetInstance();
}

std::string UnitControllerTest::Num(float v) {
    char text[32];
    // %g drops trailing zeros, so 1.0f reads 1 and 0.5f reads 0.5 in the journals.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string UnitControllerTest::Vec(const plaf::Vector3& v) {
    return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")";
}

TestUnitController* UnitControllerTest::SpawnUnit(uint16_t type, uint32_t uid, std::array<float, 3> position,
                                                  uint32_t entry) {
    worldwire::UnitFields unit;
    unit.entry = entry;
    return SpawnUnit(type, uid, position, unit);
}

TestUnitController* UnitControllerTest::SpawnUnit(uint16_t type, uint32_t uid, std::array<float, 3> position,
                                                  const worldwire::UnitFields& unit) {
    worldwire::LocatableFields located;
    for (int i = 0; i < 3; ++i) located.position[i] = position[static_cast<size_t>(i)];
    worldwire::BodyWriter block;
    block.PropertyBody(type).LocatablePart(located).UnitPart(unit);
    // Only type 10 is read as a Player, so only its block carries the extra part, with default
    // values and after the unit part.
    if (type == 10) block.PlayerPart({});
    NetBuffer packet = worldtest::Packet(block);
    app->SpawnGameObject(Id(type, uid), packet);
    return app->GetController<TestUnitController>(Id(type, uid));
}

} // namespace unitctrl
