// The mouse: the left button drags the band and the seam by their handles, the right one the view.
#include "src/app/ofApp.h"

#include <cstdlib>

namespace {

/// How far from a handle's centre the pointer still catches it.
constexpr int columnReach = 4;
constexpr int rowReach = 3;

} // namespace

void ofApp::mouseMoved(int x, int y) {
    if (bandDragging) {
        return;
    }
    const auto nearColumn = [&](int column) {
        return std::abs(x - viewOffset.x - column) <= columnReach;
    };
    const auto nearRow = [&](int row) { return std::abs(y - viewOffset.y - row) <= rowReach; };
    const bool inBandColumn = nearColumn(bandHandleColumn());
    const bool inSeamColumn = !inBandColumn && nearColumn(seamHandleColumn());

    // The band's three lines are too far apart to be near at once; the seam's two are not.
    hoverBandCentre = inBandColumn && nearRow(cutBand.centre);
    hoverBandTop = inBandColumn && nearRow(cutBand.top());
    hoverBandBottom = inBandColumn && nearRow(cutBand.bottom());
    hoverSeamTop = inSeamColumn && nearRow(upperSeamLine());
    hoverSeamBottom = inSeamColumn && !hoverSeamTop && nearRow(lowerSeamLine());
}

void ofApp::mousePressed(int x, int y, int button) {
    // One drag at a time: they all keep their reference in pressPoint.
    if (bandDragging || seamDragging || viewDragging) {
        return;
    }
    if (button == OF_MOUSE_BUTTON_LEFT && imageLoaded) {
        grabHandle(y);
    } else if (button == OF_MOUSE_BUTTON_RIGHT && !gui->isHit(x, y)) {
        pressPoint = {x, y};
        viewDragging = true;
    }
}

void ofApp::grabHandle(int y) {
    if (hoverBandCentre) {
        pressPoint.y = y - cutBand.centre;
    } else if (hoverBandTop) {
        pressPoint.y = y - cutBand.top();
    } else if (hoverBandBottom) {
        pressPoint.y = y - cutBand.bottom();
    } else if (hoverSeamTop) {
        pressPoint.y = y - upperSeamLine();
    } else if (hoverSeamBottom) {
        pressPoint.y = y - lowerSeamLine();
    }
    bandDragging = hoverBandCentre || hoverBandTop || hoverBandBottom;
    seamDragging = hoverSeamTop || hoverSeamBottom;
}

void ofApp::mouseDragged(int x, int y, int /*button*/) {
    if (imageLoaded && (bandDragging || seamDragging)) {
        const int row = y - pressPoint.y;
        if (hoverBandCentre) {
            cutBand.centre = row;
        } else if (hoverBandTop) {
            cutBand.halfHeight = cutBand.centre - row;
        } else if (hoverBandBottom) {
            cutBand.halfHeight = row - cutBand.centre;
        } else if (hoverSeamTop) {
            seamBand.halfHeight = cutBand.centre - row;
        } else if (hoverSeamBottom) {
            seamBand.halfHeight = row - cutBand.centre;
        }
        checkCropDrag();
        needsRender = true;
    }
    if (viewDragging) {
        viewOffset = {viewOffset.x + x - pressPoint.x, viewOffset.y + y - pressPoint.y};
        pressPoint = {x, y};
    }
}

void ofApp::mouseReleased(int /*x*/, int /*y*/, int /*button*/) {
    bandDragging = false;
    seamDragging = false;
    viewDragging = false;
}

void ofApp::checkCropDrag() {
    clampCut(imageSize.height, cutBand, seamBand);
}
