#include "kit/window/Runner.h"
#include "src/app/ofApp.h"

#include <cstdlib>
#include <memory>

int main() {
    if (!ofSetupOpenGL(1280, 720, OF_WINDOW)) {
        return EXIT_FAILURE;
    }
    ofRunApp(std::make_unique<ofApp>());
    return EXIT_SUCCESS;
}
