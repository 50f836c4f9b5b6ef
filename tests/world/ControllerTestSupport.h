// Helpers of the controller tests: the world root with the loader and the event bus (the
// resource tests' fixture), a generated table database holding the model paths and the
// missing-model text, a model bundle written by tests/fixtures/gen_bundle.py, a controller
// class that journals its steps, and recorders in the controller slots.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppWorldHooks.h"
#include "app/MPEventManager.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/Fixtures.h"
#include "data/RegistryScope.h"
#include "presentation/SoundGateScope.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/ResourceTestSupport.h"
#include "world/Locatable.h"
#include "world/LocatableController.h"
#include "world/WorldBodyWriter.h"

namespace ctrltest {

using Journal = std::vector<std::string>;

// The event a JournalLocatable raises inside its read.
inline constexpr MPETypes kReadEvent = MPETypes::UNIT_DEAD;

// Model ids of the generated tables: 150 and 151 have bundles in "Creature/", 160 lies in
// that folder's range without a model row.
inline constexpr uint32_t kWolfModel = 150;
inline constexpr uint32_t kFoxModel = 151;
inline constexpr uint32_t kNoModel = 160;
inline const std::string kNoModelText = "no model for resource ";

// A data object that notes the Guid it sees in its read and raises kReadEvent with it as
// the UID once the read has succeeded.
class JournalLocatable : public Locatable {
public:
    JournalLocatable(ObjectDef::OBJECT_TYPE type, Journal& journal) : Locatable(type), mJournal(journal) {}
    void ReadFromCreatePacket(NetBuffer& packet) override;

private:
    Journal& mJournal;
};

// A controller that journals its steps as "<object name> <step>".
class TestController : public LocatableController {
public:
    static inline Journal* journal = nullptr;
    bool showModle = true;  // the creature model choice the registry asks

    void LoadFormPacket(NetBuffer& packet) override;
    void ConfigComponent() override;
    void PostInit() override;
    void OnSceneLoadFinished() override;
    void LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) override;
    bool IsShowModle() const override { return showModle; }
    bool ReLoadModle() override;
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
    void Note(const std::string& step) const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
};

class OtherController : public LocatableController {};

// An asset holder that notes its releases in a journal.
class TestHolder : public AssetBundleRefHolder {
public:
    Journal* journal = nullptr;
    void UnLoadAssetBundle() override;
};

class ControllerTest : public restest::ResourceTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // More layouts, tables and text rows for the generated database of SetUp.
    virtual void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                           nlohmann::json& texts) {
        (void)layouts;
        (void)tables;
        (void)texts;
    }
    // A text row with the same text in every language column.
    static nlohmann::json Text(uint64_t key, const std::string& text);

    static ObjGUID Id(uint16_t type, uint32_t uid) { return ObjGUID::MakeGuid(1, type, uid); }
    // The property body of `type` and the Locatable part.
    static worldwire::BodyWriter Block(uint16_t type, const worldwire::LocatableFields& fields = {});
    // Message 62 for `id` with `block`; the controller registered for it afterwards.
    TestController* Spawn(ObjGUID id, const worldwire::BodyWriter& block);
    TestController* Spawn(ObjGUID id) { return Spawn(id, Block(id.TID())); }
    // A controller on a new scene object, registered under `id` without a create block.
    TestController* Register(ObjGUID id);
    // Every delivered event, as "event <type> uid <uid>" (MINIMAP_DIRTY adds " shown <0|1>").
    void RecordEvents();
    // The bundles of models 150 ("Creature/wolf_01": a hit point tree and an animation)
    // and 151 ("Creature/fox_01").
    void WriteModelBundles();

    RegistryScope registry;
    DataManager data;
    DBMgr db;
    MPEventManager bus;
    Journal journal;  // controller steps, reads and events
    Journal hooks;    // calls into the controller slots and releases of asset holders
    LocatableController* hero = nullptr;  // what AppWorldHooks::HeroController answers
    std::optional<effecttest::SoundGateScope> soundGate;  // the core's sounds reach the sound gate
};

} // namespace ctrltest
