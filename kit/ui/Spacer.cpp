/*
 * Draws a horizontal line halfway down its own row, at an offset rounded down to a whole number.
 */
#include "kit/ui/Spacer.h"

#include "kit/graphics/Drawing.h"

#include <cmath>

ofxUISpacer::ofxUISpacer() : ofxUIWidget("", ofxUITheme::spacerHeight) {}

void ofxUISpacer::draw() {
    const float y = rect.y + std::floor(rect.height / 2);
    ofSetColor(ofxUITheme::border);
    ofLine(rect.x, y, rect.right(), y);
}
