// One option of a radio.
#pragma once

#include "kit/ui/Widget.h"

#include <string>

class ofxUIToggle final : public ofxUIWidgetWithLabel {
public:
    ofxUIToggle(const std::string& text, ofxUIFontSize size);

    bool getValue() const { return value; }
    // The only way to change the value. It fires no event, and press and release alter just the
    // highlight.
    void setValue(bool active) { value = active; }

    float neededWidth() const override;
    void draw() override;
    void press(ofPoint /*pointer*/) override { pressed = true; }
    void release() override { pressed = false; }

private:
    bool value = false;
    bool pressed = false;
};
