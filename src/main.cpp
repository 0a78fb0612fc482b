#include "kit/window/Runner.h"
#include "src/app/ofApp.h"

#include <csignal>
#include <cstdlib>
#include <memory>

int main() {
    // A save that runs into a limit on file sizes is to fail with its reason, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!ofSetupOpenGL(1280, 720, OF_WINDOW)) {
        return EXIT_FAILURE;
    }
    ofRunApp(std::make_unique<ofApp>());
    return EXIT_SUCCESS;
}
