// What the decoders of all the formats share: their refusals and the way down to 8 bits.
#pragma once

#include "kit/core/Result.h"
#include "kit/core/Strings.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

inline ofResult ofCheckImageSize(long long width, long long height, int maxSide) {
    if (width > maxSide || height > maxSide) {
        return ofResult::failure("it is " + ofSizeToString(width, height) +
                                 " pixels, and the limit of the graphics driver is " +
                                 std::to_string(maxSide) + " pixels a side");
    }
    return ofResult::success();
}

inline ofResult ofDamagedImage(const std::string& detail) {
    return ofResult::failure("it is damaged or incomplete" +
                             (detail.empty() ? "" : " (" + detail + ")"));
}

inline ofResult ofOutOfMemory() {
    return ofResult::failure("there is not enough memory for it");
}

/// The image libraries tell one kind of trouble from another only by their words.
inline bool ofMentionsAny(const std::string& message, std::initializer_list<const char*> phrases) {
    return std::any_of(phrases.begin(), phrases.end(), [&message](const char* phrase) {
        return message.find(phrase) != std::string::npos;
    });
}

/// The nearest 8-bit value to `sample` out of `limit`.
inline unsigned char ofScaleToByte(std::uint64_t sample, std::uint64_t limit) {
    return static_cast<unsigned char>((sample * UINT8_MAX + limit / 2) / limit);
}
