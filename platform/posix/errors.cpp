#include "platform/posix/errors.h"

namespace ZURARADir::platform {

Win32Error ToWin32Error(int error) {
    switch (error) {
        case ENOENT:
            return kErrorFileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case EILSEQ:
            return kErrorPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EBADF:
            return kErrorAccessDenied;
        case ENOMEM:
            return kErrorOutOfMemory;
        case EAGAIN:
        case EBUSY:
        case ETXTBSY:
            return kErrorSharingViolation;
        case EEXIST:
            return kErrorFileExists;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kErrorDiskFull;
        default:
            return kErrorGeneralFailure;
    }
}

}  // namespace ZURARADir::platform
