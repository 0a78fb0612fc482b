/*
 * Simulated mouse and key events drive the widgets of one canvas, and the tests compare widget
 * values, drawn pixels and fired events. The fixture listens to the canvas and appends a name to a
 * list for each event, so a test can check order and count at its end.
 */
#include "kit/ui/SuperCanvas.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

class Widgets : public WindowTest {
protected:
    static void type(std::initializer_list<int> keys) {
        for (const int key : keys) {
            ofNotifyEvent(ofEvents().keyPressed, {key});
        }
    }

public:
    void record(ofxUIEventArgs& event) {
        const auto* button = dynamic_cast<const ofxUIButton*>(event.widget);
        fired.push_back(event.widget->getName() +
                        (button != nullptr && button->getValue() ? "!" : ""));
    }

protected:
    ofxUISuperCanvas panel{"TITLE", OFX_UI_FONT_MEDIUM};
    std::vector<std::string> fired;
    // Declared after the panel and the list, so it is initialised once both exist and destroyed
    // before either.
    ofSubscription listening = ofAddListener(panel.newGUIEvent, this, &Widgets::record, 0);
};

TEST_F(Widgets, AButtonFiresOnPressAndReleaseAndLooksDifferentInEachState) {
    const ofPoint centre = centreOf(panel.addButton("GO", false)->getRect());
    const ofPixels idle = frame();
    moveTo(centre);
    const ofPixels hovered = frame();
    // The right button must add nothing to the list, which in the end holds only the left press,
    // marked "!" for a true value, and its release.
    press(centre, OF_MOUSE_BUTTON_RIGHT);
    release(centre, OF_MOUSE_BUTTON_RIGHT);
    press(centre);
    const ofPixels pressed = frame();
    release({600, 600});

    EXPECT_THAT(fired, ElementsAre("GO!", "GO"));
    EXPECT_FALSE(sameImage(hovered, idle));
    EXPECT_FALSE(sameImage(pressed, hovered));
    EXPECT_TRUE(sameImage(frame(), idle));
}

TEST_F(Widgets, ARadioOptionIsHitOnItsMarkAndOnItsTextAndFiresAfterItsRadio) {
    ofxUIRadio* radio = panel.addRadio("size", {"small", "large"}, OFX_UI_FONT_SMALL);
    EXPECT_EQ(radio->getActiveName(), "");
    // Setting the option from code fires nothing: the four names expected below come from the two
    // clicks.
    radio->activateToggle("small");
    const ofRectangle first = radio->getToggles()[0]->getRect();
    const ofRectangle second = radio->getToggles()[1]->getRect();
    click({second.x + 45, second.y + 10});
    EXPECT_EQ(radio->getActiveName(), "large");
    click({first.x + 10, first.y + 10});
    EXPECT_EQ(radio->getActiveName(), "small");
    EXPECT_THAT(fired, ElementsAre("size", "large", "size", "small"));
}

TEST_F(Widgets, ASliderFollowsThePointerWithinItsRangeUntilReleased) {
    float value = 4;
    const ofPoint centre = centreOf(panel.addSlider("gain", 2, 4, &value)->getRect());
    press(centre);
    EXPECT_FLOAT_EQ(value, 3);
    dragTo({900, 600});
    EXPECT_EQ(value, 4);
    dragTo({-50, 0});
    release({-50, 0});
    // The button is up by now, so the value stays at 2 and does not return to 3, the middle of the
    // range.
    dragTo(centre);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(fired.size(), 3U);
}

TEST_F(Widgets, ATextFieldEditsWholeCharactersAndOnlyWhileItHasTheFocus) {
    const ofxUITextInput* field = panel.addTextInput("name", "ab");
    type({'x'});
    click(centreOf(field->getRect()));
    // The click left the caret at the end, where DEL and RIGHT have nothing to act on.
    type({U'é', U'語', U'😀', OF_KEY_DEL, OF_KEY_RIGHT});
    EXPECT_EQ(field->getTextString(), "abé語😀");
    // LEFT steps over the whole emoji, BACKSPACE removes 語, LEFT and DEL remove é, and the dash
    // lands after "ab".
    type({OF_KEY_LEFT, OF_KEY_BACKSPACE, OF_KEY_LEFT, OF_KEY_DEL, '-'});
    EXPECT_EQ(field->getTextString(), "ab-😀");
    type({OF_KEY_HOME, OF_KEY_BACKSPACE, OF_KEY_LEFT, '<', OF_KEY_RIGHT, '1', OF_KEY_END, '>'});
    EXPECT_EQ(field->getTextString(), "<a1b-😀>");

    // A click near the left edge puts the caret before the first character.
    click({field->getRect().x + 2, field->getRect().y + 5});
    type({'!'});
    click({600, 600});
    type({'x'});
    EXPECT_EQ(field->getTextString(), "!<a1b-😀>");
}

TEST_F(Widgets, ALongTextScrollsToItsCaretAndStaysInsideTheField) {
    const ofxUITextInput* field = panel.addTextInput("name", std::string(5000, 'W'));
    click(centreOf(field->getRect()));
    type({OF_KEY_END, 'i'});
    const ofPixels endingInI = frame();
    type({OF_KEY_BACKSPACE, 'l'});
    EXPECT_FALSE(sameImage(frame(), endingInI));

    const int row = static_cast<int>(centreOf(field->getRect()).y);
    // The text is far wider than the field, so anything drawn past its right side would differ
    // from the plain background at 1000, 600.
    for (int x = 211; x < 300; ++x) {
        ASSERT_EQ(endingInI.getColor(x, row), endingInI.getColor(1000, 600)) << x;
    }
}

} // namespace
