// The control panel: its entries and what each of them does.
#include "src/app/ofApp.h"

#include "kit/window/Dialogs.h"

#include <array>
#include <iostream>
#include <utility>

namespace {

// The names serve as radio entries and as keys in chooseEffect(), which searches this table before
// the dividers, so a divider that shared one of these names could not be chosen.
constexpr std::array<std::pair<const char*, Effect>, 3> fixedEffects{{
    {"none", EFFECT_NONE},
    {"book", EFFECT_BOOK},
    {"three dots", EFFECT_THREEDOTS},
}};

constexpr ofColor noFileColor{255, 5, 5};
constexpr ofColor fileColor{5, 255, 255};
constexpr ofColor nextShownColor{0, 0, 0, 127};
constexpr ofColor nextHiddenColor{0, 0, 0, 0};

} // namespace

void ofApp::buildPanel() {
    std::vector<std::string> effectNames;
    effectNames.reserve(fixedEffects.size() + dividers.size());
    for (const auto& fixed : fixedEffects) {
        effectNames.emplace_back(fixed.first);
    }
    // The names are taken once, so the dividers must be in place before the panel is built.
    for (const auto& divider : dividers) {
        effectNames.push_back(divider->name);
    }

    gui = std::make_unique<ofxUISuperCanvas>("FILE", OFX_UI_FONT_MEDIUM);
    gui->addSpacer();
    openButton = gui->addButton("OPEN", false);
    openBatchButton = gui->addButton("OPEN BATCH", false);
    gui->addSpacer();

    gui->addLabel("EFFECT", OFX_UI_FONT_SMALL);
    effectRadio = gui->addRadio("effect", effectNames, OFX_UI_FONT_SMALL);
    effectRadio->activateToggle("book");
    // The slider gets the address of alpha, so guiEvent() takes no value from it and only asks for
    // a render.
    alphaSlider = gui->addSlider("alpha", 0, 1, &alpha);
    sizeRadio = gui->addRadio("size", {"stretch", "scale"}, OFX_UI_FONT_SMALL);
    sizeRadio->activateToggle("stretch");
    gui->addSpacer();

    gui->addLabel("OUTPUT", OFX_UI_FONT_SMALL);
    gui->addLabel("current file", OFX_UI_FONT_SMALL);
    fileLabel = gui->addLabel("", OFX_UI_FONT_SMALL);
    fileLabel->setAutoSize(true);
    gui->addLabel("suffix", OFX_UI_FONT_SMALL);
    suffixInput = gui->addTextInput("suffix", "_truncated");
    saveButton = gui->addButton("SAVE", false);
    gui->addSpacer();
    nextButton = gui->addButton("NEXT", false);
    gui->addSpacer();
    gui->autoSizeToFitWidgets();
}

void ofApp::guiEvent(ofxUIEventArgs& event) {
    // A button counts only while its value is true; an event that comes with false is ignored.
    const auto pressed = [&event](const ofxUIButton* button) {
        return event.widget == button && button->getValue();
    };
    if (event.widget == alphaSlider) {
        needsRender = true;
    } else if (pressed(openButton)) {
        openImage();
    } else if (pressed(openBatchButton)) {
        openBatch();
    } else if (event.widget == effectRadio) {
        chooseEffect();
    } else if (event.widget == sizeRadio) {
        chooseFit();
    } else if (pressed(saveButton)) {
        // Only noted here: draw() saves once it has drawn the frame and then clears the flag.
        saveRequested = true;
    } else if (pressed(nextButton)) {
        dropHead();
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the panel
void ofApp::fileInfo(const std::string& text) {
    // Empty text stands for an empty queue, which is how queueLabel() reports one.
    fileLabel->setLabel(text.empty() ? "no file" : text);
    fileLabel->setColorFill(text.empty() ? noFileColor : fileColor);
    if (!text.empty()) {
        gui->autoSizeToFitWidgets();
    }
    // The head is the file being worked on, so another waits only from two entries up. Hiding
    // changes just the colour and the label; with a single file, dropHead() would still unload it.
    const bool fileWaiting = fileQueue.size() > 1;
    nextButton->setColorBack(fileWaiting ? nextShownColor : nextHiddenColor);
    nextButton->setLabelVisible(fileWaiting);
}

void ofApp::openImage() {
    const ofFileDialogResult chosen = ofSystemLoadDialog("Open image to truncate");
    if (!chosen) {
        return;
    }
    switch (acceptFile(chosen.getPath())) {
    case ACCEPT_UNSUPPORTED:
        ofSystemAlertDialog("Impossible to manage this kind of file.\n"
                            "Supported: png, jpg, jpeg, bmp, tif, tiff.");
        break;
    case ACCEPT_DUPLICATE:
        ofSystemAlertDialog("File is already in the queue.");
        break;
    case ACCEPT_QUEUED:
        showQueue();
        break;
    }
}

void ofApp::openBatch() {
    ofSystemAlertDialog("Pick any file in the folder to process");
    if (const ofFileDialogResult chosen = ofSystemLoadDialog("Open folder of images to truncate")) {
        // The dialog yields a file; parseFolder() cuts its name off to get the folder.
        parseFolder(chosen.getPath());
        showQueue();
    }
}

void ofApp::chooseEffect() {
    const std::string active = effectRadio->getActiveName();
    std::cout << active << std::endl;
    for (const auto& [name, fixed] : fixedEffects) {
        if (active == name) {
            // The "or" keeps a request that is still pending, while picking the current effect
            // again adds none.
            needsRender = needsRender || effect != fixed;
            effect = fixed;
            return;
        }
    }
    for (const auto& divider : dividers) {
        if (active == divider->name) {
            // No comparison here: going from one divider to another leaves the effect unchanged,
            // yet the picture differs.
            needsRender = true;
            effect = EFFECT_DIVIDER;
            // Borrowed from dividers, so the entry must outlive its use in update() and draw().
            currentDivider = divider.get();
            return;
        }
    }
}

void ofApp::chooseFit() {
    dividerFit = sizeRadio->getActiveName() == "scale" ? FIT_SCALE : FIT_STRETCH;
    needsRender = true;
}
