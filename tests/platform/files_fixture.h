#pragma once

#include "platform/files.h"
#include "tests/support/sandbox.h"

namespace ZURARADir::platform {

/// The code of the FileError that the action throws, if it throws one.
template <class Action>
Win32Error ErrorOf(Action action) {
    try {
        action();
        return kErrorSuccess;
    } catch (const FileError& error) {
        return error.Code();
    }
}

/// Starts with one file, the archive, which holds "old content".
class Files : public test::Sandbox {
protected:
    Files() { test::WriteBytes(archive_, "old content"); }

    Win32Error OpenError(const std::wstring& path, FileUse use, FileUse shared = kUseNothing) {
        return ErrorOf([&] { system_.Open(path, use, shared); });
    }

    std::unique_ptr<File> CreateReplacement() {
        return system_.CreateTemporary(temporaryPath_, &archivePath_, kFileAttributeNormal);
    }

    std::unique_ptr<File> CreateNew(const std::wstring& path) {
        return system_.CreateTemporary(path, nullptr, kFileAttributeNormal);
    }

    FileSystem& system_ = FileSystem::System();
    const std::filesystem::path archive_ = Folder() / "archive";
    const std::filesystem::path temporary_ = Folder() / "temporary";
    const std::wstring archivePath_ = PathOf(L"archive");
    const std::wstring temporaryPath_ = PathOf(L"temporary");
};

}  // namespace ZURARADir::platform
