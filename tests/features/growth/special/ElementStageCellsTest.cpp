// The element stage cells of the gui bundle bound to grids as the element-soul window binds
// them: the stage button's numeral and caption, and the material cell's record count against
// the needed count in the colour of the hero's bag count now, its marker and its click.
#include <gtest/gtest.h>

#include "features/growth/special/ElementStageCells.h"
#include "features/growth/special/SpecialRecords.h"
#include "features/growth/special/SpecialWindowScene.h"
#include "features/pets/elemIntensifyData.h"
#include "platform/Bundle.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/text/ColorTools.h"

namespace specialtest {
namespace {

// Puts real bundle cells into a grid made by the test, so the expectations cover the templates'
// own labels and markers without opening the element-soul window.
class ElementStageCellsTest : public SpecialWindowTest {
protected:
    // A grid of the template's cells holding the records.
    template <class Cell> std::vector<Cell*> Bind(const std::string& templateName, CodeShare::UIItemDataList& records) {
        // A template that is missing or is no prefab gives an empty vector, so the callers assert
        // the cell count before they index. ADD_FAILURE is used because the fatal ASSERT macros
        // need a void function.
        auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(gui->LoadAsset(templateName));
        if (!prefab) {
            ADD_FAILURE() << "no template " << templateName;
            return {};
        }
        plaf::GameObject* owner = plaf::GameObject::Create(templateName + "Grid");
        auto* grid = owner->AddComponent<CodeShare::UIItemGrid>();
        plaf::GameObject* tmpl = prefab->Instantiate();
        tmpl->SetParent(owner, false);
        // The template stays a child of the grid, and being inactive is what keeps it out of the
        // cells collected below.
        tmpl->SetActive(false);
        grid->m_template = tmpl;
        grid->maxPerLine = 8;
        grid->DataProvider(&records);
        // Frames run before the children are read, so per-frame work of the grid and its cells is
        // done by then.
        StepFrames();
        std::vector<Cell*> cells;
        for (size_t i = 0; i < owner->ChildCount(); ++i)
            if (auto* cell = owner->Child(i)->GetComponent<Cell>(); cell && owner->Child(i)->ActiveSelf()) cells.push_back(cell);
        return cells;
    }
    static std::shared_ptr<elemIntensifyData> Material(uint32_t type, uint32_t count, uint32_t needed) {
        auto record = std::make_shared<elemIntensifyData>();
        record->itemTypeID = type;
        record->itemCount = count;
        record->itemNum = needed;
        return record;
    }
    // Builds the label with its colour tags: Counts(1, Text_Red, 5) is a red "1" followed by a
    // white "/5". Only the held count changes colour.
    static std::string Counts(uint32_t count, CommonColorType colour, uint32_t needed) {
        return "[" + ColorTools::GetColorStrByColorType(colour) + "]" + std::to_string(count) + "[-][" +
               ColorTools::GetColorStrByColorType(CommonColorType::Text_White) + "]/" + std::to_string(needed) + "[-]";
    }
};

TEST_F(ElementStageCellsTest, StagesOneToFiveShowTheirNumeralBeforeText706) {
    CodeShare::UIItemDataList stages;
    // Seven records run past stage 5, so the stages without a numeral are covered too.
    for (uint32_t num = 1; num <= 7; ++num) {
        auto stage = std::make_shared<PhaseData>();
        stage->num = num;
        stages.push_back(stage);
    }
    const auto cells = Bind<phaseBtnSlot>("phaseBtnSlot", stages);
    ASSERT_EQ(cells.size(), 7u);
    const char* numerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "", ""};
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->phaseLbl->Text(), numerals[i] + T(706)) << "stage " << i + 1;
}

TEST_F(ElementStageCellsTest, TheCountIsTheRecordsAndTheColourFollowsTheBagAtRedraw) {
    storagetest::Block block;
    block.bag = {{0, storagetest::Stack(kMaterialA, 3, 0, 31)}};
    Load(block);
    // Built when the hero had 1: the record says 1, the bag now holds 3.
    CodeShare::UIItemDataList materials = {Material(kMaterialA, 1, 2), Material(kMaterialA, 1, 5), Material(kMaterialB, 0, 0)};
    const auto cells = Bind<needItem>("needItem", materials);
    ASSERT_EQ(cells.size(), 3u);
    // The number comes from the record and the colour from the bag. The record's 1 is below 2, yet
    // the bag's 3 covers it, so the text is white. In the next cell 3 is below 5, which gives red
    // and shows the marker.
    EXPECT_EQ(cells[0]->lbl_num->Text(), Counts(1, CommonColorType::Text_White, 2)) << "3 in the bag meet 2";
    EXPECT_FALSE(cells[0]->mAdd->ActiveSelf());
    EXPECT_EQ(cells[1]->lbl_num->Text(), Counts(1, CommonColorType::Text_Red, 5));
    EXPECT_TRUE(cells[1]->mAdd->ActiveSelf());
    EXPECT_EQ(cells[2]->lbl_num->Text(), Counts(0, CommonColorType::Text_White, 0)) << "none needed: white";
    EXPECT_FALSE(cells[2]->mAdd->ActiveSelf());

    // This cell has enough material and its marker starts hidden, so the first click showing it
    // proves that a click toggles the marker and does not work it out from the counts.
    cells[0]->OnClickItem();
    EXPECT_TRUE(cells[0]->mAdd->ActiveSelf());
    cells[0]->OnClickItem();
    EXPECT_FALSE(cells[0]->mAdd->ActiveSelf()) << "two clicks flip the marker twice";
}

} // namespace
} // namespace specialtest
