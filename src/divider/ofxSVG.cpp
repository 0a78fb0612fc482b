/*
 * Reads an SVG file into drawable paths. load() parses the file into a temporary diagram and hands
 * it to setupDiagram(), which stores a new path for each path shape and passes both to
 * setupShape(). That hook relies on trace(), which turns the shape's flat list of floats into path
 * commands and, for subclasses that need the geometry, into a list of steps. Paths pile up over
 * several loads, while width and height are those of the latest diagram.
 */
#include "src/divider/ofxSVG.h"

#include "kit/core/Files.h"
#include "kit/core/Log.h"

#include <memory>
#include <span>
#include <utility>

namespace {

constexpr const char* logModule = "ofxSVG";

/// The floats that a command takes up, its code included.
constexpr std::size_t straightLength = 3;
constexpr std::size_t curveLength = 7;

// An SVG error takes its line and message from the diagram, so this has to run before the diagram
// is freed.
std::string reasonFor(svgtiny_code code, const svgtiny_diagram& diagram) {
    switch (code) {
    case svgtiny_OUT_OF_MEMORY:
        return "svgtiny_OUT_OF_MEMORY";
    case svgtiny_LIBXML_ERROR:
        return "svgtiny_LIBXML_ERROR";
    case svgtiny_NOT_SVG:
        return "svgtiny_NOT_SVG";
    case svgtiny_SVG_ERROR:
        return "svgtiny_SVG_ERROR: line " + std::to_string(diagram.error_line) + ": " +
               diagram.error_message;
    default:
        return "unknown svgtiny_code " + std::to_string(code);
    }
}

// A transparent colour stands for no fill or no stroke. The winding rule matters to a fill alone,
// so it is set only with one.
void applyStyle(const svgtiny_shape& shape, ofPath& path) {
    path.setFilled(shape.fill != svgtiny_TRANSPARENT);
    if (shape.fill != svgtiny_TRANSPARENT) {
        path.setFillHexColor(shape.fill);
        path.setPolyWindingMode(OF_POLY_WINDING_NONZERO);
    }
    if (shape.stroke != svgtiny_TRANSPARENT) {
        path.setStrokeWidth(static_cast<float>(shape.stroke_width));
        path.setStrokeHexColor(shape.stroke);
    }
}

} // namespace

void ofxSVG::load(std::string path) {
    path = ofToDataPath(path);
    // Leaving here keeps the size and the paths of an earlier load.
    if (path.empty()) {
        ofLogError(logModule) << "load(): path does not exist: \"" << path << '"';
        return;
    }
    const ofBuffer buffer = ofBufferFromFile(path);
    std::unique_ptr<svgtiny_diagram> diagram = svgtiny_create();
    const svgtiny_code code =
        svgtiny_parse(diagram.get(), buffer.getText().c_str(), buffer.size(), path.c_str(), 0, 0);
    // A failed parse is logged but does not end the load: whatever shapes the diagram holds by
    // then still reach the hooks.
    if (code != svgtiny_OK) {
        ofLogError(logModule) << "load(): couldn't parse \"" << path
                              << "\": " << reasonFor(code, *diagram);
    }
    setupDiagram(diagram.get());
    // Freed last, since the hooks read the shapes straight from the diagram.
    svgtiny_free(std::move(diagram));
}

void ofxSVG::draw() {
    for (const ofPath& path : paths) {
        path.draw();
    }
}

int ofxSVG::getNumPath() {
    return static_cast<int>(paths.size());
}

ofPath& ofxSVG::getPathAt(int n) {
    return paths[n];
}

void ofxSVG::setupDiagram(svgtiny_diagram* diagram) {
    width = static_cast<float>(diagram->width);
    height = static_cast<float>(diagram->height);
    for (svgtiny_shape& shape : diagram->shapes) {
        if (shape.path) {
            // The path is stored before the hook runs, so it counts in getNumPath() even if it
            // stays empty. A later emplace_back() may move the stored paths, which is why a hook
            // must not keep the reference.
            setupShape(&shape, paths.emplace_back());
        } else if (shape.text) {
            ofLogWarning(logModule) << "setupDiagram(): text: not implemented yet";
        }
    }
}

void ofxSVG::setupShape(svgtiny_shape* shape, ofPath& path) {
    trace(*shape, path, Extent::wholeShape);
}

std::vector<SVGpoint> ofxSVG::trace(const svgtiny_shape& shape, ofPath& path, Extent extent) {
    applyStyle(shape, path);
    std::vector<SVGpoint> steps;
    for (std::span<const float> q = *shape.path; !q.empty();) {
        const auto startsWith = [&q](svgtiny_command command, std::size_t length) {
            // The loop runs only while `q` has a float left, so q[0] exists; the length check
            // covers the coordinates read after it.
            return q[0] == static_cast<float>(command) && q.size() >= length;
        };
        if (startsWith(svgtiny_PATH_MOVE, straightLength)) {
            steps.push_back({.kind = svgtiny_PATH_MOVE, .coords{q[1], q[2]}});
            path.moveTo(steps.back().end());
            q = q.subspan(straightLength);
        } else if (startsWith(svgtiny_PATH_CLOSE, 1)) {
            path.close();
            // Skipping all that is left empties `q` and so ends the loop; otherwise only the
            // close's own code is skipped.
            q = q.subspan(extent == Extent::upToFirstClose ? q.size() : 1);
        } else if (startsWith(svgtiny_PATH_LINE, straightLength)) {
            steps.push_back({.kind = svgtiny_PATH_LINE, .coords{q[1], q[2]}});
            path.lineTo(steps.back().end());
            q = q.subspan(straightLength);
        } else if (startsWith(svgtiny_PATH_BEZIER, curveLength)) {
            // The command lists both control points before the end point. The step puts the end
            // first, so that coords[0] and coords[1] are the end point for every kind.
            steps.push_back({.kind = svgtiny_PATH_BEZIER,
                             .numCoords = 6,
                             .coords{q[5], q[6], q[1], q[2], q[3], q[4]}});
            path.bezierTo(steps.back().control1(), steps.back().control2(), steps.back().end());
            q = q.subspan(curveLength);
        } else {
            // Dropping a single float lets reading resume at the next known command and makes sure
            // that the loop ends, even on a command cut short.
            ofLogError(logModule) << "setupShape(): SVG parse error";
            q = q.subspan(1);
        }
    }
    return steps;
}
