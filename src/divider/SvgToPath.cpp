// Reading a divider's outline and splitting it into its edges.
#include "src/divider/SvgToPath.h"

#include "kit/core/Log.h"
#include "kit/core/Strings.h"
#include "src/divider/Tangle.h"

#include <algorithm>
#include <iostream>
#include <utility>

void SvgToPath::load(std::string path) {
    ofxSVG::load(path);
    // The base class has run setupShape() for the path shapes by now, so the edges exist and are
    // those of the last one.
    if (isTooTangled(topPoints) || isTooTangled(bottomPoints)) {
        ofLogError("ofxSVG") << "load(): couldn't use \"" << path
                             << "\": its outline is too tangled to fill";
        clearPoints();
    }
    filepath = std::move(path);
    name = ofLastPathComponent(filepath);
    // Without a dot rfind() gives npos and the whole name stays; "a.b.svg" becomes "a.b".
    name = name.substr(0, name.rfind('.'));
    std::cout << "filepath: " << filepath << " / name: " << name << std::endl;
}

void SvgToPath::setupShape(svgtiny_shape* shape, ofPath& path) {
    clearPoints();
    for (const SVGpoint& step : trace(*shape, path, Extent::upToFirstClose)) {
        points.push_back(std::make_unique<SVGpoint>(step));
    }
    // The order counts: measuring yields the box that centring subtracts, and splitting searches
    // for the flags set while centring. An empty outline has no first step to measure from.
    if (!points.empty()) {
        measure();
        markEndsAndCentre();
        splitEdges();
    }
}

void SvgToPath::clearPoints() {
    // The edges hold bare pointers into `points` and `extraPoints`, so all four must be emptied
    // together.
    topPoints.clear();
    bottomPoints.clear();
    points.clear();
    extraPoints.clear();
    halfWidth = halfHeight = shapeWidth = shapeHeight = 0;
    minX = minY = maxX = maxY = 0;
}

void SvgToPath::measure() {
    minX = maxX = points.front()->end().x;
    minY = maxY = points.front()->end().y;
    for (const auto& step : points) {
        for (int i = 0; i < step->numCoords; i += 2) {
            minX = std::min(minX, step->coords[i]);
            maxX = std::max(maxX, step->coords[i]);
            minY = std::min(minY, step->coords[i + 1]);
            maxY = std::max(maxY, step->coords[i + 1]);
        }
    }
    shapeWidth = maxX - minX;
    shapeHeight = maxY - minY;
    halfWidth = 0.5F * shapeWidth;
    halfHeight = 0.5F * shapeHeight;
}

void SvgToPath::markEndsAndCentre() {
    const auto [leftmost, rightmost] =
        std::minmax_element(points.begin(), points.end(), [](const auto& one, const auto& other) {
            return one->end().x < other->end().x;
        });
    // Kept as values, because the loop below shifts the steps that the iterators point to.
    const float leftEndX = (*leftmost)->end().x;
    const float rightEndX = (*rightmost)->end().x;

    for (const auto& step : points) {
        // A step is compared before its own shift, so exact equality holds. If all end points
        // share one x, each step is a left end and there is no right end.
        step->leftEnd = step->end().x == leftEndX;
        step->rightEnd = !step->leftEnd && step->end().x == rightEndX;
        for (int i = 0; i < step->numCoords; i += 2) {
            // With x from 10 to 110, 60 is subtracted and the box reaches from -50 to 50.
            step->coords[i] -= minX + halfWidth;
            step->coords[i + 1] -= minY + halfHeight;
        }
    }
}

void SvgToPath::splitEdges() {
    const auto atLeftEnd = [](const auto& step) { return step->leftEnd; };
    const auto first = std::find_if(points.begin(), points.end(), atLeftEnd);
    if (first == points.end()) {
        return;
    }
    // An outline that returns to its start has a left end at both ends of the list. For M(0,10)
    // L(50,20) L(100,10) L(50,0) L(0,10), `first` is step 0 and `last` step 4; the walk backwards
    // meets 0, 4, 3, 2 and the walk forwards 4, 0, 1, 2.
    const auto last = std::find_if(points.rbegin(), points.rend(), atLeftEnd).base() - 1;

    topPoints = walkToRightEnd(first - points.begin(), true);
    // Appended last, the move comes first after the reversal, so that drawing the edge begins at
    // the right end.
    if (topPoints.back()->kind != svgtiny_PATH_MOVE) {
        topPoints.push_back(addMoveCopy(*topPoints.back()));
    }
    std::reverse(topPoints.begin(), topPoints.end());

    for (const SVGpoint* step : walkToRightEnd(last - points.begin(), false)) {
        if (step->kind == svgtiny_PATH_MOVE) {
            continue;
        }
        if (bottomPoints.empty()) {
            bottomPoints.push_back(addMoveCopy(*step));
        }
        bottomPoints.push_back(step);
    }
}

/// The steps met going round the outline, up to and including a right end; where there is none, up
/// to and including the start again.
std::vector<const SVGpoint*> SvgToPath::walkToRightEnd(std::size_t start, bool backwards) const {
    const std::size_t count = points.size();
    std::vector<const SVGpoint*> met;
    for (std::size_t i = 0; i <= count && (met.empty() || !met.back()->rightEnd); ++i) {
        // Adding `count` before taking `i` away keeps the unsigned index from going below 0: from
        // 0 of 5, one step back is 4. The outline must not be empty, as `count` is the divisor.
        met.push_back(points[(start + (backwards ? count - i : i)) % count].get());
    }
    return met;
}

const SVGpoint* SvgToPath::addMoveCopy(const SVGpoint& source) {
    // `extraPoints` owns the copy on the heap, so the returned pointer survives later additions
    // and lasts until clearPoints().
    extraPoints.push_back(
        std::make_unique<SVGpoint>(source.straightTo(svgtiny_PATH_MOVE, source.end())));
    return extraPoints.back().get();
}
