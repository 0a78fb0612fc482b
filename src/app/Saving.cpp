// Saving the result beside its source.
#include "src/app/ofApp.h"

#include "kit/core/Files.h"
#include "kit/core/Log.h"
#include "kit/graphics/Gl.h"
#include "kit/window/Dialogs.h"
#include "src/writer/Destination.h"
#include "src/writer/ImageWriter.h"

#include <iostream>

namespace {

constexpr unsigned char black = 0;
constexpr unsigned char white = ofColor::limit;

/// Makes the rows opaque, as they look on a plain ground of that grey.
void layOn(unsigned char ground, ofPixels& pixels, int top, int rows) {
    constexpr int full = ofColor::limit;
    for (int y = top; y < top + rows; ++y) {
        for (int x = 0; x < pixels.getWidth(); ++x) {
            const ofColor color = pixels.getColor(x, y);
            const auto over = [&color, ground](int channel) {
                return static_cast<unsigned char>(
                    (channel * color.a + ground * (full - color.a) + full / 2) / full);
            };
            pixels.setColor(x, y, {over(color.r), over(color.g), over(color.b)});
        }
    }
}

} // namespace

void ofApp::saveTruncated() {
    if (complainIfQueueIsEmpty()) {
        return;
    }
    ofSetLogLevel(OF_LOG_VERBOSE);

    const FileData& source = fileQueue.front();
    const std::string path = source.outputPath(suffixInput->getTextString());
    if (leadsToSameFile(ofToDataPath(path), ofToDataPath(source.fullPath))) {
        std::cerr << "Not saved: the result would replace its source image \"" << source.fullPath
                  << '"' << std::endl;
        return;
    }

    ofPixels result;
    ofResult saved = readResult(result);
    if (saved) {
        // A JPEG drops alpha, which would leave black dots on a black bar and a divider jagged.
        const bool dots = effect == EFFECT_THREEDOTS;
        if ((dots || effect == EFFECT_DIVIDER) && formatForSaving(path) == FIF_JPEG) {
            layOn(dots ? white : black, result, cutBand.top(), seamBand.height());
        }
        saved = saveImage(result, path, OF_IMAGE_QUALITY_BEST);
    } else {
        ofLogError("ofApp") << "saveTruncated(): couldn't save \"" << path << "\", "
                            << saved.reason();
    }
    if (!saved) {
        ofSystemAlertDialog("The result was not saved.\n\n" + path + ": " + saved.reason() + ".");
    }
}

ofResult ofApp::readResult(ofPixels& result) {
    if (!lastRender) {
        return lastRender;
    }
    if (!outputFbo->getTextureReference().readToPixels(result) ||
        ofCountStrayGlErrors() != glErrorsBeforeRender) {
        // Whatever the driver failed at, the next try starts from a fresh render.
        needsRender = true;
        return ofResult::failure("it could not be read back from the graphics driver");
    }
    result.crop(0, 0, imageSize.width, outputHeight());
    return ofResult::success();
}
