// A bar that sets a number. It writes the new value to the bound variable, then fires.
#pragma once

#include "kit/graphics/Text.h"
#include "kit/ui/Widget.h"

#include <string>

class ofxUISlider final : public ofxUIWidgetWithLabel {
public:
    /// `boundValue` must outlive the slider.
    ofxUISlider(const std::string& text, float minimum, float maximum, float* boundValue);

    void draw() override;
    void press(ofPoint pointer) override;
    void drag(ofPoint pointer) override;
    void release() override { pressed = false; }

private:
    float low;
    float high;
    float* value;
    ofText valueText;
    bool pressed = false;
};
