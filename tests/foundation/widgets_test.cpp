/*
 * Puts widgets on a bare runtime, drives them by direct calls, taps or stepped frames, and reads
 * the outcome from their fields and node properties. Positions go through NodeGeometry and draw
 * order through SortingLayers. Where a widget does its placing during a frame, the test sets
 * positions and links first and runs frames before checking.
 */
#include <gtest/gtest.h>

#include "foundation/widgets/adapt_device.h"
#include "foundation/widgets/auto_adt_render.h"
#include "foundation/widgets/auto_mediate.h"
#include "foundation/widgets/content_fitter.h"
#include "foundation/widgets/ctrl_canvas.h"
#include "foundation/widgets/hole_mask.h"
#include "foundation/widgets/move_item.h"
#include "foundation/widgets/sorting_layers.h"
#include "support/engine_fixture.h"

namespace {

using Widgets = test::EngineTest;

TEST_F(Widgets, AHoleMaskLetsTapsThroughItsHoleOnly) {
    HoleMask mask{&runtime->Top(), "dim"};
    // A result of true means the mask takes the tap. Once the mask is inactive its hole no longer
    // counts, and the point that was let through is taken as well.
    mask.SetRect(100, 200, 50, 40);
    EXPECT_FALSE(mask.IsRaycastLocationValid(120, 220));  // inside: the control below gets it
    EXPECT_TRUE(mask.IsRaycastLocationValid(20, 220));
    mask.SetActive(false);
    EXPECT_TRUE(mask.IsRaycastLocationValid(120, 220));
}

TEST_F(Widgets, AContentFitterGrowsPastItsFloor) {
    FitterSizeEvent list{&runtime->Top(), "list"};
    ContentFitter panel{&runtime->Top(), "panel", list};
    // The list reports its size and the panel follows: a height of 600 leaves the panel on its
    // floor of 1200, and 800 takes it to 1300.
    list.OnRectTransformDimensionsChange(500, 600);
    EXPECT_DOUBLE_EQ(panel.Number("height"), 1200);
    list.OnRectTransformDimensionsChange(500, 800);
    EXPECT_DOUBLE_EQ(panel.Number("height"), 1300);
}

TEST_F(Widgets, TallScreensLowerTheirElements) {
    const struct { double width, height, y; } cases[] = {{1080, 2160, 100}, {1080, 2340, 132}};
    for (const auto& c : cases) {
        // The screen size is static, so it is set anew before each header. At a ratio of 2 the
        // position stays at 100; at 2340 / 1080, about 2.17, it gains 32. A new header per case
        // keeps the shifts from adding up.
        AdaptDevice::SetScreen(c.width, c.height);
        AdaptDevice header{&runtime->Top(), "header"};
        NodeGeometry::SetPosition(header, {0, 100, 0});
        Frame();
        EXPECT_DOUBLE_EQ(NodeGeometry::Position(header)[1], c.y) << c.height;
    }
}

TEST_F(Widgets, AScrollViewSnapsToTheNearerChildAndTheEarlierOnATie) {
    engine::Panel view{&runtime->Top(), "view"};
    engine::Panel content{&view, "content"};
    engine::Panel a{&content, "a"}, b{&content, "b"}, c{&content, "c"};
    for (auto* child : {&a, &b, &c}) {
        child->Set("width", 100.0);
        child->Set("height", 100.0);
    }
    AutoMediate::Layout layout;
    layout.kind = AutoMediate::Layout::Kind::Vertical;
    layout.spacing = 20;
    // The child sizes must be set by now, as the centres are worked out here: 100 / 2 = 50, then
    // steps of 100 + 20 give 170 and 290.
    AutoMediate snap{&runtime->Top(), "snap", &content, layout, 1};
    ASSERT_EQ(snap.childrenPos, (std::vector<double>{50, 170, 290}));

    snap.OnBeginDrag();
    // 110 - 50 and 170 - 110 are both 60, so the tie rule decides.
    NodeGeometry::SetPosition(content, {0, 110, 0});  // halfway between a and b
    snap.OnEndDrag();
    EXPECT_EQ(snap.CurCenterChildItem(), &a);
    Run(2);
    EXPECT_FALSE(snap.isCentering);
    EXPECT_NEAR(NodeGeometry::Position(content)[1], 50, 1);
}

TEST_F(Widgets, ACarouselStopsAtItsEnds) {
    MoveItem carousel{&runtime->Top(), "carousel"};
    engine::Panel items{&runtime->Top(), "items"};
    engine::Panel one{&items, "one"}, two{&items, "two"};
    engine::Button left{&runtime->Top(), "left"}, right{&runtime->Top(), "right"};
    carousel.tfContent = {&one, &two};
    carousel.btnLeft = &left;
    carousel.btnRight = &right;
    Frame();
    EXPECT_FALSE(left.IsActiveSelf());
    EXPECT_EQ(NodeGeometry::Position(two)[0], 100);
    EXPECT_EQ(NodeGeometry::Scale(two), (NodeGeometry::Vec3{0.8, 0.8, 0.8}));

    ASSERT_TRUE(runtime->Tap(right));
    EXPECT_EQ(carousel.targetNumber, 1);
    EXPECT_FALSE(right.IsActiveSelf());
    carousel.MoveToLeft();
    EXPECT_EQ(carousel.targetNumber, 1);

    carousel.OnBeginDrag(300);
    carousel.OnDrag(350);  // to the right: the previous item
    carousel.OnDrag(400);  // the same drag moves no further
    carousel.OnEndDrag();
    EXPECT_EQ(carousel.targetNumber, 0);

    // The target is written directly here, so the stop flag is lowered too, to let the frames move
    // the items. The second item glides to 0 at full scale while the first leaves to -100.
    carousel.tag_StopMoveItem = false;
    carousel.targetNumber = 1;
    Run(3);
    EXPECT_NEAR(NodeGeometry::Position(two)[0], 0, 0.01);
    EXPECT_NEAR(NodeGeometry::Scale(two)[0], 1, 0.01);
    EXPECT_NEAR(NodeGeometry::Position(one)[0], -100, 0.01);
}

TEST_F(Widgets, ALiftedCanvasTakesItsCompanionsAlongAndComesBack) {
    engine::Panel panel{&runtime->Top(), "entertain"};
    engine::Panel effects{&panel, "effects"};
    SortingLayers::Set(panel, "Default", 3);
    CtrlCanvas canvas{panel};
    canvas.targetCanvas_list = {&effects};
    // A companion is placed at the panel's order plus this offset: 5 + 1 = 6 while lifted, 3 + 1 =
    // 4 after Recover.
    canvas.offOrder = 1;
    canvas.ChangeCanvas("Default", 5);
    EXPECT_EQ(SortingLayers::Order(effects), 6);
    EXPECT_GT(panel.Layer(), SortingLayers::EngineLayer("Default", 3));
    canvas.Recover();
    EXPECT_EQ(SortingLayers::Order(panel), 3);
    EXPECT_EQ(SortingLayers::Order(effects), 4);
    // The layer name outranks the order: 40 in Default still lies below -10 in System.
    EXPECT_LT(SortingLayers::EngineLayer("Default", 40), SortingLayers::EngineLayer("System", -10));
}

TEST_F(Widgets, AWorldEffectShowsAboveThePanelOnlyInsideItsBand) {
    engine::Panel industryPanel{&runtime->Top(), "industryPanel"};
    SortingLayers::Set(industryPanel, "Default", 4);
    engine::Panel top{&runtime->Top(), "top"}, bottom{&runtime->Top(), "bottom"};
    NodeGeometry::SetPosition(top, {0, 100, 0});
    NodeGeometry::SetPosition(bottom, {0, 700, 0});
    AutoAdtRender sparkle{&runtime->Top(), "sparkle"};
    sparkle.industryCanvas = [&]() -> engine::Node* { return &industryPanel; };
    sparkle.pos_top = &top;
    sparkle.pos_bom = &bottom;
    // The band ends at y 700. Inside it the effect takes the panel's order plus one, 4 + 1 = 5; at
    // 720 it drops to -1.
    NodeGeometry::SetPosition(sparkle, {0, 700, 0});  // on the edge: still inside
    Frames(2);
    EXPECT_EQ(SortingLayers::Order(sparkle), 5);
    NodeGeometry::SetPosition(sparkle, {0, 720, 0});
    Frame();
    EXPECT_EQ(SortingLayers::Order(sparkle), -1);

    AutoAdtRender idle{&runtime->Top(), "idle"};  // no panel handed in: it stays as it is
    Frames(2);
    EXPECT_FALSE(idle.isInit);
}

}  // namespace
