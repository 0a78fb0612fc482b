#include "src/divider/Tangle.h"

#include <algorithm>

namespace {

/// The tessellator sweeps from left to right. Two steps that it holds at once cost it one unit of
/// work, and far more when they meet. The limit is a second or two: some 100,000 crossings.
constexpr long workPerCrossing = 200;
constexpr long mostWork = 100'000 * workPerCrossing;

struct StepBox {
    ofPoint least;
    ofPoint most;
    /// 1 for a line, 3 for a curve. Two steps cross at most as often as the product of theirs.
    int degree = 1;
};

StepBox boxOf(ofPoint start, const SVGpoint& step) {
    StepBox box{start, start, step.numCoords / 2};
    for (int i = 0; i < step.numCoords; i += 2) {
        const ofPoint point{step.coords[i], step.coords[i + 1]};
        box.least = {std::min(box.least.x, point.x), std::min(box.least.y, point.y)};
        box.most = {std::max(box.most.x, point.x), std::max(box.most.y, point.y)};
    }
    return box;
}

} // namespace

bool isTooTangled(const std::vector<const SVGpoint*>& edge) {
    std::vector<StepBox> boxes;
    for (std::size_t i = 1; i < edge.size(); ++i) {
        boxes.push_back(boxOf(edge[i - 1]->end(), *edge[i]));
    }
    std::sort(boxes.begin(), boxes.end(),
              [](const StepBox& one, const StepBox& other) { return one.least.x < other.least.x; });

    long work = 0;
    for (auto one = boxes.begin(); one != boxes.end() && work <= mostWork; ++one) {
        for (auto other = one + 1; other != boxes.end() && other->least.x <= one->most.x; ++other) {
            const bool mayMeet = other->least.y <= one->most.y && one->least.y <= other->most.y;
            work += (mayMeet ? workPerCrossing : 1) * one->degree * other->degree;
        }
    }
    return work > mostWork;
}
