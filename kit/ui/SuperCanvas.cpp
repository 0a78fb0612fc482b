/*
 * Adds the title in the constructor, so later widgets go below it.
 */
#include "kit/ui/SuperCanvas.h"

ofxUISuperCanvas::ofxUISuperCanvas(const std::string& title, ofxUIFontSize size) {
    addLabel(title, size);
}
