// The link tests' world: recording stand-ins behind every port the links use, windows that
// note their openings and closings, and the texts and maps the links read.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/SIDUID.h"
#include "data/ports/ItemPort.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "ui/ports/ChatPort.h"

namespace uitest {

// A window that notes "open <name>(<arguments>)" and "close <name>" in the link journal.
class LinkWindow : public CodeShare::Form {
public:
    int kind = 2;
    void SetupArg(const CodeShare::FormParamterPtr& p) override { arg = p; }
    void OnOpen() override;
    void OnClose() override;
    CodeShare::FormParamterPtr arg;
    CodeShare::FormType GetFormType() const override { return static_cast<CodeShare::FormType>(kind); }
};

// A display-only item of a type: type 1001 is equipment, 3001 a guard pet, others materials.
class TestItem : public LookupItem {
public:
    explicit TestItem(uint32_t type) : typeId(type) {}
    uint32_t typeId;
    uint32_t GetItemTypeID() const override { return typeId; }
    const ItemPrototype* GetItemProto() const override { return nullptr; }
    std::string ItemName() const override { return "item"; }
    uint32_t GetItemSlot() const override { return 0; }
    uint32_t GetItemSlotType() const override { return 0; }
    uint32_t GetQuality() const override { return 0; }
    uint32_t GetItemClass() const override { return typeId == 1001 ? 1 : typeId == 3001 ? 6 : 9; }
    uint32_t GetSubClass() const override { return typeId == 3001 ? 1 : 0; }
};

// The chat window's cell, with the records of its line.
class TestChatCell : public plaf::Component, public ChatFormItemSlotLinks {
public:
    ChatThingList records;
    const ChatThingList& chatArgList() const override { return records; }
};

// A player's identifier (object type 10).
ObjGUID PlayerGuid(uint32_t uid);

class LinkTest : public UiTest {
protected:
    LinkTest();
    ~LinkTest() override;

    // Empties the main stack, then opens "MainView" (the main view) and "Top" above it.
    void ResetWindows();
    std::vector<std::string> TakeJournal();

public:
    // The stand-ins' state.
    bool heroExists = true;
    uint32_t heroLevel = 60;
    ObjGUID heroGuid = PlayerGuid(555);
    SIDUID gangId{1, 77};
    bool hasTeam = false;
    std::vector<ObjGUID> teamMembers;
    uint32_t teamLevel = 0;
    uint32_t guildOpenLevel = 30;
    bool chatFormExists = false;
    uint32_t mapId = 0, instanceId = 0;

    UiTables tables;
};

// The journal the stand-ins and the link windows write.
std::vector<std::string>& LinkJournal();

} // namespace uitest
