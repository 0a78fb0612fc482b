/*
 * Shows one line of text, whose width is measured at construction and again on a new text only
 * while auto-size is on.
 */
#include "kit/ui/Label.h"

ofxUILabel::ofxUILabel(const std::string& text, ofxUIFontSize size)
    : ofxUIWidgetWithLabel(text, ofxUITheme::rowHeight, size), width(label.getWidth()) {
    if (size == OFX_UI_FONT_SMALL) {
        colorFill = ofxUITheme::dimText;
    }
}

void ofxUILabel::setLabel(const std::string& text) {
    label.setText(text);
    if (autoSize) {
        width = label.getWidth();
    }
}

void ofxUILabel::draw() {
    drawLabel(rect.x);
}
