#pragma once

#include <cstdint>

#include "qorrvarc/export.h"

namespace ZURARADir {

/// One of the codes below or, from an open with ARC_CREATE_ALWAYS that cannot replace the existing
/// file, the Win32 error that says why: 5 when it may not be written, 32 when it is in use.
using ARC_RESULT = std::uint32_t;

enum ARC_RESULT_CODE : std::uint32_t {
    ARC_S_OK = 0,
    ARC_E_FAILED = 1,            ///< Among others: a file cannot be written, a value is damaged.
    ARC_E_INVALID_ARG = 2,       ///< Among others: text that XML 1.0 cannot carry.
    ARC_E_OUT_OF_MEMORY = 3,     ///< Memory ran out inside an operation.
    ARC_E_UNEXPECTED = 4,        ///< Mostly: the file lacks an item, or its text does not convert.
    ARC_E_SYSTEM = 5,            ///< A lock, the shared registry, a folder or the digest failed.
    ARC_E_FILE_EXISTS = 8,       ///< With ARC_CREATE_NEW.
    ARC_E_FILE_NOT_FOUND = 9,    ///< With ARC_OPEN_EXISTING.
    ARC_E_INVALID_ARCHIVE = 10,  ///< Not well-formed, of another kind, or wrongly named.
    ARC_E_NOT_FOUND = 13,        ///< No such store, record or field.
    ARC_E_ALREADY_EXISTS = 14,   ///< The store, record or entry to add is there.
    ARC_E_ELEMENT_MISSING = 16,  ///< A store or data set lacks a part that the operation needs.
    ARC_E_COM_ERROR = 17,        ///< The XML parser cannot run, as on a thread without COM.
    ARC_E_NOT_SUPPORTED = 18,    ///< This kind of data set has no such property.
    ARC_E_FILE_IO = 19,          ///< The file is in use.
    ARC_E_TXN_REFUSED_7 = 20,    ///< The transaction service answered 0xE02B0007.
    ARC_E_TXN_REFUSED_9 = 21,    ///< The transaction service answered 0xE02B0009.
    ARC_E_TXN_REFUSED_A = 22,    ///< The transaction service answered 0xE02B000A.
    ARC_E_PATH_NOT_FOUND = 23,   ///< A folder of the archive's path would lie inside a file.
    ARC_E_FAIL_HRESULT = 0x80004005,  ///< An internal state that should not arise.
};

/// A failure that no result could report. It is thrown by pointer, and whoever catches it deletes
/// it.
class QORRVARC_API CRVArcError {
public:
    explicit CRVArcError(ARC_RESULT code);

    /// The code that it was made with.
    ARC_RESULT GetErrorCode() const;

private:
    ARC_RESULT code_;
};

}  // namespace ZURARADir
