// An SVG document that keeps one path for each path shape and shows every shape to a hook.
#pragma once

#include "kit/graphics/Path.h"
#include "kit/svg/Reader.h"
#include "src/divider/SVGpoint.h"

#include <string>
#include <vector>

class ofxSVG {
public:
    /// Appends the file's paths; a relative path lies in the data folder. Failures are only logged.
    virtual void load(std::string path);

    virtual void draw();
    virtual int getNumPath();

    /// For 0 <= n < getNumPath().
    virtual ofPath& getPathAt(int n);

    /// The two hooks that load() runs. What they are given is valid only during the call.
    virtual void setupDiagram(svgtiny_diagram* diagram);
    virtual void setupShape(svgtiny_shape* shape, ofPath& path);

    float width = 0;
    float height = 0;

protected:
    enum class Extent { wholeShape, upToFirstClose };

    /// Gives `path` the shape's style and commands, and returns the moves, lines and curves.
    static std::vector<SVGpoint> trace(const svgtiny_shape& shape, ofPath& path, Extent extent);

private:
    std::vector<ofPath> paths;
};
