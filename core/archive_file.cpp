#include "core/archive_file.h"

#include <algorithm>

#include "core/errors.h"
#include "platform/seam.h"
#include "platform/text.h"

namespace ZURARADir {
namespace {

using platform::File;
using platform::FileError;

platform::FileSystem& Files() {
    return platform::Seam<platform::FileSystem>::Get();
}

/// Runs file operations, and raises their failure as a result code.
template <class Operations>
auto Raising(const Operations& operations) {
    try {
        return operations();
    } catch (const FileError& error) {
        Fail(error.Code() == platform::kErrorSharingViolation ? ARC_E_FILE_IO : ARC_E_FAILED);
    }
}

/// With its closing separator.
std::wstring FolderOf(const std::wstring& path) {
    return path.substr(0, path.rfind(platform::kPathSeparator) + 1);
}

/// The same for every save of a file, so that the next one finds what a killed process left. It is
/// made from a hash (FNV-1a), because the file's own name may be as long as a name can be.
std::wstring TemporaryPathFor(const std::wstring& path) {
    const std::wstring folder = FolderOf(path);
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const std::uint8_t byte : platform::ToUtf8(path.substr(folder.size()))) {
        hash = (hash ^ byte) * 0x100000001B3;
    }
    return folder + L".qorrvarc-" + std::to_wstring(hash) + L".tmp";
}

void DiscardTemporary(const std::wstring& path) {
    Guarded([&] { DeleteArchiveFile(path); });
}

/// Holding the file alone shows that it may be written and that nobody is using it.
std::unique_ptr<File> OpenOriginal(const std::wstring& path, Writing writing) {
    try {
        return Files().Open(path, platform::kUseRead | platform::kUseWrite, platform::kUseNothing);
    } catch (const FileError& error) {
        Require(writing == Writing::Save, error.Code());
        throw;
    }
}

/// Null where the original has to be overwritten or deleted.
std::unique_ptr<File> CreateSuccessor(const std::wstring& temporary, const std::wstring& original,
                                      std::uint32_t attributes) {
    try {
        return Files().CreateTemporary(temporary, &original, attributes);
    } catch (const FileError& error) {
        // A leftover that this account may not remove must not block every save from now on.
        if (error.Code() == platform::kErrorFileExists) {
            return nullptr;
        }
        throw;
    }
}

Bytes ReadAll(File& file) {
    std::uint32_t size = 0;
    Require(SizeToDWord(file.Size(), &size), ARC_E_FAILED);
    Bytes content(size);
    file.Read(content);
    return content;
}

void WriteAll(File& file, ByteSpan content) {
    file.Write(content);
    file.Truncate(content.size());
    file.Flush();
}

}  // namespace

bool CheckFileExtension(const std::wstring& path, const std::vector<std::wstring>& extensions,
                        bool ignoreCase) {
    const auto fold = [&](const std::wstring& text) {
        return ignoreCase ? platform::ToLower(text) : text;
    };
    return std::ranges::any_of(extensions, [&](const std::wstring& extension) {
        return fold(path).find(fold(extension)) != std::wstring::npos;
    });
}

std::wstring FullArchivePath(const std::wstring& path) {
    Require(path.find(L'\0') == std::wstring::npos, ARC_E_INVALID_ARG);
    return Raising([&] { return Files().FullPath(path); });
}

bool FileExists(const std::wstring& path) {
    return Raising([&] { return Files().Exists(path); });
}

void CreateArchiveFolder(const std::wstring& path) {
    try {
        Files().CreateFolders(FolderOf(path));
    } catch (const FileError& error) {
        Fail(error.Code() == platform::kErrorPathNotFound ? ARC_E_PATH_NOT_FOUND : ARC_E_FAILED);
    }
}

void DeleteArchiveFile(const std::wstring& path) {
    try {
        Files().Remove(path);
    } catch (const FileError& error) {
        Require(error.Code() != platform::kErrorFileNotFound, ARC_E_FILE_NOT_FOUND);
        Fail(error.Code());
    }
}

std::unique_ptr<File> OpenArchiveFile(const std::wstring& path, platform::FileUse use,
                                      platform::FileUse shared) {
    return Raising([&] { return Files().Open(path, use, shared); });
}

Bytes ReadWholeFile(File& file) {
    Bytes content = Raising([&] { return ReadAll(file); });
    Require(!content.empty(), ARC_E_UNEXPECTED);
    return content;
}

void WriteFileSafely(const std::wstring& path, ByteSpan content, std::uint32_t attributes,
                     Writing writing) {
    Raising([&] {
        const std::wstring target = Files().FinalPath(path);
        const std::wstring temporaryPath = TemporaryPathFor(target);
        auto original = Files().Exists(target) ? OpenOriginal(target, writing) : nullptr;

        DiscardTemporary(temporaryPath);
        auto temporary = original ? CreateSuccessor(temporaryPath, target,
                                                    writing == Writing::Save ? 0 : attributes)
                                  : Files().CreateTemporary(temporaryPath, nullptr, attributes);
        if (!temporary && writing == Writing::Save) {
            return OverwriteFile(*original, content);
        }
        if (!temporary) {
            // A creation never writes over the old file, whose other names keep their content:
            // it goes as a deletion would remove it, and a new file takes its name. A leftover
            // that is still there would keep the new one from being made, so nothing is deleted.
            Require(!Files().Exists(temporaryPath), ARC_E_FAILED);
            original.reset();
            DeleteArchiveFile(target);
            temporary = Files().CreateTemporary(temporaryPath, nullptr, attributes);
        }
        try {
            temporary->Write(content);
            temporary->Flush();
            temporary.reset();
            Files().Rename(temporaryPath, target, std::move(original));
        } catch (...) {
            temporary.reset();
            DiscardTemporary(temporaryPath);
            throw;
        }
        Files().FlushFolder(FolderOf(target));
    });
}

void DiscardLeftoverOf(const std::wstring& path) {
    Guarded([&] { DiscardTemporary(TemporaryPathFor(Files().FinalPath(path))); });
}

void OverwriteFile(File& file, ByteSpan content) {
    Raising([&] {
        const Bytes old = ReadAll(file);
        file.Reserve(content.size());
        try {
            WriteAll(file, content);
        } catch (const FileError&) {
            Guarded([&] { WriteAll(file, old); });
            throw;
        }
    });
}

}  // namespace ZURARADir
