// Collects what is written to std::cout and std::cerr while it lives.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

class CapturedOutput {
public:
    CapturedOutput() = default;
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Both streams must get their own buffers back before the members die, or later prints would
    // write into destroyed memory.
    ~CapturedOutput() {
        std::cout.rdbuf(realOut);
        std::cerr.rdbuf(realErr);
    }

    std::string out() const { return outBuffer.str(); }
    std::string err() const { return errBuffer.str(); }

    void clear() {
        outBuffer.str("");
        errBuffer.str("");
    }

private:
    std::stringbuf outBuffer;
    std::stringbuf errBuffer;
    // rdbuf returns the buffer it replaces. The string buffers are declared first because they
    // must exist by then.
    std::streambuf* realOut = std::cout.rdbuf(&outBuffer);
    std::streambuf* realErr = std::cerr.rdbuf(&errBuffer);
};
