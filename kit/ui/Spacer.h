// A line across the panel.
#pragma once

#include "kit/ui/Widget.h"

class ofxUISpacer final : public ofxUIWidget {
public:
    ofxUISpacer();

    void draw() override;
};
