// The panel's colours, fonts and measures. Heights do not depend on the fonts that are installed.
#pragma once

#include "kit/core/Color.h"
#include "kit/graphics/Text.h"

// The font function below turns these sizes into 18, 15 and 13 pixels.
enum ofxUIFontSize { OFX_UI_FONT_LARGE, OFX_UI_FONT_MEDIUM, OFX_UI_FONT_SMALL };

namespace ofxUITheme {

constexpr ofColor panel{43, 47, 56};
// The fourth number is the alpha: at 127 of 255, about half of what lies beneath shows through.
constexpr ofColor well{0, 0, 0, 127};
constexpr ofColor border{255, 255, 255, 46};
constexpr ofColor hover{255, 255, 255, 30};
constexpr ofColor text{230, 233, 238};
constexpr ofColor dimText{150, 157, 170};
constexpr ofColor accent{92, 178, 255};
constexpr ofColor accentFill{38, 102, 166};

constexpr float panelSide = 211;
constexpr float padding = 10;
constexpr float gap = 4;
constexpr float textInset = 7;
constexpr float spacerHeight = 7;
constexpr float rowHeight = 20;
constexpr float controlHeight = 26;

constexpr ofFont font(ofxUIFontSize size) {
    constexpr const char* families = "DejaVu Sans, Sans";
    switch (size) {
    case OFX_UI_FONT_LARGE:
        return {families, 18, true};
    case OFX_UI_FONT_MEDIUM:
        return {families, 15, true};
    case OFX_UI_FONT_SMALL:
        // Small leaves the switch for the return below it, which also serves a value outside the
        // enum, so there is a font on every path.
        break;
    }
    return {families, 13};
}

} // namespace ofxUITheme
