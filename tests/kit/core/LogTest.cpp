/*
 * Checks the log's threshold, line format and choice of stream.
 */
#include "kit/core/Log.h"
#include "tests/support/CapturedOutput.h"

#include <gtest/gtest.h>

TEST(Log, PrintsLinesFromTheThresholdOnAndSendsErrorsToStandardError) {
    const CapturedOutput output;
    ofLogVerbose("m") << "dropped";
    // With an empty module name the "name: " part is left out.
    ofLogWarning("") << "a" << 1 << 'b';
    ofLogError("m") << "bad";
    ofSetLogLevel(OF_LOG_VERBOSE);
    ofLogVerbose("m") << "kept";
    // Puts back the threshold under which the first verbose line was dropped.
    ofSetLogLevel(OF_LOG_NOTICE);

    EXPECT_EQ(output.out(), "[warning] a1b\n[verbose] m: kept\n");
    EXPECT_EQ(output.err(), "[ error ] m: bad\n");
}
