/*
 * Runs the test program in both its parts: as the tests, or, when started with --role and a name,
 * as the child that plays that role. Role objects enter their functions in a map, where main looks
 * them up.
 */
#include <gmock/gmock.h>

#include <iostream>
#include <map>

#include "tests/support/child_process.h"
#include "tests/support/system.h"

namespace ZURARADir::test {
namespace {

std::map<std::string, Role::Function>& Roles() {
    // Built on first use, since Role objects in other files may register before this file's
    // globals exist.
    static std::map<std::string, Role::Function> roles;
    return roles;
}

}  // namespace

Role::Role(std::string roleName, Function function) : name(std::move(roleName)) {
    if (!Roles().emplace(name, function).second) {
        throw std::logic_error("two roles are called " + name);
    }
}

void Say(const std::string& line) {
    std::cout << line + '\n' << std::flush;
}

std::string Hear() {
    std::string line;
    std::getline(std::cin, line);
    return line;
}

std::optional<std::string> ChildProcess::Receive(std::chrono::milliseconds patience) {
    // One read may bring half a line or several; what is left over waits in unread_ for the next
    // call.
    while (unread_.find('\n') == std::string::npos) {
        const std::string more = ReadOutput(patience);
        if (more.empty()) {
            return std::nullopt;
        }
        unread_ += more;
    }
    std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    std::erase(line, '\r');
    return line;
}

}  // namespace ZURARADir::test

int main(int argc, char** argv) {
    using namespace ZURARADir::test;
    PrepareProcess();
    if (argc >= 3 && argv[1] == std::string("--role")) {
        const int result = Roles().at(argv[2])(Arguments(argv + 3, argv + argc));
        // No test runner counts the expectations that fail inside a role.
        return testing::Test::HasFailure() ? EXIT_FAILURE : result;
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
