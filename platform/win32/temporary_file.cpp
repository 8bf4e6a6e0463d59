#include "platform/win32/temporary_file.h"

#include <winioctl.h>

#include <vector>

#include "platform/win32/disk_file.h"
#include "platform/win32/paths.h"

namespace ZURARADir::platform {
namespace {

/// The attributes that a file can simply be given.
constexpr DWORD kPlainAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                   FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

/// A self-relative security descriptor; empty on a volume that keeps none.
using Descriptor = std::vector<std::uint8_t>;

Descriptor DescriptorOf(HANDLE file) {
    DWORD features = 0;
    if (GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &features, nullptr, 0) &&
        !(features & FILE_PERSISTENT_ACLS)) {
        return {};
    }
    constexpr SECURITY_INFORMATION kWanted =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    Descriptor descriptor;
    DWORD size = 0;
    while (!GetKernelObjectSecurity(file, kWanted, descriptor.data(), size, &size)) {
        CheckFileCall(GetLastError() == ERROR_INSUFFICIENT_BUFFER);
        descriptor.resize(size);
    }
    return descriptor;
}

Descriptor WithControl(Descriptor descriptor, SECURITY_DESCRIPTOR_CONTROL bits) {
    CheckFileCall(SetSecurityDescriptorControl(descriptor.data(), bits, bits));
    return descriptor;
}

UniqueHandle Create(const std::wstring& path, DWORD access, DWORD attributes, void* descriptor) {
    SECURITY_ATTRIBUTES security = {sizeof security, descriptor, FALSE};
    UniqueHandle file =
        OwnFileHandle(CreateFileW(SystemPath(path).c_str(), access, 0, &security, CREATE_NEW,
                                  attributes | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    CheckFileCall(file != nullptr);
    return file;
}

/// Gives a file exactly this DACL, with the marks that say what it has inherited.
void SetDacl(HANDLE file, Descriptor descriptor) {
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    CheckFileCall(GetSecurityDescriptorControl(descriptor.data(), &control, &revision));
    // Windows drops the one bit unless it comes with the other.
    if (control & SE_DACL_AUTO_INHERITED) {
        descriptor = WithControl(descriptor, SE_DACL_AUTO_INHERIT_REQ);
    }
    CheckFileCall(SetKernelObjectSecurity(file, DACL_SECURITY_INFORMATION, descriptor.data()));
}

/// Creating a file takes indexing and compression from its folder, whatever is asked for.
void SetAttributes(HANDLE file, DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_COMPRESSED) {
        USHORT format = COMPRESSION_FORMAT_DEFAULT;
        DWORD returned = 0;
        CheckFileCall(DeviceIoControl(file, FSCTL_SET_COMPRESSION, &format, sizeof format, nullptr,
                                      0, &returned, nullptr));
    }
    FILE_BASIC_INFO basic = {};
    basic.FileAttributes = (attributes & kPlainAttributes) | FILE_ATTRIBUTE_ARCHIVE;
    CheckFileCall(SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic));
}

UniqueHandle CreateLike(const std::wstring& path, DWORD attributes, const Descriptor& descriptor) {
    // Protected at first, or the folder would add what it hands down.
    Descriptor initial =
        descriptor.empty() ? descriptor : WithControl(descriptor, SE_DACL_PROTECTED);
    UniqueHandle file = Create(path, GENERIC_READ | GENERIC_WRITE | WRITE_DAC,
                               FILE_ATTRIBUTE_NORMAL, initial.empty() ? nullptr : initial.data());
    try {
        SetAttributes(file.get(), attributes);
        if (!descriptor.empty()) {
            SetDacl(file.get(), descriptor);
        }
    } catch (...) {
        file.reset();
        DeleteFileW(SystemPath(path).c_str());
        throw;
    }
    return file;
}

}  // namespace

UniqueHandle CreateNewFile(const std::wstring& path, DWORD attributes) {
    return Create(path, GENERIC_WRITE, attributes & (kPlainAttributes | FILE_ATTRIBUTE_ENCRYPTED),
                  nullptr);
}

UniqueHandle CreateReplacement(const std::wstring& path, const std::wstring& original,
                               DWORD attributes) {
    try {
        const UniqueHandle model =
            OpenExisting(original, READ_CONTROL | FILE_READ_ATTRIBUTES, kShareAll);
        CheckFileCall(model != nullptr);
        const BY_HANDLE_FILE_INFORMATION information = InformationOf(model.get());
        // A new encrypted file would shut out everybody else who holds a key to the old one.
        if (information.nNumberOfLinks > 1 ||
            (information.dwFileAttributes & FILE_ATTRIBUTE_ENCRYPTED) || !MayDelete(original)) {
            return nullptr;
        }
        return CreateLike(path, information.dwFileAttributes | (attributes & kPlainAttributes),
                          DescriptorOf(model.get()));
    } catch (const FileError& error) {
        if (error.Code() == ERROR_ACCESS_DENIED || error.Code() == ERROR_INVALID_OWNER) {
            return nullptr;
        }
        throw;
    }
}

}  // namespace ZURARADir::platform
