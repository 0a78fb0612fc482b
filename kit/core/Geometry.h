// Points and rectangles in the plane, y pointing down.
#pragma once

struct ofPoint {
    float x = 0;
    float y = 0;

    bool operator==(const ofPoint&) const = default;
};

struct ofRectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }

    /// The left and top borders are inside, the right and bottom ones are not.
    bool inside(ofPoint point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
};
