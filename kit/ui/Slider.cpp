/*
 * Shows a bound variable as a partly filled bar and sets it from the pointer's position. The
 * variable itself is the only store of the value, so draw also shows changes made elsewhere. A
 * press counts as the first drag, which is why a click moves the grip at once and fires.
 */
#include "kit/ui/Slider.h"

#include "kit/graphics/Drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr float gripWidth = 4;

std::string withTwoDecimals(float number) {
    // The largest float has 39 digits before the point, so 64 characters leave room for the sign
    // and the decimals.
    std::array<char, 64> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                         std::chars_format::fixed, 2)
                               .ptr};
}

} // namespace

ofxUISlider::ofxUISlider(const std::string& text, float minimum, float maximum, float* boundValue)
    : ofxUIWidgetWithLabel(text, ofxUITheme::controlHeight, OFX_UI_FONT_SMALL), low(minimum),
      high(maximum), value(boundValue), valueText(ofxUITheme::font(OFX_UI_FONT_SMALL)) {}

void ofxUISlider::draw() {
    // The grip's width is taken off the travel so that it ends flush with the bar's right edge at
    // the maximum. On a bar 204 wide, 2.5 in a range of 0 to 10 puts the grip at 50.
    const float filled = std::round((*value - low) / (high - low) * (rect.width - gripWidth));
    paintFill(colorBack);
    ofSetColor(ofxUITheme::accentFill);
    ofRect({rect.x, rect.y, filled, rect.height});
    ofSetColor(pressed ? ofxUITheme::text : ofxUITheme::accent);
    ofRect({rect.x + filled, rect.y, gripWidth, rect.height});
    paintBorder(hovered || pressed ? ofxUITheme::accent : ofxUITheme::border);

    const float inset = gripWidth + ofxUITheme::textInset;
    drawLabel(rect.x + inset);
    valueText.setText(withTwoDecimals(*value));
    valueText.draw(rect.right() - inset - valueText.getWidth(), baseline(OFX_UI_FONT_SMALL));
}

void ofxUISlider::press(ofPoint pointer) {
    pressed = true;
    drag(pointer);
}

void ofxUISlider::drag(ofPoint pointer) {
    // Reverses the mapping in draw, with half the grip taken off so that its middle follows the
    // pointer. On the same bar, a pointer 52 from the left gives a share of 0.25. Pointers beyond
    // the ends are clamped to the limits.
    const float share = (pointer.x - rect.x - gripWidth / 2) / (rect.width - gripWidth);
    *value = std::lerp(low, high, std::clamp(share, 0.0F, 1.0F));
    fire(*this);
}
