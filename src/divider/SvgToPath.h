// A divider: the last path shape of an SVG file, centred on its box and split into two edges.
#pragma once

#include "src/divider/SVGpoint.h"
#include "src/divider/ofxSVG.h"

#include <memory>
#include <string>
#include <vector>

enum PathSelection : int { PATH_ALL = 0, PATH_TOP = 1, PATH_BOTTOM = 2 };

/// Copies of a divider's steps, fitted to a box around (0, 0).
using FittedList = std::vector<SVGpoint>;

class SvgToPath : public ofxSVG {
public:
    /// Also sets `filepath` and `name` and prints them, whether or not the file gave an outline.
    /// One that is too tangled to fill is reported and dropped.
    void load(std::string path) override;

    /// Replaces the outline with this shape, up to its first close.
    void setupShape(svgtiny_shape* shape, ofPath& path) override;

    virtual ~SvgToPath() = default;

    /// Appends the selection at its natural size, with its ends pulled out to the width `w`. What
    /// is too tall or too wide is shrunk. An empty box gets nothing.
    virtual void stretch(float w, float h, FittedList& out, PathSelection sel);

    /// Appends the selection so that the whole outline would fill the box exactly. An empty box
    /// gets nothing; along an axis on which the outline has no extent it stays at 0.
    virtual void scale(float w, float h, FittedList& out, PathSelection sel);

    virtual void clearPoints();

    /// Adds the list, as one contour, to the shape that the caller has begun.
    static void drawSVGPoints(const FittedList* list);

    static void clearPointsVector(FittedList& list);

    std::string filepath;
    /// The file's name without its folder and its ending.
    std::string name;

    float halfWidth = 0;
    float halfHeight = 0;
    float shapeWidth = 0;
    float shapeHeight = 0;
    /// The box of all points, control points included, before centring.
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    std::vector<std::unique_ptr<SVGpoint>> points;
    /// The moves that start the two edges.
    std::vector<std::unique_ptr<SVGpoint>> extraPoints;
    /// The upper edge, from right to left.
    std::vector<const SVGpoint*> topPoints;
    /// The lower edge, from left to right.
    std::vector<const SVGpoint*> bottomPoints;

private:
    void measure();
    void markEndsAndCentre();
    void splitEdges();
    std::vector<const SVGpoint*> walkToRightEnd(std::size_t start, bool backwards) const;
    const SVGpoint* addMoveCopy(const SVGpoint& source);
    FittedList copyOf(PathSelection sel) const;
};
