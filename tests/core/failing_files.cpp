/*
 * Puts a named step in front of each file operation, where a test can make it fail. FailingFiles
 * does so for the file system and WatchedFile for the files it hands out; both go through Step,
 * which records the name and may throw. A WatchedFile keeps a reference to the FailingFiles that
 * made it, so it must not outlive that object.
 */
#include "tests/core/failing_files.h"

namespace ZURARADir::test {

using platform::File;

class FailingFiles::WatchedFile final : public File {
public:
    WatchedFile(FailingFiles& files, std::unique_ptr<File> file)
        : files_(files), file_(std::move(file)) {}

    std::uint64_t Size() override { return After("Size").Size(); }
    void Read(std::span<std::uint8_t> bytes) override { After("Read").Read(bytes); }
    void Reserve(std::uint64_t size) override { After("Reserve").Reserve(size); }
    void Truncate(std::uint64_t size) override { After("Truncate").Truncate(size); }
    void Flush() override { After("Flush").Flush(); }

    void Write(std::span<const std::uint8_t> bytes) override {
        // The first half is stored before the step can throw, so a failing write of 5 bytes leaves
        // 2 of them. A passing one then writes all 5, which relies on Write starting at the same
        // place each time.
        file_->Write(bytes.first(bytes.size() / 2));
        After("Write").Write(bytes);
    }

private:
    File& After(const char* step) {
        files_.Step(step);
        return *file_;
    }

    FailingFiles& files_;
    std::unique_ptr<File> file_;
};

void FailingFiles::FailOnce(std::string step, platform::Win32Error error, int passing) {
    failing_ = std::move(step);
    error_ = error;
    passing_ = passing;
}

void FailingFiles::Step(const std::string& name) {
    steps_.push_back(name);
    // The countdown moves only on the awaited name: with passing_ at 2, two such steps pass and
    // the third throws. Clearing the name first makes the failure happen once, and by then the
    // failed step is recorded.
    if (name == failing_ && passing_-- == 0) {
        failing_.clear();
        throw platform::FileError(error_);
    }
}

std::wstring FailingFiles::FullPath(const std::wstring& path) {
    Step("FullPath");
    return System().FullPath(path);
}

std::wstring FailingFiles::FinalPath(const std::wstring& path) {
    Step("FinalPath");
    return System().FinalPath(path);
}

bool FailingFiles::Exists(const std::wstring& path) {
    Step("Exists");
    return System().Exists(path);
}

void FailingFiles::CreateFolders(const std::wstring& path) {
    Step("CreateFolders");
    System().CreateFolders(path);
}

std::unique_ptr<File> FailingFiles::Open(const std::wstring& path, platform::FileUse use,
                                         platform::FileUse shared) {
    Step("Open");
    return std::make_unique<WatchedFile>(*this, System().Open(path, use, shared));
}

std::unique_ptr<File> FailingFiles::CreateTemporary(const std::wstring& path,
                                                    const std::wstring* original,
                                                    std::uint32_t attributes) {
    Step("CreateTemporary");
    temporary_ = path;
    // Null is the answer when a file would replace an original and replacements are refused. The
    // step and the path are recorded even so.
    auto file = original && refusesReplacements_
                    ? nullptr
                    : System().CreateTemporary(path, original, attributes);
    return file ? std::make_unique<WatchedFile>(*this, std::move(file)) : nullptr;
}

void FailingFiles::Rename(const std::wstring& from, const std::wstring& to,
                          std::unique_ptr<File> replaced) {
    Step("Rename");
    System().Rename(from, to, std::move(replaced));
}

void FailingFiles::FlushFolder(const std::wstring& path) {
    Step("FlushFolder");
    System().FlushFolder(path);
}

void FailingFiles::Remove(const std::wstring& path) {
    Step("Remove");
    System().Remove(path);
}

}  // namespace ZURARADir::test
