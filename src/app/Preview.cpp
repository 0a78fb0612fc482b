// What the window shows: the checker, source and result side by side, the caption and the overlay.
#include "src/app/ofApp.h"

#include "kit/graphics/Drawing.h"
#include "kit/window/Runner.h"

namespace {

constexpr ofColor white{255, 255, 255};
constexpr ofColor backgroundColor{230, 230, 230};
constexpr ofColor captionBoxColor{0, 0, 0, 100};
constexpr ofColor overlayColor{0, 0, 0, 150};
constexpr ofColor highlightColor{250, 20, 0, 200};

/// Between source and result, and between result and caption.
constexpr int gap = 5;
constexpr float captionHeight = 45;
constexpr ofPoint captionTextStart{3, 17};
constexpr float handleRadius = 4;

/// Where the first tile starts, at or just before 0, for the grid to move with the view.
int firstTile(int offset, int tileSize) {
    // C++ gives the remainder the sign of the offset. With tiles of 10, an offset of 25 leaves 5,
    // which is moved back to -5, and -25 gives -5 directly.
    const int remainder = offset % tileSize;
    return remainder > 0 ? remainder - tileSize : remainder;
}

} // namespace

void ofApp::draw() {
    ofBackground(backgroundColor);
    ofSetColor(white);
    drawChecker();

    if (imageLoaded) {
        ofPushMatrix();
        // From here on coordinates are source pixels, so the overlay can use the cut's rows as
        // they are; mouseMoved() subtracts the same offset.
        ofTranslate(static_cast<float>(viewOffset.x), static_cast<float>(viewOffset.y));
        image.draw(0, 0);
        outputFbo->draw(static_cast<float>(imageSize.width + gap), 0);
        drawCaption();
        drawOverlay();
        ofPopMatrix();
    } else if (effect == EFFECT_DIVIDER && currentDivider != nullptr && mouseX > 0 && mouseY > 0) {
        // The preview's box is as large as the pointer's coordinates, so at 0 or less it would
        // have no area.
        ofPushMatrix();
        ofTranslate(static_cast<float>(ofGetWidth() * 0.5),
                    static_cast<float>(ofGetHeight() * 0.5));
        drawDividerPreview();
        ofPopMatrix();
    }

    // Done after the matrix is popped, so the view's offset does not apply, and cleared
    // afterwards, so one press saves once.
    if (saveRequested) {
        saveTruncated();
        saveRequested = false;
    }
}

void ofApp::adaptUIColors(bool highlighted) {
    ofSetLineWidth(highlighted ? 2 : 1);
    ofSetColor(highlighted ? highlightColor : overlayColor);
}

void ofApp::drawChecker() {
    // The width is the step in both directions, so the tile must be square, and above zero: a
    // width of 0 would divide by zero in firstTile().
    const int tile = checkerFbo.getWidth();
    for (int y = firstTile(viewOffset.y, tile); y <= ofGetHeight(); y += tile) {
        for (int x = firstTile(viewOffset.x, tile); x <= ofGetWidth(); x += tile) {
            checkerFbo.draw(static_cast<float>(x), static_cast<float>(y));
        }
    }
}

void ofApp::drawCaption() const {
    ofPushMatrix();
    // The caption hangs below the result and so moves as a drag changes the output height.
    ofTranslate(static_cast<float>(imageSize.width + gap),
                static_cast<float>(outputHeight() + gap));
    ofSetColor(captionBoxColor);
    ofFill();
    ofRect({0, 0, static_cast<float>(imageSize.width), captionHeight});
    ofSetColor(white);
    ofDrawBitmapString(sizeText, captionTextStart.x, captionTextStart.y);
    ofPopMatrix();
}

void ofApp::drawOverlay() {
    const auto width = static_cast<float>(imageSize.width);
    const auto centre = static_cast<float>(cutBand.centre);
    const auto top = static_cast<float>(cutBand.top());
    const auto bottom = static_cast<float>(cutBand.bottom());
    const auto upperSeam = static_cast<float>(upperSeamLine());
    const auto lowerSeam = static_cast<float>(lowerSeamLine());
    const auto bandColumn = static_cast<float>(bandHandleColumn());
    const auto seamColumn = static_cast<float>(seamHandleColumn());
    ofNoFill();

    adaptUIColors(hoverBandCentre);
    ofLine(0, centre, width, centre);
    handleFbo.draw(bandColumn - handleRadius, centre - handleRadius);

    // Both edges light up together because dragging either one changes the half height they share.
    adaptUIColors(hoverBandTop || hoverBandBottom);
    ofRect({0, top, width, bottom - top});
    handleFbo.draw(bandColumn - handleRadius, top - handleRadius);
    handleFbo.draw(bandColumn - handleRadius, bottom - handleRadius);

    adaptUIColors(hoverSeamTop || hoverSeamBottom);
    ofLine(0, upperSeam, width, upperSeam);
    ofLine(0, lowerSeam, width, lowerSeam);
    seamHandleFbo.draw(seamColumn - handleRadius, upperSeam - handleRadius);
    ofPushMatrix();
    // A half turn lets the upper handle's picture serve below. With a radius of 4, the local
    // corner (0, -4) lands at seamColumn + 4, lowerSeam + 4, and the picture extends up and left
    // from there.
    ofTranslate(seamColumn + handleRadius, lowerSeam);
    ofRotateZ(180);
    seamHandleFbo.draw(0, -handleRadius);
    ofPopMatrix();
}
