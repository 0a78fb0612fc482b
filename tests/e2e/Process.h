// A child process whose output is collected, and waiting for something to come true.
#pragma once

#include "tests/support/TempFolder.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Polls until `condition` holds. The patience only bounds a failure: it is no claim about speed.
bool eventually(const std::function<bool()>& condition,
                std::chrono::seconds patience = std::chrono::seconds(60));

/// The same, but throws, naming `what`, when it never holds.
void waitFor(const std::string& what, const std::function<bool()>& condition);

class Process {
public:
    /// `environment` holds NAME=value settings on top of our own; more may lead the command.
    Process(const std::vector<std::string>& command, const std::vector<std::string>& environment);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Ends the process if it is still running.
    ~Process();

    bool running();

    /// Waits for the end. A signal counts as 128 plus its number.
    int exitStatus();

    std::string out() const { return readFile(logs / "out"); }
    std::string err() const { return readFile(logs / "err"); }

private:
    TempFolder logs;
    pid_t id = 0;
    std::optional<int> status;
};
