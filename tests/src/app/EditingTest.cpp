/*
 * Dragging handles over the image edits the cut, and a right drag pans the view. The clamp is
 * first tested alone with plain numbers, then the application is driven by the pointer with an
 * image at a fixed offset, and the cut, the view and the stale flag are compared.
 */
#include "tests/src/app/AppTest.h"

#include <tuple>
#include <utility>

namespace {

TEST(CutGeometry, TheClampKeepsTheBandInsideTheImageAndTheSeamInsideTheBand) {
    const std::pair<Cut, Cut> cases[] = {
        {{5, 10, 0}, {10, 10, 0}},    {{91, 10, 0}, {90, 10, 0}}, {{90, 9, -1}, {90, 10, 0}},
        {{80, 90, 50}, {80, 20, 20}}, {{30, 50, 5}, {30, 30, 5}}, {{60, 70, 45}, {60, 40, 40}},
    };
    // At height 100 the centre stays within 10 to 90, the band half within 10 and the distance to
    // the nearer end, and the seam half within 0 and the band half. So 80, 90, 50 becomes 80, 20,
    // 20.
    for (const auto& [given, expected] : cases) {
        CutBand band{given.centre, given.bandHalf};
        SeamBand seam{given.seamHalf};
        clampCut(100, band, seam);
        EXPECT_EQ((Cut{band.centre, band.halfHeight, seam.halfHeight}), expected);
    }
}

class Editing : public AppTest {
protected:
    void showPanned(int width) {
        show(noiseImage(width, 1000));
        app->viewOffset = {300, -200};
    }

    // Turns image coordinates into window ones for the offset set above; it does not follow a
    // later pan.
    static ofPoint at(float x, float y) { return {x + 300, y - 200}; }

    std::tuple<int, int> view() const { return {app->viewOffset.x, app->viewOffset.y}; }
};

TEST_F(Editing, EachHandleIsCaughtWithinItsAreaAndFollowsThePointerUntilTheClamp) {
    showPanned(400);
    const Cut start{500, 100, 20};
    const struct {
        float x, y, down;
        Cut expected;
    } cases[] = {
        {196, 497, 30, {530, 100, 20}},
        {204, 503, -7, {493, 100, 20}},
        {200, 402, 30, {500, 70, 20}},
        {200, 602, 30, {500, 130, 20}},
        {296, 477, 5, {500, 100, 15}},
        {304, 520, 5, {500, 100, 25}},
        {200, 500, 0, start},
        {195, 500, 30, start},
        {200, 504, 30, start},
        {305, 520, 30, start},
        {200, 520, 30, start},
        {300, 500, 30, start},
        {200, 500, 900, {990, 10, 10}},
        {200, 400, 300, {500, 10, 10}},
        {300, 520, 300, {500, 100, 100}},
    };
    for (const auto& [x, y, down, expected] : cases) {
        setCut(start);
        // The sideways 40 must not matter. A handle moves by the distance dragged, not to the
        // pointer: from 402, two below the upper edge, 30 down gives exactly 70.
        drag(at(x, y), at(x + 40, y + down));
        EXPECT_EQ(cut(), expected) << "from " << x << ", " << y << " by " << down;
    }
}

TEST_F(Editing, WhereHandlesOverlapTheBandAndThenTheUpperSeamLineWin) {
    showPanned(30);
    // At width 30, x = 19 lies near both the middle and the seam handles. The middle wins even at
    // this row, where it has no handle, so nothing moves.
    drag(at(19, 520), at(19, 530));
    EXPECT_EQ(cut(), (Cut{500, 100, 20}));
    setCut({500, 100, 0});
    // Both seam lines lie at 500. The upper one is caught, so dragging down would make the half
    // negative and it stays 0, while dragging up 11 opens it.
    drag(at(22, 501), at(22, 510));
    EXPECT_EQ(cut(), (Cut{500, 100, 0}));
    drag(at(22, 501), at(22, 490));
    EXPECT_EQ(cut(), (Cut{500, 100, 11}));
}

TEST_F(Editing, ABandDragMarksTheOutputStaleAndAPanDoesNot) {
    showPanned(400);
    app->update();
    moveTo(at(200, 500));
    press(at(200, 500), OF_MOUSE_BUTTON_RIGHT);
    dragTo(at(230, 490));
    dragTo(at(210, 480));
    release(at(210, 480), OF_MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(view(), std::tuple(310, -220));
    EXPECT_FALSE(app->needsRender);
    // After the pan by 10, -20 this window point is image point 200, 500, the handle at the
    // centre.
    drag(at(210, 480), at(210, 481));
    EXPECT_TRUE(app->needsRender);
}

TEST_F(Editing, WithoutAnImageOnlyARightDragOffThePanelDoesAnything) {
    drag({640, 0}, {640, 50});
    drag({700, 300}, {710, 350}, OF_MOUSE_BUTTON_MIDDLE);
    drag({100, 100}, {400, 400}, OF_MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(cut(), (Cut{0, 100, 20}));
    EXPECT_EQ(view(), std::tuple(640, 0));
    drag({700, 300}, {710, 350}, OF_MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(view(), std::tuple(650, 50));
}

TEST_F(Editing, ASecondPressDuringADragIsIgnoredAndAnyReleaseEndsIt) {
    showPanned(400);
    const auto dragWithSecondPress = [](ofPoint from, ofMouseButton first, ofMouseButton second) {
        moveTo(from);
        press(from, first);
        press(from, second);
        dragTo({from.x, from.y + 10});
        // Released back at the start with a button that was never pressed: the drag ends, and the
        // 10 rows already moved remain.
        release(from, OF_MOUSE_BUTTON_MIDDLE);
        dragTo({from.x, from.y + 99});
    };
    dragWithSecondPress(at(200, 500), OF_MOUSE_BUTTON_LEFT, OF_MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(cut(), (Cut{510, 100, 20}));
    EXPECT_EQ(view(), std::tuple(300, -200));
    dragWithSecondPress(at(200, 510), OF_MOUSE_BUTTON_RIGHT, OF_MOUSE_BUTTON_LEFT);
    EXPECT_EQ(cut(), (Cut{510, 100, 20}));
    EXPECT_EQ(view(), std::tuple(300, -190));
}

} // namespace
