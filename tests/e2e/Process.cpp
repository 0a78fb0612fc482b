/*
 * Starts programs for the tests and waits for them. The constructor runs a command with its two
 * outputs led into files, running asks without blocking whether it has ended and keeps the status,
 * and exitStatus repeats that question through waitFor until the program has ended or patience
 * runs out.
 */
#include "tests/e2e/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void waitFor(const std::string& what, const std::function<bool()>& condition) {
    if (!eventually(condition)) {
        throw std::runtime_error("gave up waiting for " + what);
    }
}

Process::Process(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment) {
    // env adds the variables to the inherited ones and then turns into the command itself, so `id`
    // is the program's own and signals reach it.
    std::vector<std::string> words{"env", "--chdir=/"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const auto& [descriptor, name] :
         {std::pair{STDOUT_FILENO, "out"}, {STDERR_FILENO, "err"}}) {
        posix_spawn_file_actions_addopen(&actions, descriptor, (logs / name).c_str(),
                                         O_WRONLY | O_CREAT, 0600);
    }
    // Fails only when env cannot start; a missing command shows later as exit status 127.
    const int error = posix_spawnp(&id, "env", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("couldn't start " + command.front());
    }
}

Process::~Process() {
    if (running()) {
        kill(id, SIGTERM);
        waitpid(id, nullptr, 0);
    }
}

bool Process::running() {
    // An ended child can be waited for only once, so the status is kept. Death by signal 15 gives
    // 128 + 15 = 143.
    if (int raw = 0; !status && waitpid(id, &raw, WNOHANG) == id) {
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return !status;
}

int Process::exitStatus() {
    waitFor("a process to end", [this] { return !running(); });
    return *status;
}
