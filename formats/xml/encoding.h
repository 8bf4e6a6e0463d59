#pragma once

#include <string>

#include "formats/xml/values.h"

namespace xmlbind {

/// The encoding in which a document is saved.
struct Encoding {
    /// Big-endian for "UTF-16BE" and with a byte-order mark for "UTF-16", in any letter case.
    static Encoding Named(const std::wstring& name);

    std::wstring name;
    bool bigEndian = false;
    bool byteOrderMark = false;
};

/// Recodes a written document to UTF-8, UTF-16, ISO-8859-1 or US-ASCII: those that every parser of
/// the library reads. Any other name, or a character that the encoding lacks, throws
/// DataTargetUnavailableException.
Bytes Encode(Bytes utf8, const Encoding& encoding);

}  // namespace xmlbind
