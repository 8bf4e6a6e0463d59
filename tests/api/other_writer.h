#pragma once

#include "tests/api/config_archive.h"
#include "tests/support/child_process.h"

namespace ZURARADir::test {

/// A path on its way to a child process, and back.
inline std::string ArgumentOf(const std::wstring& path) {
    return std::filesystem::path(path).string();
}

inline std::wstring PathIn(const Arguments& arguments) {
    return std::filesystem::path(arguments.at(0)).wstring();
}

inline const Role kWriter("writer", [](const Arguments& arguments) {
    const Manager manager;
    Say("opening");
    auto archive = manager.OpenToWrite(kConfig, PathIn(arguments));
    Say("open");
    for (std::string count; !(count = Hear()).empty();) {
        SaveRecord(archive, Counter(std::stoi(count)));
        Say("saved");
    }
    return 0;
});

/// A process that opens an archive for writing and keeps it open.
class OtherWriter : public ChildProcess {
public:
    explicit OtherWriter(const std::wstring& path) : ChildProcess(kWriter, {ArgumentOf(path)}) {
        EXPECT_EQ(Receive(), "opening");
    }

    bool GetsIn() { return Receive() == "open"; }

    void Save(std::uint32_t count) {
        Send(std::to_string(count));
        EXPECT_EQ(Receive(), "saved");
    }

    void Close() {
        Send("");
        EXPECT_EQ(Wait(), 0);
    }
};

}  // namespace ZURARADir::test
