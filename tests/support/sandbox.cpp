#include "tests/support/sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/support/system.h"

namespace ZURARADir::test {

namespace fs = std::filesystem;

Sandbox::Sandbox() {
    std::random_device random;
    do {
        root_ = fs::canonical(fs::temp_directory_path()) / ("qorrvarc-" + std::to_string(random()));
    } while (!fs::create_directory(root_));
    fs::create_directory(Folder());
    RedirectMachineInto(root_);
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::wstring Sandbox::PathOf(std::wstring_view name) const {
    std::wstring tail(name);
    std::ranges::replace(tail, L'/', wchar_t{fs::path::preferred_separator});
    return (Folder() / "").make_preferred().wstring() + tail;
}

int NumberFromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << path;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteBytes(const fs::path& path, std::string_view content) {
    // Windows refuses to create anew a file that has the system attribute.
    if (fs::exists(path)) {
        fs::resize_file(path, 0);
    }
    std::ofstream file(path, std::ios::binary | std::ios::app);
    EXPECT_TRUE(file << content << std::flush) << "cannot write " << path;
}

std::string Fixture(std::string_view name) {
    return ReadBytes(fs::path(QORRVARC_TESTS_DIR) / name);
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const auto position = text.find(from);
    if (position == std::string::npos) {
        ADD_FAILURE() << "no " << from << " in " << text;
        return text;
    }
    return text.replace(position, from.size(), to);
}

}  // namespace ZURARADir::test
