// A UI script against a test window holding a count input, a drop-down and a grouped
// table: it types a count, clicks the buttons and the drop-down, drags the table, and the
// window dumps show the count, the list shown and hidden, and the open row's cells.
#include <fstream>
#include <sstream>

#include "platform/Colliders.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "ui/UiClassFields.h"
#include "ui/UiScript.h"
#include "ui/UiTestSupport.h"
#include "ui/lists/UIItemTable.h"
#include "ui/widgets/UIItemCountInput.h"
#include "ui/widgets/UISlideToggle.h"

namespace uitest {
namespace {

using namespace CodeShare;

// The category number and name decide the row; `text` is what the cell shows, so it can be
// recognised in the dump.
struct NamedRecord : UITableCategoryData {
    NamedRecord(int category, std::string categoryName, std::string t) : text(std::move(t)) {
        m_CategoryOfTable = category;
        m_CategoryName = std::move(categoryName);
    }
    std::string text;
};

class NamedCell : public UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_text;
    // The base class resets the slot first, then the label takes the record's text. Without a
    // NamedRecord the label keeps the text it had.
    void OnReset() override {
        UIItemSlot::OnReset();
        if (auto r = GetItemData<NamedRecord>()) m_text->SetText(r->text);
    }
};

class ListWidgetsScriptTest : public UiTest {
protected:
    // Builds the window as a template, registers it, pushes it and binds the table. The object
    // names matter: the script and the tests reach objects by paths such as "Widgets/view", so a
    // renamed object breaks them.
    void SetUp() override {
        // SetUp runs before each test of the fixture, while the component type is registered once
        // per process.
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto b = plaf::ComponentFactory::Instance().Register<NamedCell>("NamedCell");
            ItemSlotFields(b);
            // The label reference belongs to NamedCell, so it is declared in addition to the
            // fields shared by item slots.
            b.Field("m_text", &NamedCell::m_text);
        }
        plaf::GameObject* root = plaf::GameObject::Create("Widgets", templates);
        root->AddComponent<plaf::Panel>();
        root->AddComponent<TestForm>()->kind = 7;
        auto add = [](const char* name, plaf::GameObject* parent) { return plaf::GameObject::Create(name, parent); };
        // Makes a button whose click calls the method `message` on `target`. It returns the
        // object, because the count input keeps references to its add and subtract buttons.
        auto button = [&](const char* name, plaf::GameObject* parent, plaf::GameObject* target, const char* message) {
            plaf::GameObject* o = add(name, parent);
            o->AddComponent<plaf::Button>();
            auto* send = o->AddComponent<plaf::ButtonMessage>();
            send->target = plaf::Ref<plaf::GameObject>(target);
            send->functionName = message;
            return o;
        };
        // count panel
        plaf::GameObject* count = add("count", root);
        auto* input = count->AddComponent<UIItemCountInput>();
        input->m_countLbl = plaf::Ref<plaf::InputField>(add("field", count)->AddComponent<plaf::InputField>());
        input->m_addObj = plaf::Ref<plaf::GameObject>(button("add", count, count, "OnClickAdd"));
        input->m_subObj = plaf::Ref<plaf::GameObject>(button("sub", count, count, "OnClickSub"));
        input->m_minValue = 1;
        input->m_maxValue = 20;
        // drop-down with two items
        plaf::GameObject* drop = add("drop", root);
        drop->AddComponent<plaf::BoxCollider>();
        auto* toggle = drop->AddComponent<UISlideToggle>();
        plaf::GameObject* list = add("list", drop);
        toggle->m_table = plaf::Ref<plaf::Table>(list->AddComponent<plaf::Table>());
        for (const char* name : {"a", "b"}) {
            plaf::GameObject* item = add(name, list);
            item->AddComponent<plaf::BoxCollider>();
            item->AddComponent<plaf::Button>();
            // The captions are "choice a" and "choice b", which tells the two items apart by text
            // as well as by name.
            item->AddComponent<plaf::Label>()->SetText(std::string("choice ") + name);
        }
        add("ok", root)->AddComponent<plaf::Button>();
        // grouped table in a vertical scroll view; the row template sits hidden in the window
        plaf::GameObject* view = add("view", root);
        auto* panel = view->AddComponent<plaf::Panel>();
        panel->clipping = plaf::Panel::Clipping::SoftClip;
        panel->baseClipRegion = {0, -100, 400, 200};
        auto* scroll = view->AddComponent<plaf::ScrollView>();
        scroll->movement = plaf::ScrollView::Movement::Vertical;
        // The drag must leave the view where it ends; the test reads an offset of -15 afterwards,
        // which a limit to the panel could change.
        scroll->restrictWithinPanel = false;
        plaf::GameObject* rowTemplate = add("rowTemplate", root);
        // The row template is part of the window here, so it is switched off to keep it from
        // showing beside the rows made from it.
        rowTemplate->SetActive(false);
        auto* row = rowTemplate->AddComponent<UITableItemGrid>();
        button("header", rowTemplate, rowTemplate, "OnClickItem");
        plaf::GameObject* gridObject = add("grid", rowTemplate);
        auto* grid = gridObject->AddComponent<UIItemGrid>();
        grid->arrangement = plaf::Grid::Arrangement::Vertical;
        // Equal to the height of the cell sprite, so neighbouring cells touch without overlapping.
        grid->cellHeight = 40;
        plaf::GameObject* cell = add("cell", gridObject);
        auto* cellSprite = cell->AddComponent<plaf::Sprite>();
        cellSprite->height = 40;
        auto* named = cell->AddComponent<NamedCell>();
        named->m_text = plaf::Ref<plaf::Label>(add("text", cell)->AddComponent<plaf::Label>());
        grid->m_template = plaf::Ref<plaf::GameObject>(cell);
        row->m_Grid = plaf::Ref<UIItemGrid>(grid);
        plaf::GameObject* tableObject = add("table", view);
        auto* table = tableObject->AddComponent<UIItemTable>();
        table->m_template = plaf::Ref<plaf::GameObject>(rowTemplate);
        // With the records bound below, the row that opens by itself is "Fruit", the first
        // category to appear, with the cells "apple" and "pear".
        table->m_bOnlyOpenSingleGrid = true;
        // The template has to be registered before Push, which asks for it by name.
        AddTemplate("Widgets", root);

