// The drawing state behind Drawing.h, and the batch that gathers quads for the driver.
#pragma once

#include "kit/core/Color.h"
#include "kit/core/Geometry.h"
#include "kit/graphics/Contour.h"
#include "kit/graphics/Drawing.h"
#include "kit/graphics/Gl.h"
#include "kit/graphics/Text.h"

#include <array>
#include <optional>
#include <vector>

/// Something other than the window that drawing can land in.
class ofRenderTarget {
public:
    /// The frame buffer to draw into, whose content is about to change; none when it has no
    /// storage.
    virtual std::optional<GLuint> beginChange() = 0;

    /// Takes over a clear that needs no storage yet; false leaves the clear to the caller.
    virtual bool postponeClear(ofColor color) = 0;

protected:
    ~ofRenderTarget() = default;
};

/// A rotation about the origin followed by a shift.
struct ofTransform {
    float cosine = 1;
    float sine = 0;
    ofPoint shift;

    ofPoint apply(ofPoint p) const {
        return {cosine * p.x - sine * p.y + shift.x, sine * p.x + cosine * p.y + shift.y};
    }
};

struct ofMaterial {
    /// 0 for plain colour.
    GLuint texture = 0;
    /// Known to hide all that it covers, which spares the driver the blending.
    bool opaque = false;

    bool operator==(const ofMaterial&) const = default;
};

struct ofBatchVertex {
    ofPoint position;
    ofPoint texel;
    ofColor color;
};

/// There is one for as long as there is a GL context; ofGetRenderer() finds it.
class ofRenderer {
public:
    ofRenderer();
    ofRenderer(const ofRenderer&) = delete;
    ofRenderer& operator=(const ofRenderer&) = delete;
    ~ofRenderer();

    ofStyle style;
    ofColor background{200, 200, 200};
    /// The shape between ofBeginShape and ofEndShape.
    ofContour openShape;
    /// The lines last drawn by ofDrawBitmapString, kept because they seldom change.
    std::vector<ofText> bitmapLines;

    void setWindowSize(int width, int height);

    /// Drawing goes to `target`, untransformed, until the matching popTarget().
    void pushTarget(ofRenderTarget& target, int width, int height);
    void popTarget();

    ofTransform& transform() { return transforms.back(); }
    void pushTransform() { transforms.push_back(transform()); }
    void popTransform();

    /// The part of the current coordinates that lands in the target; none when they are rotated.
    std::optional<ofRectangle> visibleArea();

    void clear(ofColor color);
    void setBlending(bool enabled);

    /// Consecutive quads of one material become one draw call. A triangle repeats its last corner.
    void addQuad(ofMaterial material, const std::array<ofBatchVertex, 4>& corners);

    /// Hands the batch to the driver. Due before any change to what the batch depends on.
    void flush();

    /// Between these two the caller issues its own GL drawing, which gets the current target,
    /// transform and colour.
    void beginDirectDrawing(GLuint texture);
    void endDirectDrawing();

private:
    struct Surface {
        ofRenderTarget* target = nullptr;
        int width = 1;
        int height = 1;
    };

    void useMaterial(ofMaterial material) const;
    bool activateSurface();

    std::vector<Surface> surfaces{Surface{}};
    std::vector<ofTransform> transforms{ofTransform{}};
    std::vector<ofBatchVertex> batch;
    ofMaterial batchMaterial;
    bool blending = true;
};

ofRenderer& ofGetRenderer();
