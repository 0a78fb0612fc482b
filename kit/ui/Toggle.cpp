/*
 * Draws an option as a round mark with a label to its right. The mark is made of filled discs
 * painted over each other, so their order in draw matters.
 */
#include "kit/ui/Toggle.h"

#include "kit/graphics/Drawing.h"

namespace {

constexpr float markCentre = 10;
constexpr float ringRadius = 7;
constexpr float ringWidth = 1.5F;
constexpr float dotRadius = 3.5F;
constexpr float labelIndent = 25;

} // namespace

ofxUIToggle::ofxUIToggle(const std::string& text, ofxUIFontSize size)
    : ofxUIWidgetWithLabel(text, ofxUITheme::rowHeight, size) {}

float ofxUIToggle::neededWidth() const {
    return labelIndent + label.getWidth() + ofxUITheme::textInset;
}

void ofxUIToggle::draw() {
    // A press wins over hovering when both hold.
    if (pressed || hovered) {
        paintFill(pressed ? ofxUITheme::accentFill : ofxUITheme::hover);
    }
    const auto disc = [this](float radius, ofColor color) {
        ofSetColor(color);
        ofCircle(rect.x + markCentre, rect.y + rect.height / 2, radius);
    };
    ofFill();
    disc(ringRadius, value ? ofxUITheme::accent : ofxUITheme::dimText);
    // Covers the middle of the first disc: 7 - 1.5 = 5.5 pixels of radius, which leaves a ring 1.5
    // wide.
    disc(ringRadius - ringWidth, ofxUITheme::panel);
    if (value) {
        disc(dotRadius, ofxUITheme::accent);
    }
    drawLabel(rect.x + labelIndent);
}
