// The logger: `ofLogError("module") << pieces` prints one line when the statement ends.
#pragma once

#include <sstream>
#include <string>
#include <utility>

enum ofLogLevel { OF_LOG_VERBOSE, OF_LOG_NOTICE, OF_LOG_WARNING, OF_LOG_ERROR, OF_LOG_FATAL_ERROR };

/// Lines below `level` are dropped. The threshold starts at OF_LOG_NOTICE.
void ofSetLogLevel(ofLogLevel level);

/// Errors and fatal errors go to standard error, the rest to standard output.
class ofLog {
public:
    ofLog(ofLogLevel lineLevel, std::string moduleName);
    ofLog(const ofLog&) = delete;
    ofLog& operator=(const ofLog&) = delete;
    ~ofLog();

    template <typename Piece>
    ofLog& operator<<(const Piece& piece) {
        message << piece;
        return *this;
    }

private:
    ofLogLevel level;
    std::string source;
    std::ostringstream message;
};

inline ofLog ofLogVerbose(std::string moduleName) {
    return {OF_LOG_VERBOSE, std::move(moduleName)};
}

inline ofLog ofLogWarning(std::string moduleName) {
    return {OF_LOG_WARNING, std::move(moduleName)};
}

inline ofLog ofLogError(std::string moduleName) {
    return {OF_LOG_ERROR, std::move(moduleName)};
}
