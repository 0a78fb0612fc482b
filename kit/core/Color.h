// A colour with straight (not premultiplied) alpha.
#pragma once

#include <limits>
#include <type_traits>

template <typename Channel>
struct ofColor_ {
    /// The value of a channel at full strength.
    static constexpr Channel limit =
        std::is_floating_point_v<Channel> ? Channel{1} : std::numeric_limits<Channel>::max();

    Channel r = limit;
    Channel g = limit;
    Channel b = limit;
    Channel a = limit;

    bool operator==(const ofColor_&) const = default;
};

using ofColor = ofColor_<unsigned char>;

/// The opaque colour 0xRRGGBB.
constexpr ofColor ofColorFromHex(unsigned long rgb) {
    return {static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
            static_cast<unsigned char>(rgb)};
}
