#pragma once

#include <filesystem>

/// What the test support itself needs of the system; win32/ and posix/ implement it.
namespace ZURARADir::test {

/// Readies a test program or one of its children. On Windows every thread can use COM afterwards.
void PrepareProcess();

/// Moves the special folders and the named objects below a folder, where the system allows it.
void RedirectMachineInto(const std::filesystem::path& root);

}  // namespace ZURARADir::test
