// The queue of images, and putting its head on screen.
#include "src/app/ofApp.h"

#include "kit/core/Files.h"
#include "kit/core/Log.h"
#include "kit/graphics/Drawing.h"
#include "kit/window/Dialogs.h"
#include "kit/window/Runner.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>

namespace {

constexpr int outputSamples = 8;
constexpr int maskSamples = 16;
constexpr std::size_t mostRefusalsNamed = 5;

std::unique_ptr<ofFbo> makeClearedBuffer(const ofImage& source, GLenum format, int samples) {
    auto buffer = std::make_unique<ofFbo>();
    // The source's size is enough for every cut, because clampCut() keeps the seam no higher than
    // the band; dragging therefore needs no new buffer.
    buffer->allocate(source.getWidth(), source.getHeight(), format, samples);
    buffer->begin();
    ofClear({0, 0, 0, 0});
    buffer->end();
    return buffer;
}

std::string refusalAlert(const std::vector<std::string>& refusals) {
    std::string text = refusals.size() == 1
                           ? "This file could not be opened:\n"
                           : std::to_string(refusals.size()) + " files could not be opened:\n";
    for (std::size_t i = 0; i < std::min(refusals.size(), mostRefusalsNamed); ++i) {
        text += "\n" + refusals[i];
    }
    // With 8 refusals, five are listed and the text ends in "and 3 more."
    if (refusals.size() > mostRefusalsNamed) {
        text += "\nand " + std::to_string(refusals.size() - mostRefusalsNamed) + " more.";
    }
    return text;
}

} // namespace

AcceptResult ofApp::acceptFile(const std::string& path) {
    std::optional<FileData> entry = FileData::fromPath(path);
    if (!entry) {
        return ACCEPT_UNSUPPORTED;
    }
    // Paths are compared as text, so two spellings of one file count as two.
    if (std::any_of(fileQueue.begin(), fileQueue.end(),
                    [&path](const FileData& queued) { return queued.fullPath == path; })) {
        return ACCEPT_DUPLICATE;
    }
    fileQueue.push_back(std::move(*entry));
    return ACCEPT_QUEUED;
}

void ofApp::parseFolder(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    // For "/a.png" the separator is at 0 and substr would give an empty name, hence the root is
    // spelled out. Without a separator, npos keeps the whole path.
    const std::string folder = separator == 0 ? "/" : path.substr(0, separator);
    ofDirectory listing;
    listing.open(folder);
    listing.listDir();
    std::cout << "folder: " << folder << " contains " << listing.numFiles() << std::endl;
    for (int i = 0; i < listing.numFiles(); ++i) {
        std::cout << "checking: " << listing[i].getAbsolutePath() << std::endl;
        // The result is dropped, so unsupported files and duplicates are passed over without a
        // word.
        acceptFile(listing[i].getAbsolutePath());
    }
}

void ofApp::loadNextFile() {
    if (complainIfQueueIsEmpty()) {
        return;
    }
    std::vector<std::string> refusals;
    // Each refused head is erased, so the loop ends with a loaded image or an empty queue.
    while (!fileQueue.empty()) {
        const ofResult loaded = loadHead();
        if (loaded) {
            break;
        }
        // This refers into the queue and is no longer valid after the erase below, so name and
        // path are used first.
        const FileData& head = fileQueue.front();
        ofLogError("ofApp") << "loadNextFile(): skipping \"" << head.fullPath << "\", "
                            << loaded.reason();
        refusals.push_back(head.fileName + ": " + loaded.reason() + ".");
        fileQueue.erase(fileQueue.begin());
        unloadImage();
    }
    fileInfo(queueLabel());
    if (!refusals.empty()) {
        ofSystemAlertDialog(refusalAlert(refusals));
    }
}

/// Brings the screen up to date after files may have been queued.
void ofApp::showQueue() {
    // An image on show stays there; only the count in the label is renewed.
    if (!imageLoaded && !fileQueue.empty()) {
        loadNextFile();
    } else if (fileQueue.size() > 1) {
        fileInfo(queueLabel());
    }
}

void ofApp::dropHead() {
    if (fileQueue.empty()) {
        return;
    }
    fileQueue.erase(fileQueue.begin());
    if (fileQueue.empty()) {
        unloadImage();
        fileInfo("");
    } else {
        loadNextFile();
    }
}

/// The cut is touched only once nothing can fail, so a refused image leaves it as it was.
ofResult ofApp::loadHead() {
    // Frees the old image and buffers before new ones are made, and keeps imageLoaded false on
    // every failing return.
    unloadImage();
    if (ofResult loaded = image.loadImage(fileQueue.front().fullPath); !loaded) {
        return loaded;
    }
    if (image.getHeight() < leastImageHeight) {
        return ofResult::failure("its height is " + std::to_string(image.getHeight()) +
                                 ", and a cut needs at least " + std::to_string(leastImageHeight) +
                                 " rows");
    }
    outputFbo = makeClearedBuffer(image, GL_RGBA, outputSamples);
    // The mask gets its storage only if a divider comes to need it.
    maskFbo = makeClearedBuffer(image, GL_RGB, maskSamples);
    if (!outputFbo->reserveStorage()) {
        return ofResult::failure(ofNoGraphicsMemoryFor(image.getWidth(), image.getHeight()));
    }

    imageSize = {image.getWidth(), image.getHeight()};
    // The half heights carry over from the image before, and checkCropDrag() fits them, using the
    // imageSize set above: 150 rows give centre 75, so a half height of 100 shrinks to 75.
    cutBand.centre = imageSize.height / 2;
    centreView();
    checkCropDrag();
    // Forgets an earlier divider failure, so renderDivider() can report one again for this image.
    lastRender = ofResult::success();
    imageLoaded = true;
    needsRender = true;
    return ofResult::success();
}

void ofApp::unloadImage() {
    imageLoaded = false;
    outputFbo.reset();
    maskFbo.reset();
    image.clear();
}

void ofApp::centreView() {
    // An image wider than the window gets a negative offset: 800 less 1000, halved, gives -100,
    // which shows its middle.
    viewOffset = {(ofGetWidth() - image.getWidth()) / 2, 0};
}

/// The head's name and, if any wait behind it, their number. Empty for an empty queue.
std::string ofApp::queueLabel() const {
    if (fileQueue.empty()) {
        return "";
    }
    const std::size_t waiting = fileQueue.size() - 1;
    // The second number counts the waiting files alone: three queued give "(1/2)".
    return fileQueue.front().fileName + (waiting > 0 ? " (1/" + std::to_string(waiting) + ")" : "");
}

bool ofApp::complainIfQueueIsEmpty() const {
    if (fileQueue.empty()) {
        std::cerr << "No info in the file list, moron!" << std::endl;
    }
    return fileQueue.empty();
}
