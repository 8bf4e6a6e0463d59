/*
 * Checks the Windows file system object against real files in a sandbox: what a replacement keeps
 * of the file it replaces, which errors refuse an operation, and how long paths and busy files are
 * handled. The fixture starts with an archive that says "old"; a test may write "new" to a
 * temporary file modelled on it and rename that over the archive. ErrorOf turns a thrown FileError
 * into its code, so that refusals can be compared.
 */
#include <windows.h>

#include <sddl.h>

#include <functional>
#include <future>

#include "platform/accounts.h"
#include "platform/win32/disk_file.h"
#include "tests/platform/win32/security.h"
#include "tests/support/sandbox.h"

namespace ZURARADir::platform {
namespace {

using test::ReadBytes;

Win32Error ErrorOf(const std::function<void()>& operation) {
    try {
        operation();
        return kErrorSuccess;
    } catch (const FileError& error) {
        return error.Code();
    }
}

std::wstring SecurityTextOf(const std::wstring& path) {
    auto descriptor = test::SecurityOf(OpenExisting(path, READ_CONTROL, kShareAll).get());
    LocalMemory<LPWSTR> text;
    EXPECT_TRUE(ConvertSecurityDescriptorToStringSecurityDescriptorW(
        descriptor.data(), SDDL_REVISION_1,
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
        Out(text), nullptr));
    // EXPECT_TRUE does not leave the function, so the text may still be null here, and no wstring
    // may be built from null.
    return text ? text.get() : L"";
}

class WindowsFiles : public test::Sandbox {
protected:
    WindowsFiles() { test::WriteBytes(archive_, "old"); }

    void WriteTemporary(std::uint32_t attributes = kFileAttributeNormal) {
        const auto file = files_.CreateTemporary(temporary_, &archive_, attributes);
        ASSERT_NE(file, nullptr);
        file->Write(test::Bytes{'n', 'e', 'w'});
    }

    void Replace() { files_.Rename(temporary_, archive_, nullptr); }

    FileSystem& files_ = FileSystem::System();
    std::wstring archive_ = PathOf(L"archive.xml");
    std::wstring temporary_ = PathOf(L"archive.tmp");
};

TEST_F(WindowsFiles, AReplacementKeepsAttributesAndSecurityAndAddsTheGivenAttributes) {
    std::wstring user;
    ASSERT_EQ(GetUserSidString(user), kErrorSuccess);
    LocalMemory<PSECURITY_DESCRIPTOR> ownerOnly;
    // A protected DACL with a single entry, full access for this user, takes nothing from the
    // folder, so its text differs from the inherited one.
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        (L"D:P(A;;FA;;;" + user + L")").c_str(), SDDL_REVISION_1, Out(ownerOnly), nullptr));
    ASSERT_TRUE(SetFileAttributesW(archive_.c_str(), FILE_ATTRIBUTE_HIDDEN));
    const std::wstring inherited = SecurityTextOf(archive_);
    ASSERT_TRUE(SetFileSecurityW(archive_.c_str(), DACL_SECURITY_INFORMATION, ownerOnly.get()));
    const std::wstring restricted = SecurityTextOf(archive_);
    ASSERT_NE(restricted, inherited);

    // This handle shares nothing, yet goes into the rename, where Replace passes none.
    auto held = files_.Open(archive_, kUseWrite, kUseNothing);
    WriteTemporary(kFileAttributeSystem);
    EXPECT_EQ(SecurityTextOf(temporary_), restricted);
    files_.Rename(temporary_, archive_, std::move(held));

    EXPECT_EQ(ReadBytes(archive_), "new");
    EXPECT_EQ(SecurityTextOf(archive_), restricted);
    constexpr DWORD kBoth = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    EXPECT_EQ(GetFileAttributesW(archive_.c_str()) & kBoth, kBoth);
}

TEST_F(WindowsFiles, ANewFileTakesAttributesButNoFlags) {
    // If the delete flag were let through, the file would vanish when the returned handle closes
    // at the end of this statement.
    files_.CreateTemporary(temporary_, nullptr, kFileAttributeSystem | FILE_FLAG_DELETE_ON_CLOSE);
    ASSERT_TRUE(files_.Exists(temporary_));
    EXPECT_TRUE(GetFileAttributesW(temporary_.c_str()) & FILE_ATTRIBUTE_SYSTEM);
}

TEST_F(WindowsFiles, AReadOnlyFileIsNeitherWrittenNorRemoved) {
    ASSERT_TRUE(SetFileAttributesW(archive_.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(ErrorOf([&] { files_.Open(archive_, kUseWrite, kUseNothing); }), kErrorAccessDenied);
    EXPECT_EQ(ErrorOf([&] { files_.Remove(archive_); }), kErrorAccessDenied);
    SetFileAttributesW(archive_.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsFiles, AFileInUseIsWaitedForBrieflyButNotForEver) {
    WriteTemporary();
    // The removal comes last because the other two need the archive, and Replace uses up the one
    // temporary file.
    const std::function<void()> operations[] = {
        [&] { files_.Open(archive_, kUseWrite, kUseNothing); },
        [&] { Replace(); },
        [&] { files_.Remove(archive_); },
    };
    for (const auto& operation : operations) {
        auto scanner = files_.Open(archive_, kUseRead, kUseRead);
        EXPECT_EQ(ErrorOf(operation), kErrorSharingViolation);

        // The 20 ms let the second attempt run into the reader's handle before it closes; after
        // that the attempt must succeed by itself.
        auto result = std::async(std::launch::async, ErrorOf, operation);
        result.wait_for(std::chrono::milliseconds(20));
        scanner.reset();
        EXPECT_EQ(result.get(), kErrorSuccess);
    }
}

TEST_F(WindowsFiles, TheTemporaryFileMayHaveAPathBeyondTheClassicLimit) {
    // Pads the path to 264 characters, as MAX_PATH is 260.
    temporary_.resize(MAX_PATH + 4, L't');
    WriteTemporary();
    Replace();
    EXPECT_EQ(ReadBytes(archive_), "new");
}

}  // namespace
}  // namespace ZURARADir::platform
