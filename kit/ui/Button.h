// A push button. It fires twice for a click: on the press with the value true, then with false.
#pragma once

#include "kit/ui/Widget.h"

#include <string>

class ofxUIButton final : public ofxUIWidgetWithLabel {
public:
    ofxUIButton(const std::string& text, bool initialValue);

    bool getValue() const { return value; }

    float neededWidth() const override;
    void draw() override;
    void press(ofPoint pointer) override;
    void release() override;

private:
    bool value;
};
