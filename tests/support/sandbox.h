#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ZURARADir::test {

using Bytes = std::vector<std::uint8_t>;

/// Gives a test a folder of its own. On Linux the special folders and the named objects, of the
/// test and of its child processes, lie in it too.
class Sandbox : public testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

    /// An empty folder for the test's files.
    std::filesystem::path Folder() const { return root_ / "files"; }

    /// The path of a file in that folder, as the library takes it.
    std::wstring PathOf(std::wstring_view name) const;

private:
    std::filesystem::path root_;
};

/// Whether a test may write to the machine's registry and special folders: always on Linux, where
/// they lie in the sandbox, and on Windows only when QORRVARC_TEST_DISPOSABLE_MACHINE is set.
bool MachineIsDisposable();

/// The number in an environment variable, which lengthens a bounded run, or else the default.
int NumberFromEnvironment(const char* name, int otherwise);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view content);

/// The content of a file below tests/, such as "formats/fixtures/owner.tpm".
std::string Fixture(std::string_view name);

/// The names in a folder, sorted.
std::vector<std::string> FileNames(const std::filesystem::path& folder);

/// The text with the first `from` replaced. The test fails if there is none.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

}  // namespace ZURARADir::test
