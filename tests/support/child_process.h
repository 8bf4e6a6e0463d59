#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZURARADir::test {

using Arguments = std::vector<std::string>;

/// Names a part that a second copy of the test program can play. The function's result is the exit
/// code of that process.
///
///     const Role kHolder("holder", [](const Arguments& arguments) { ...; return 0; });
struct Role {
    using Function = int (*)(const Arguments& arguments);
    Role(std::string roleName, Function function);
    std::string name;
};

/// For a role: sends a line to the test, and waits for one from it (empty once the test is gone).
void Say(const std::string& line);
std::string Hear();

/// A real second process that plays a role. Destroying it kills it if it still runs.
class ChildProcess {
public:
    /// An argument must not contain a quotation mark or end in a backslash.
    explicit ChildProcess(const Role& role, const Arguments& arguments = {});
    ~ChildProcess();

    void Send(const std::string& line);

    /// The next line that the child says; nothing when it ends, or stays silent for that long.
    std::optional<std::string> Receive(
        std::chrono::milliseconds patience = std::chrono::minutes(2));

    /// Whether the child says nothing for a while, as it does when it waits for a lock.
    bool StaysSilent() { return !Receive(std::chrono::milliseconds(300)); }

    /// Waits for the child to end and gives its exit code.
    int Wait();

    /// Ends the child at once, with no chance to clean up, and waits until it is gone.
    void Kill();

private:
    struct Handles;

    /// More of the child's output; empty at its end or when the time is up.
    std::string ReadOutput(std::chrono::milliseconds patience);

    std::unique_ptr<Handles> handles_;
    std::string unread_;
};

}  // namespace ZURARADir::test
