/*
 * Gathers a line in an ofLog and writes it from the destructor, if its level reaches the threshold
 * that all loggers share.
 */
#include "kit/core/Log.h"

#include <array>
#include <iostream>

namespace {

// Indexed by ofLogLevel, so the order must match that enum.
constexpr std::array levelNames{"verbose", "notice ", "warning", " error ", " fatal "};

ofLogLevel threshold = OF_LOG_NOTICE;

} // namespace

void ofSetLogLevel(ofLogLevel level) {
    threshold = level;
}

ofLog::ofLog(ofLogLevel lineLevel, std::string moduleName)
    : level(lineLevel), source(std::move(moduleName)) {}

ofLog::~ofLog() {
    if (level < threshold) {
        return;
    }
    std::ostream& stream = level >= OF_LOG_ERROR ? std::cerr : std::cout;
    stream << '[' << levelNames[level] << "] " << source << (source.empty() ? "" : ": ")
           << message.view() << std::endl;
}
