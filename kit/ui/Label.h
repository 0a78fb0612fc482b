// A line of text.
#pragma once

#include "kit/ui/Widget.h"

#include <string>

class ofxUILabel final : public ofxUIWidgetWithLabel {
public:
    ofxUILabel(const std::string& text, ofxUIFontSize size);

    void setLabel(const std::string& text);
    const std::string& getLabel() const { return label.getText(); }

    /// With auto-size on, a new text also gives the label its width.
    void setAutoSize(bool enabled) { autoSize = enabled; }

    float neededWidth() const override { return width; }
    void draw() override;

private:
    float width;
    bool autoSize = false;
};
