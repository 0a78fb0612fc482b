/*
 * Draws a push button and keeps value true from press to release. Both changes are made before
 * firing, so a listener can tell them apart through getValue.
 */
#include "kit/ui/Button.h"

ofxUIButton::ofxUIButton(const std::string& text, bool initialValue)
    : ofxUIWidgetWithLabel(text, ofxUITheme::controlHeight, OFX_UI_FONT_SMALL),
      value(initialValue) {}

float ofxUIButton::neededWidth() const {
    return label.getWidth() + 2 * ofxUITheme::textInset;
}

void ofxUIButton::draw() {
    paintFill(value ? ofxUITheme::accentFill : colorBack);
    if (hovered && !value) {
        paintFill(ofxUITheme::hover);
    }
    // A fully transparent background also drops the border, leaving a bare label when idle.
    if (colorBack.a > 0) {
        paintBorder(hovered || value ? ofxUITheme::accent : ofxUITheme::border);
    }
    drawLabel(rect.x + (rect.width - label.getWidth()) / 2);
}

void ofxUIButton::press(ofPoint /*pointer*/) {
    value = true;
    fire(*this);
}

void ofxUIButton::release() {
    value = false;
    fire(*this);
}
