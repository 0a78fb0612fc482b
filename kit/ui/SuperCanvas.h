// A panel with a title.
#pragma once

#include "kit/ui/Canvas.h"

#include <string>

class ofxUISuperCanvas final : public ofxUICanvas {
public:
    ofxUISuperCanvas(const std::string& title, ofxUIFontSize size);
};
