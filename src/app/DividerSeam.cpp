// The seam along a divider's outline, and the divider's preview while no image is loaded.
#include "src/app/ofApp.h"

#include "kit/graphics/Drawing.h"
#include "kit/window/Dialogs.h"

namespace {

/// In the mask: where the upper and the lower part of the source show.
constexpr ofColor upperPartColor{255, 0, 0};
constexpr ofColor lowerPartColor{0, 255, 0};

constexpr int sourceUnit = 1;
constexpr int maskUnit = 2;

constexpr ofColor previewRegionColor{255, 255, 255, 160};
constexpr ofColor previewBoxColor{255, 5, 5};
/// How far the preview's regions reach from the ends of their edges, in box heights.
constexpr float previewReach = 1.5F;

/// Fills what lies between an edge and a line that `closingY` places from each of its two ends.
template <typename ClosingY>
void fillRegion(FittedList edge, ofColor color, ClosingY closingY) {
    if (edge.empty()) {
        return;
    }
    for (const SVGpoint& end : {edge.back(), edge.front()}) {
        edge.push_back(end.straightTo(svgtiny_PATH_LINE, {end.end().x, closingY(end.end().y)}));
    }
    ofFill();
    ofSetColor(color);
    ofBeginShape();
    SvgToPath::drawSVGPoints(&edge);
    ofEndShape(true);
    SvgToPath::clearPointsVector(edge);
}

void fillRows(int width, int top, int bottom, ofColor color) {
    ofFill();
    ofSetColor(color);
    ofRect(
        {0, static_cast<float>(top), static_cast<float>(width), static_cast<float>(bottom - top)});
}

} // namespace

void ofApp::renderDivider() {
    const bool failedBefore = !lastRender;
    if (!mixShader.isLoaded()) {
        lastRender = ofResult::failure("the shader for dividers could not be loaded");
    } else if (!maskFbo->reserveStorage()) {
        lastRender = ofResult::failure("the graphics driver has no room for the divider's mask");
    } else {
        lastRender = ofResult::success();
    }
    outputFbo->begin();
    ofClear({0, 0, 0, 0});
    if (lastRender) {
        renderMask();
        // Blending would multiply a translucent pixel by its own alpha; kept rows must stay exact.
        const ofScopedOverwrite unblended;
        const auto width = static_cast<float>(imageSize.width);
        mixShader.begin();
        mixShader.setUniformTexture("inputtex", image.getTextureReference(), sourceUnit);
        mixShader.setUniformTexture("masktex", maskFbo->getTextureReference(), maskUnit);
        mixShader.setUniform2f("inputsize", width, static_cast<float>(imageSize.height));
        mixShader.setUniform2f("masksize", width, static_cast<float>(outputHeight()));
        ofSetColor({255, 255, 255});
        image.draw(0, 0);
        mixShader.end();
    }
    outputFbo->end();

    // Said once, not again at every step of a drag.
    if (!lastRender && !failedBefore) {
        ofSystemAlertDialog("The divider could not be applied: " + lastRender.reason() +
                            ".\nChoose another kind of effect for this image.");
    }
}

void ofApp::renderMask() {
    const auto width = static_cast<float>(imageSize.width);
    const auto half = static_cast<float>(seamBand.halfHeight);
    maskFbo->begin();
    ofClear({0, 0, 0, 0});
    ofEnableSmoothing();

    ofPushMatrix();
    ofTranslate(width * 0.5F, static_cast<float>(cutBand.top()) + half);
    fillRegion(fitDivider(width, 2 * half, PATH_TOP), upperPartColor,
               [half](float) { return -half; });
    fillRegion(fitDivider(width, 2 * half, PATH_BOTTOM), lowerPartColor,
               [half](float) { return half; });
    ofPopMatrix();

    // The outline decides the seam strip alone. Its edges need not span the width, and left to
    // them, parts of the picture could be lost.
    fillRows(imageSize.width, 0, cutBand.top(), upperPartColor);
    fillRows(imageSize.width, cutBand.top() + seamBand.height(), outputHeight(), lowerPartColor);
    maskFbo->end();
}

/// Draws around the origin, in a box as wide and high as the pointer is far from the window's
/// corner.
void ofApp::drawDividerPreview() {
    const auto w = static_cast<float>(mouseX);
    const auto h = static_cast<float>(mouseY);
    fillRegion(fitDivider(w, h, PATH_TOP), previewRegionColor,
               [h](float y) { return y - previewReach * h; });
    fillRegion(fitDivider(w, h, PATH_BOTTOM), previewRegionColor,
               [h](float y) { return y + previewReach * h; });
    ofSetColor(previewBoxColor);
    ofNoFill();
    ofRect({-w * 0.5F, -h * 0.5F, w, h});
}

FittedList ofApp::fitDivider(float w, float h, PathSelection edge) const {
    FittedList fitted;
    if (dividerFit == FIT_STRETCH) {
        currentDivider->stretch(w, h, fitted, edge);
    } else {
        currentDivider->scale(w, h, fitted, edge);
    }
    return fitted;
}
