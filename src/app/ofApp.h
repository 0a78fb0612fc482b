// The application: the whole state of the tool and the handlers that change it. Each group of
// operations is defined in the file named above it.
#pragma once

#include "kit/core/Event.h"
#include "kit/core/Pixels.h"
#include "kit/core/Result.h"
#include "kit/graphics/Fbo.h"
#include "kit/graphics/Image.h"
#include "kit/graphics/Shader.h"
#include "kit/ui/SuperCanvas.h"
#include "kit/window/BaseApp.h"
#include "src/app/CutGeometry.h"
#include "src/app/FileData.h"
#include "src/app/UVrect.h"
#include "src/divider/SvgToPath.h"

#include <memory>
#include <string>
#include <vector>

enum Effect { EFFECT_NONE = 0, EFFECT_BOOK = 1, EFFECT_THREEDOTS = 2, EFFECT_DIVIDER = 3 };

enum DividerFit { FIT_STRETCH = 0, FIT_SCALE = 1 };

enum AcceptResult { ACCEPT_QUEUED = 0, ACCEPT_UNSUPPORTED = 1, ACCEPT_DUPLICATE = 2 };

class ofApp : public ofBaseApp {
public:
    // Startup.cpp
    void setup() override;
    void loadSvgs();
    void clearSvgs();

    // Panel.cpp
    void guiEvent(ofxUIEventArgs& event);
    /// Shows `text` as the current file, "no file" when it is empty, and NEXT if a file is waiting.
    void fileInfo(const std::string& text);

    // Queue.cpp
    AcceptResult acceptFile(const std::string& path);
    /// Offers acceptFile every entry of the folder that holds `path`.
    void parseFolder(const std::string& path);
    /// Puts the queue's head on screen. Heads that cannot be used leave the queue, with one alert.
    void loadNextFile();

    // Render.cpp
    void update() override;
    /// These two belong between glBegin(GL_QUADS) and glEnd, with the source's texture bound.
    static void drawUVrect(const UVrect& rect);
    void effectBook(const UVrect& rect) const;
    void effectThreedots(const UVrect& rect);

    // Preview.cpp
    void draw() override;
    static void adaptUIColors(bool highlighted);

    // Editing.cpp
    void mouseMoved(int x, int y) override;
    void mouseDragged(int x, int y, int button) override;
    void mousePressed(int x, int y, int button) override;
    void mouseReleased(int x, int y, int button) override;
    void checkCropDrag();

    // Saving.cpp
    void saveTruncated();

    // The tool has no keyboard control, takes no dropped files and keeps its view on a resize.
    void keyPressed(int /*key*/) override {}
    void keyReleased(int /*key*/) override {}
    void windowResized(int /*width*/, int /*height*/) override {}
    void dragEvent(const ofDragInfo& /*info*/) override {}
    void gotMessage(const ofMessage& /*message*/) override {}

    int outputHeight() const { return imageSize.height - cutBand.height() + seamBand.height(); }

    /// The first entry is the image on screen.
    std::vector<FileData> fileQueue;
    bool imageLoaded = false;
    ofImage image;
    /// Both have the source's size. The result fills the output buffer's first outputHeight() rows.
    std::unique_ptr<ofFbo> outputFbo;
    std::unique_ptr<ofFbo> maskFbo;
    ofFbo handleFbo;
    ofFbo seamHandleFbo;
    ofFbo checkerFbo;
    ofFbo dotsFbo;

    ImageSize imageSize;
    CutBand cutBand;
    SeamBand seamBand;
    bool bandDragging = false;
    bool seamDragging = false;
    bool viewDragging = false;
    /// The output buffer is stale.
    bool needsRender = false;
    /// At most one of the five is set.
    bool hoverBandCentre = false;
    bool hoverBandTop = false;
    bool hoverBandBottom = false;
    bool hoverSeamTop = false;
    bool hoverSeamBottom = false;
    /// In a pan, the last pointer position; in another drag, y is the pointer's offset from the
    /// line.
    PixelPoint pressPoint;
    /// Where the source's top left corner lies in the window.
    PixelPoint viewOffset;

    UVrect topRect;
    UVrect seamRect;
    UVrect bottomRect;
    Effect effect = EFFECT_BOOK;
    DividerFit dividerFit = FIT_STRETCH;
    int bookSteps = 0;
    float bookWeightSum = 0;
    std::vector<float> bookWeights;
    std::vector<std::unique_ptr<SvgToPath>> dividers;
    SvgToPath* currentDivider = nullptr;
    /// The darkness of the book fold, from 0 to 1.
    float alpha = 1;
    ofShader mixShader;
    std::string sizeText;

    std::unique_ptr<ofxUISuperCanvas> gui;
    ofxUIButton* openButton = nullptr;
    ofxUIButton* openBatchButton = nullptr;
    ofxUIRadio* effectRadio = nullptr;
    ofxUISlider* alphaSlider = nullptr;
    ofxUIRadio* sizeRadio = nullptr;
    ofxUILabel* fileLabel = nullptr;
    ofxUITextInput* suffixInput = nullptr;
    bool saveRequested = false;
    ofxUIButton* saveButton = nullptr;
    ofxUIButton* nextButton = nullptr;

private:
    // Startup.cpp
    void buildFixedBuffers();
    void computeBookWeights();

    // Panel.cpp
    void buildPanel();
    void openImage();
    void openBatch();
    void chooseEffect();
    void chooseFit();

    // Queue.cpp
    void showQueue();
    void dropHead();
    ofResult loadHead();
    void unloadImage();
    void centreView();
    std::string queueLabel() const;
    bool complainIfQueueIsEmpty() const;

    // Render.cpp
    void renderStrips();

    // DividerSeam.cpp
    void renderDivider();
    void renderMask();
    void drawDividerPreview();
    FittedList fitDivider(float w, float h, PathSelection edge) const;

    // Preview.cpp
    void drawChecker();
    void drawCaption() const;
    void drawOverlay();

    // Editing.cpp
    void grabHandle(int y);
    int bandHandleColumn() const { return imageSize.width / 2; }
    int seamHandleColumn() const { return 3 * imageSize.width / 4; }
    int upperSeamLine() const { return cutBand.centre - seamBand.halfHeight; }
    int lowerSeamLine() const { return cutBand.centre + seamBand.halfHeight; }

    // Saving.cpp
    ofResult readResult(ofPixels& result);

    /// How the last render went. After a failure the output buffer is blank and must not be saved.
    ofResult lastRender = ofResult::success();
    /// If the count has grown by the time of a save, the output buffer cannot be trusted.
    unsigned glErrorsBeforeRender = 0;
    ofSubscription guiSubscription;
};
