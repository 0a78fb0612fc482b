// The one-time start-up: dividers, shader, the small fixed buffers, the fold's weights, the panel.
#include "src/app/ofApp.h"

#include "kit/core/Files.h"
#include "kit/core/Strings.h"
#include "kit/graphics/Drawing.h"
#include "kit/window/Runner.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int foldSteps = 10;
/// Each half of the fold turns through this many fifths of a half turn, a little under 90 degrees.
constexpr float foldTurn = 2.3F;

constexpr ofColor transparent{0, 0, 0, 0};

template <typename Draw>
void paint(ofFbo& buffer, ImageSize size, GLenum format, ofColor ground, Draw draw) {
    buffer.allocate(size.width, size.height, format, 0);
    buffer.begin();
    ofClear(ground);
    // Blended onto transparency, the soft rim of a disc would turn thin and dark.
    const ofScopedOverwrite unblended;
    ofFill();
    draw();
    buffer.end();
}

void drawHandleDisc() {
    ofSetColor({255, 255, 255});
    ofCircle(4, 4, 4);
}

} // namespace

void ofApp::setup() {
    ofSetWindowTitle("Quillmere");
    loadSvgs();
    mixShader.load("shader/mix.vert", "shader/mix.frag");
    centreView();
    buildFixedBuffers();
    computeBookWeights();
    buildPanel();
    guiSubscription =
        ofAddListener(gui->newGUIEvent, this, &ofApp::guiEvent, OF_EVENT_ORDER_AFTER_APP);
    fileInfo("");
}

void ofApp::loadSvgs() {
    clearSvgs();
    ofDirectory folder;
    folder.open("divider");
    folder.listDir();
    for (int i = 0; i < folder.numFiles(); ++i) {
        const std::string& path = folder[i].getAbsolutePath();
        if (ofEndsWithIgnoringCase(path, "svg")) {
            dividers.emplace_back(std::make_unique<SvgToPath>())->load(path);
        }
    }
}

void ofApp::clearSvgs() {
    currentDivider = nullptr;
    dividers.clear();
}

void ofApp::buildFixedBuffers() {
    paint(handleFbo, {8, 8}, GL_RGBA, transparent, drawHandleDisc);
    paint(seamHandleFbo, {8, 4}, GL_RGBA, transparent, drawHandleDisc);

    paint(checkerFbo, {10, 10}, GL_RGB, {157, 157, 157, 0}, [] {
        ofSetColor({107, 107, 107});
        ofRect({0, 0, 5, 5});
        ofRect({5, 5, 5, 5});
    });
    checkerFbo.getTextureReference().setTextureWrap(GL_REPEAT, GL_REPEAT);

    paint(dotsFbo, {30, 6}, GL_RGBA, transparent, [] {
        ofSetColor({0, 0, 0});
        for (const float x : {4.0F, 15.0F, 26.0F}) {
            ofCircle(x, 3, 2.5F);
        }
    });
    // On an image of odd width the dots land on half pixels.
    dotsFbo.getTextureReference().setTextureFilter(GL_LINEAR);
}

void ofApp::computeBookWeights() {
    bookSteps = foldSteps;
    const auto step = static_cast<float>(std::numbers::pi * foldTurn / (5 * bookSteps));
    float angle = 0;
    for (int i = 0; i < bookSteps; ++i) {
        const float cosine = std::cos(angle);
        bookWeights.push_back(cosine * cosine);
        bookWeightSum += bookWeights.back();
        angle += step;
    }
}
