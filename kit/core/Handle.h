// An owner for a pointer that a C library hands out: `ofHandle<FILE, std::fclose>`.
#pragma once

#include <memory>

template <auto release>
struct ofReleaseWith {
    template <typename Object>
    void operator()(Object* object) const {
        release(object);
    }
};

template <typename Object, auto release>
using ofHandle = std::unique_ptr<Object, ofReleaseWith<release>>;
