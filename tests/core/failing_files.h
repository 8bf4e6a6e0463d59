#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/seam.h"

namespace ZURARADir::test {

/// While it lives, the library's file operations pass through it on their way to the system. A step
/// is called as the member of File or FileSystem is.
class FailingFiles final : private platform::FileSystem {
public:
    /// The next such step fails, or the one after `passing` more of them. A write stores half of
    /// its bytes first.
    void FailOnce(std::string step, platform::Win32Error error = platform::kErrorDiskFull,
                  int passing = 0);

    /// From now on no file can take the place of another.
    void RefuseReplacements() { refusesReplacements_ = true; }

    /// The steps since the last call.
    std::vector<std::string> TakeSteps() { return std::exchange(steps_, {}); }

    /// The path that was last given to a temporary file.
    const std::wstring& Temporary() const { return temporary_; }

private:
    class WatchedFile;

    void Step(const std::string& name);

    std::wstring FullPath(const std::wstring& path) override;
    std::wstring FinalPath(const std::wstring& path) override;
    bool Exists(const std::wstring& path) override;
    void CreateFolders(const std::wstring& path) override;
    std::unique_ptr<platform::File> Open(const std::wstring& path, platform::FileUse use,
                                         platform::FileUse shared) override;
    std::unique_ptr<platform::File> CreateTemporary(const std::wstring& path,
                                                    const std::wstring* original,
                                                    std::uint32_t attributes) override;
    void Rename(const std::wstring& from, const std::wstring& to,
                std::unique_ptr<platform::File> replaced) override;
    void FlushFolder(const std::wstring& path) override;
    void Remove(const std::wstring& path) override;

    std::string failing_;
    platform::Win32Error error_ = platform::kErrorSuccess;
    int passing_ = 0;
    bool refusesReplacements_ = false;
    std::vector<std::string> steps_;
    std::wstring temporary_;
    platform::Seam<platform::FileSystem> seam_{*this};
};

}  // namespace ZURARADir::test