        Form* window = Push("Widgets");
        // The window's own logic: bind the table.
        records = {std::make_shared<NamedRecord>(1, "Fruit", "apple"), std::make_shared<NamedRecord>(2, "Tools", "saw"),
                   std::make_shared<NamedRecord>(1, "Fruit", "pear")};
        // The table is looked up in the window that Push returned; the pointers used above belong
        // to the template.
        window->GetGameObject()->FindByPath("view/table")->GetComponent<UIItemTable>()->DataProvider(&records);
    }
    // Reads the file in one go through its stream buffer. A file that cannot be opened gives an
    // empty string, and a dump that is not empty then fails the comparison.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A member rather than a local of SetUp, because the table is given its address and the test
    // body runs after SetUp has returned.
    UIItemDataList records;
};

TEST_F(ListWidgetsScriptTest, TypesClicksAndDragsAndDumpsTheWidgets) {
    UiScript script(UiScript::SteppedClock());
    std::string dumped;
    // Output arrives in pieces and is joined, so the expected file holds the dumps of the whole
    // script in order.
    script.output = [&](const std::string& s) { dumped += s; };
    ASSERT_TRUE(script.Run(std::string(CLIENT_SOURCE_DIR) + "/tests/ui/data/list_widgets.uiscript")) << script.Error();
    // On a mismatch the actual dump is printed in full, which helps to judge whether the widgets
    // or the expected file should change.
    EXPECT_EQ(dumped, ReadFile(std::string(CLIENT_SOURCE_DIR) + "/tests/ui/data/list_widgets_dump.txt")) << dumped;
    plaf::GameObject* view = UiScript::Resolve("Widgets/view");
    EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().y, -15) << "the drag on a cell moved its scroll view";
}

} // namespace
} // namespace uitest
