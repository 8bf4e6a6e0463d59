#include "tests/support/system.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <system_error>

#include "tests/support/child_process.h"
#include "tests/support/sandbox.h"

namespace ZURARADir::test {

namespace fs = std::filesystem;

void PrepareProcess() {
    std::signal(SIGPIPE, SIG_IGN);
}

void RedirectMachineInto(const fs::path& root) {
    fs::create_directory(root / "run");
    fs::permissions(root / "run", fs::perms::all | fs::perms::sticky_bit);
    fs::permissions(root, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    setenv("QORRVARC_RUNTIME_DIR", (root / "run").c_str(), 1);
    setenv("QORRVARC_COMMON_APPDATA", (root / "common").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "user").c_str(), 1);
}

bool MachineIsDisposable() {
    return true;
}

struct ChildProcess::Handles {
    pid_t process = 0;
    int input = -1;
    int output = -1;
};

ChildProcess::ChildProcess(const Role& role, const Arguments& arguments)
    : handles_(std::make_unique<Handles>()) {
    Arguments words = {fs::read_symlink("/proc/self/exe"), "--role", role.name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int error =
        posix_spawn(&handles_->process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    handles_->input = input[1];
    handles_->output = output[0];
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "posix_spawn");
    }
}

ChildProcess::~ChildProcess() {
    Kill();
    close(handles_->input);
    close(handles_->output);
}

void ChildProcess::Send(const std::string& line) {
    const std::string bytes = line + '\n';
    EXPECT_EQ(write(handles_->input, bytes.data(), bytes.size()), std::ssize(bytes));
}

std::string ChildProcess::ReadOutput(std::chrono::milliseconds patience) {
    pollfd output = {handles_->output, POLLIN, 0};
    if (poll(&output, 1, static_cast<int>(patience.count())) <= 0) {
        return {};
    }
    char buffer[4096];
    const ssize_t count = read(handles_->output, buffer, sizeof buffer);
    return {buffer, count > 0 ? static_cast<std::size_t>(count) : 0};
}

int ChildProcess::Wait() {
    int status = 0;
    if (handles_->process == 0 || waitpid(std::exchange(handles_->process, 0), &status, 0) < 0) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void ChildProcess::Kill() {
    if (handles_->process != 0) {
        kill(handles_->process, SIGKILL);
        Wait();
    }
}

}  // namespace ZURARADir::test
