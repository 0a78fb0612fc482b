// Measures the real application on a tall page of text, against FreeImage alone on the same file.
#include "bench/TextPage.h"
#include "kit/codec/FreeImageBridge.h"
#include "kit/graphics/Gl.h"
#include "kit/window/Runner.h"
#include "kit/window/Window.h"
#include "src/app/ofApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int pageWidth = 1080;
constexpr int pageHeight = 12000;
constexpr int slowRuns = 7;
constexpr int frameRuns = 41;
constexpr int queueLength = 50;
constexpr double bytesPerMegabyte = 1e6;

/// `prepare` runs before each timing and is not counted.
double medianMilliseconds(int runs, const std::function<void()>& prepare,
                          const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    // Index 3 of 7 runs, or 20 of 41. With these odd counts as many times lie below the figure as
    // above it, so a single slow run hardly moves it.
    return times[times.size() / 2];
}

/// "VmRSS:" is the memory in use now, "VmHWM:" its peak.
double memoryBytes(const std::string& field) {
    // Reads word by word up to the field's name, colon included. The number after it counts units
    // of 1024 bytes. When the field is not there, the stream has failed by then and the result is
    // 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024;
}

void resetPeakMemory() {
    // Linux takes a 5 written here as the order to set VmHWM back to the present resident size.
    // The temporary stream closes at the end of the statement, which sends the byte out before the
    // caller goes on.
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Works the application through the handlers that its window and its panel call.
class Operator {
public:
    explicit Operator(std::string pagePath) : page(std::move(pagePath)) {
        app.setup();
        app.bindToEvents();
        frame();
    }

    static void frame() {
        ofGetWindow().renderFrame();
        // Waits until the GPU has carried out every command, so that a timing which ends here
        // covers the drawing itself and not just its submission.
        glFinish();
    }

    void enqueue(const std::string& path) { app.acceptFile(path); }

    void open() {
        enqueue(page);
        app.loadNextFile();
        frame();
    }

    void next() const { click(*app.nextButton); }
    void save() const { click(*app.saveButton); }

    void choose(const std::string& effect) {
        app.effectRadio->activateToggle(effect);
        // The event is built by hand around the radio and given straight to guiEvent(), since no
        // real click takes place.
        ofxUIEventArgs event{app.effectRadio};
        app.guiEvent(event);
        frame();
    }

    /// Brings source, result and band into view, and holds the band's centre line.
    void grabBand() {
        // The view has to be moved before the button goes down on the grip. Horizontally the
        // offset is -540 + 250 = -290. Vertically, a band centred at 6000 gives 360 - 6000 =
        // -5640, which brings its centre line to the grip's height of 360.
        app.viewOffset = {-pageWidth / 2 + grip.x, grip.y - app.cutBand.centre};
        hold(OF_MOUSE_BUTTON_LEFT);
    }

    void grabView() { hold(OF_MOUSE_BUTTON_RIGHT); }

    void dragStep() {
        // The pointer goes down by one pixel a step, from 361 to 400, and the 41st step returns it
        // to 360. No two steps in a row share a position, so each one is a real movement.
        app.mouseDragged(grip.x, grip.y + ++steps % frameRuns, OF_MOUSE_BUTTON_LEFT);
        frame();
    }

private:
    static constexpr PixelPoint grip{250, 360};

    static void click(ofxUIButton& button) {
        // The frame after the release belongs to the click, so a timing of next() or save()
        // includes drawing its outcome.
        button.press({});
        button.release();
        frame();
    }

    void hold(ofMouseButton button) {
        // Nothing else lets go of a button, so one from an earlier hold may still be down when
        // grabBand() is called again. Releasing it first makes the press below a new one, and the
        // move puts the pointer on the grip before it.
        app.mouseReleased(grip.x, grip.y, button);
        app.mouseMoved(grip.x, grip.y);
        app.mousePressed(grip.x, grip.y, button);
    }

    ofApp app;
    std::string page;
    int steps = 0;
};

void report(const char* work, double figure, const char* unit, double target,
            const std::string& detail) {
    // A figure equal to its target counts as met. A miss is only printed and does not change the
    // exit status.
    std::printf("%-40s %7.3f %-5s target %5.2f  %-6s  %s\n", work, figure, unit, target,
                figure <= target ? "met" : "MISSED", detail.c_str());
}

void reportTime(const char* work, double milliseconds, double base, const char* unit,
                double target) {
    // Times are given as multiples of a base measured on the same machine, so that targets can be
    // compared between machines: 550 ms with D = 100 ms prints as 5.5 D.
    report(work, milliseconds / base, unit, target,
           std::to_string(std::lround(milliseconds)) + " ms");
}

void measurePeakMemory(Operator& user, const std::string& effect, double target) {
    // Taken before the reset and before any work, so that what the process holds anyway is not
    // charged to the page.
    const double idle = memoryBytes("VmRSS:");
    resetPeakMemory();
    user.choose(effect);
    user.open();
    user.grabBand();
    user.dragStep();
    user.save();
    // The peak covers everything since the reset: choosing the effect, opening, one drag step and
    // saving. The page has 1080 x 12000 = 12,960,000 pixels, so a rise of 518.4 MB is 40 bytes a
    // pixel.
    const double peak = memoryBytes("VmHWM:") - idle;
    report(("peak memory, " + effect).c_str(), peak / (pageWidth * pageHeight), "B/px", target,
           std::to_string(std::lround(peak / bytesPerMegabyte)) + " MB");
}

void measureSpeed(Operator& user, const std::filesystem::path& page) {
    const auto nothing = [] {};
    // Uses the same gamma flag and the same widening to 32 bits as the kit's PNG decoding, so that
    // D stands for comparable work.
    const auto decode = [](const std::string& path) {
        ofBitmap bitmap(FreeImage_Load(FIF_PNG, path.c_str(), PNG_IGNOREGAMMA));
        return FreeImage_GetBPP(bitmap.get()) == 32
                   ? std::move(bitmap)
                   : ofBitmap(FreeImage_ConvertTo32Bits(bitmap.get()));
    };
    const auto step = [&user] { user.dragStep(); };
    // Passed as the preparation of the frame timings, which keeps its cost out of their figures.
    const auto show = [] { ofGetWindow().showFrame(); };

    user.choose("book");
    const double d = medianMilliseconds(slowRuns, nothing, [&] { decode(page); });
    const double open = medianMilliseconds(
        slowRuns, [&] { user.next(); }, [&] { user.open(); });
    user.grabBand();
    // The uncounted drag step moves the pointer before each save, so that successive saves do not
    // all start from the same position.
    const double save = medianMilliseconds(slowRuns, step, [&] { user.save(); });
    // Reads back what the saves above left beside the page, so it has to come after them. E is
    // then the cost of encoding the application's own output.
    const ofBitmap result = decode(page.parent_path() / "page_truncated.png");
    const double e = medianMilliseconds(slowRuns, nothing, [&] {
        FreeImage_Save(FIF_PNG, result.get(), (page.parent_path() / "bare.png").c_str());
    });
    std::printf("%d x %d page on %s\n", pageWidth, pageHeight,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("FreeImage alone: decoding D = %.0f ms, encoding E = %.0f ms\n", d, e);
    reportTime("open, up to the first frame", open, d, "D", 5.5);
    reportTime("frame after a drag step, book fold", medianMilliseconds(frameRuns, show, step), d,
               "D", 0.25);
    user.choose("torn paper");
    user.grabBand();
    reportTime("frame after a drag step, divider", medianMilliseconds(frameRuns, show, step), d,
               "D", 0.6);
    user.grabView();
    reportTime("frame of a pan", medianMilliseconds(frameRuns, show, step), d, "D", 0.05);
    reportTime("SAVE", save, e, "E", 2);
}

void measureGrowth(Operator& user, const std::filesystem::path& page) {
    user.choose("book");
    user.open();
    // open() has queued the page itself, so 49 more paths make a queue of 50. Symbolic links give
    // each entry a path of its own without copying the file.
    for (int i = 1; i < queueLength; ++i) {
        const std::filesystem::path copy = page.parent_path() / (std::to_string(i) + ".png");
        std::filesystem::create_symlink(page, copy);
        user.enqueue(copy);
    }
    std::printf("memory at image 1, 10, 20 ... of a queue:");
    for (int image = 1; image <= queueLength; ++image) {
        // Prints six figures, for images 1, 10, 20, 30, 40 and 50, each read before next() moves
        // on from that image.
        if (image == 1 || image % 10 == 0) {
            std::printf(" %.1f", memoryBytes("VmRSS:") / bytesPerMegabyte);
        }
        user.next();
    }
    std::printf(" MB\n");
}

/// Each measurement gets a window of its own, since the driver holds on to buffers of the last one.
bool inFreshWindow(const std::string& page, const std::function<void(Operator&)>& measure) {
    if (!ofSetupOpenGL(1280, 720, OF_WINDOW)) {
        return false;
    }
    {
        // The inner scope destroys the Operator, and the application in it, before the window is
        // closed, so that their destructors still run while the window exists.
        Operator user(page);
        measure(user);
    }
    ofCloseWindow();
    return true;
}

} // namespace

int main() {
    std::string folder = std::filesystem::temp_directory_path() / "quillmere-bench-XXXXXX";
    // mkdtemp() writes the chosen name over the X's in place, which is why the string is not
    // const.
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror(folder.c_str());
        return EXIT_FAILURE;
    }
    // The figures go through printf; what the application prints would only bury them.
    std::cout.setstate(std::ios::failbit);
    const std::string page = folder + "/page.png";
    // The chain stops at the first step that cannot be run, so a page that was not written or a
    // window that did not open skips all that follows. The folder is removed in either case.
    const bool measured =
        writeTextPage(page, pageWidth, pageHeight) &&
        inFreshWindow(page, [&](Operator& user) { measureSpeed(user, page); }) &&
        inFreshWindow(page, [](Operator& user) { measurePeakMemory(user, "book", 40); }) &&
        inFreshWindow(page, [](Operator& user) { measurePeakMemory(user, "torn paper", 60); }) &&
        inFreshWindow(page, [&](Operator& user) { measureGrowth(user, page); });
    std::filesystem::remove_all(folder);
    if (!measured) {
        std::cerr << "The benchmark could not be run." << std::endl;
    }
    return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}
