/*
 * Gives widgets their place, their painting helpers and their way to report an event. The height
 * is fixed at construction, while place sets the corner and the width, so a widget has to be
 * placed before it is drawn.
 */
#include "kit/ui/Widget.h"

#include "kit/graphics/Drawing.h"

#include <utility>

namespace {

/// The height of capital letters as a share of the font's size.
constexpr float capitalShare = 0.72F;

} // namespace

ofxUIWidget::ofxUIWidget(std::string widgetName, float height)
    : rect{0, 0, 0, height}, name(std::move(widgetName)) {}

void ofxUIWidget::place(ofPoint corner, float width) {
    rect = {corner.x, corner.y, width, rect.height};
}

// The source may be another widget than this one. Before attachTo has been called, nothing is
// sent.
void ofxUIWidget::fire(ofxUIWidget& source) {
    if (event != nullptr) {
        ofNotifyEvent(*event, {&source});
    }
}

float ofxUIWidget::baseline(ofxUIFontSize size) const {
    const float capitals = capitalShare * static_cast<float>(ofxUITheme::font(size).pixelSize);
    // At y 100, a height of 26 and a font of 15 pixels give capitals of 10.8 and a baseline of
    // 118.4, with 7.6 pixels free above and below.
    return rect.y + (rect.height + capitals) / 2;
}

void ofxUIWidget::paintFill(ofColor color) const {
    ofFill();
    ofSetColor(color);
    ofRect(rect);
}

void ofxUIWidget::paintBorder(ofColor color) const {
    ofNoFill();
    ofSetColor(color);
    ofRect({rect.x, rect.y, rect.width - 1, rect.height - 1});
}

ofxUIWidgetWithLabel::ofxUIWidgetWithLabel(const std::string& widgetName, float height,
                                           ofxUIFontSize size)
    : ofxUIWidget(widgetName, height), label(ofxUITheme::font(size), widgetName), fontSize(size) {}

void ofxUIWidgetWithLabel::drawLabel(float x) {
    if (labelVisible) {
        ofSetColor(colorFill);
        label.draw(x, baseline(fontSize));
    }
}
