#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Positions are checked relative to the group's top-left corner, x right and y down, the way
// groups measure them.
class LayoutTest : public ui_testing::UiFixture {
  protected:
    LayoutTest() : canvas(MakeCanvas("Menu")) {}

    RectTransform& Group(Vector2 size) { return MakeRect("Group", *canvas, {}, size); }
    RectTransform& Child(RectTransform& group, float preferred_w, float preferred_h) {
        RectTransform& rt = MakeRect("Item", group.gameObject(), {}, {7, 7});
        auto* element = rt.gameObject().AddComponent<LayoutElement>();
        element->preferredWidth = preferred_w;
        element->preferredHeight = preferred_h;
        return rt;
    }
    void Layout() { canvas->GetComponent<Canvas>()->UpdateLayout(); }
    // Child box as (left, top, width, height) from the group's top-left.
    static Rect Box(const RectTransform& group, const RectTransform& child) {
        Rect g = group.ScreenBounds();
        Rect c = child.ScreenBounds();
        return {c.xMin() - g.xMin(), g.yMax() - c.yMax(), c.width, c.height};
    }
    static void ExpectBox(const Rect& box, float left, float top, float w, float h) {
        EXPECT_NEAR(box.x, left, 1e-3f);
        EXPECT_NEAR(box.y, top, 1e-3f);
        EXPECT_NEAR(box.width, w, 1e-3f);
        EXPECT_NEAR(box.height, h, 1e-3f);
    }

    GameObject* canvas;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByPaddingSpacingAndAlignment) {
    RectTransform& group = Group({400, 100});
    auto* row = group.gameObject().AddComponent<HorizontalLayoutGroup>();
    row->padding = {10, 10, 5, 5};
    row->spacing = 10;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    RectTransform* items[] = {&Child(group, 50, 40), &Child(group, 80, 40), &Child(group, 30, 40)};

    Layout();
    // Upper left: 10, then 10 + 50 + 10, then 70 + 80 + 10; 5 down from the top.
    ExpectBox(Box(group, *items[0]), 10, 5, 50, 40);
    ExpectBox(Box(group, *items[1]), 70, 5, 80, 40);
    ExpectBox(Box(group, *items[2]), 160, 5, 30, 40);
    EXPECT_FLOAT_EQ(row->GetPreferredSize(0), 10 + 50 + 10 + 80 + 10 + 30 + 10);
    EXPECT_FLOAT_EQ(row->GetPreferredSize(1), 5 + 40 + 5);

    // Middle centre: 200 spare width, half of it before the first child; vertically
    // 100 - 40 - 10 = 50 spare, half above the child after the top padding.
    row->childAlignment = TextAnchor::MiddleCenter;
    Layout();
    ExpectBox(Box(group, *items[0]), 110, 30, 50, 40);
    ExpectBox(Box(group, *items[2]), 260, 30, 30, 40);

    // Expanding shares the 200 spare units equally among the three children.
    row->childForceExpandWidth = true;
    Layout();
    float extra = 200.0f / 3;
    ExpectBox(Box(group, *items[0]), 10, 30, 50 + extra, 40);
    ExpectBox(Box(group, *items[1]), 10 + 50 + extra + 10, 30, 80 + extra, 40);
}

TEST_F(LayoutTest, GroupsSkipInactiveAndIgnoredChildrenAndCanLeaveSizesAlone) {
    RectTransform& group = Group({300, 300});
    auto* column = group.gameObject().AddComponent<VerticalLayoutGroup>();
    column->spacing = 4;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    column->childControlWidth = column->childControlHeight = false;
    RectTransform& a = MakeRect("A", group.gameObject(), {}, {100, 20});
    RectTransform& hidden = MakeRect("Hidden", group.gameObject(), {}, {100, 500});
    hidden.gameObject().SetActive(false);
    RectTransform& ignored = MakeRect("Ignored", group.gameObject(), {}, {100, 500});
    ignored.gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    RectTransform& b = MakeRect("B", group.gameObject(), {}, {60, 30});

    Layout();
    ExpectBox(Box(group, a), 0, 0, 100, 20);
    ExpectBox(Box(group, b), 0, 24, 60, 30);
    EXPECT_FLOAT_EQ(column->GetPreferredSize(1), 20 + 4 + 30);

    // Uncontrolled children are aligned inside their cell by their own size.
    column->childAlignment = TextAnchor::UpperRight;
    Layout();
    ExpectBox(Box(group, b), 240, 24, 60, 30);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    RectTransform& group = Group({330, 300});
    auto* grid = group.gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&MakeRect("Cell", group.gameObject()));

    // 330 wide holds three 100-wide cells with 10 between.
    Layout();
    ExpectBox(Box(group, *cells[0]), 0, 0, 100, 50);
    ExpectBox(Box(group, *cells[2]), 220, 0, 100, 50);
    ExpectBox(Box(group, *cells[3]), 0, 60, 100, 50);
    ExpectBox(Box(group, *cells[4]), 110, 60, 100, 50);

    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    Layout();
    ExpectBox(Box(group, *cells[4]), 0, 120, 100, 50);
    EXPECT_FLOAT_EQ(grid->GetPreferredSize(1), 3 * 50 + 2 * 10);

    // From the lower right, rows of two filled leftwards, bottom row first: cell 0 at the
    // bottom right, cell 4 alone in the top row, on the right.
    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    Layout();
    ExpectBox(Box(group, *cells[0]), 110, 120, 100, 50);
    ExpectBox(Box(group, *cells[1]), 0, 120, 100, 50);
    ExpectBox(Box(group, *cells[4]), 110, 0, 100, 50);

    grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    Layout();
    ExpectBox(Box(group, *cells[1]), 0, 60, 100, 50);
    ExpectBox(Box(group, *cells[2]), 110, 0, 100, 50);
}

TEST_F(LayoutTest, ContentSizeFitterSizesAGroupToItsChildren) {
    RectTransform& group = Group({10, 10});
    auto* column = group.gameObject().AddComponent<VerticalLayoutGroup>();
    column->padding = {10, 10, 10, 10};
    column->spacing = 5;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    auto* fitter = group.gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Child(group, 100, 20);
    RectTransform& second = Child(group, 60, 30);

    Layout();
    EXPECT_FLOAT_EQ(group.rect().width, 10 + 100 + 10);
    EXPECT_FLOAT_EQ(group.rect().height, 10 + 20 + 5 + 30 + 10);
    ExpectBox(Box(group, second), 10, 35, 60, 30);

    // Layout runs with the canvas's late tick: a new child is in place after the next frame.
    Child(group, 100, 40);
    runtime.Frame(0.02);
    EXPECT_FLOAT_EQ(group.rect().height, 120);
}

TEST_F(LayoutTest, NestedGroupsAddUpTheirRows) {
    RectTransform& outer = Group({10, 10});
    auto* column = outer.gameObject().AddComponent<VerticalLayoutGroup>();
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    column->spacing = 2;
    auto* fitter = outer.gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int widths : {3, 1}) {
        RectTransform& row_rt = MakeRect("Row", outer.gameObject());
        auto* row = row_rt.gameObject().AddComponent<HorizontalLayoutGroup>();
        row->spacing = 1;
        row->childForceExpandWidth = row->childForceExpandHeight = false;
        for (int i = 0; i < widths; ++i)
            Child(row_rt, 10, 12);
    }
    Layout();
    // Widest row: 3 x 10 + 2 x 1. Height: two rows of 12 with 2 between.
    EXPECT_FLOAT_EQ(outer.rect().width, 32);
    EXPECT_FLOAT_EQ(outer.rect().height, 26);
}

}  // namespace
