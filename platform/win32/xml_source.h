#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ZURARADir::platform {

struct XmlDeclaration {
    std::string version;
    std::string encoding;
    std::string standalone;
};

/// A document made ready for MSXML, so that every build of it reads what Expat reads. The functions
/// that make one throw XmlSyntaxError for a NUL and for a document type declaration, which Wine's
/// build lets pass. Whether the rest is well-formed is for MSXML to judge.
struct XmlSource {
    static XmlSource FromBytes(std::span<const std::uint8_t> bytes);
    static XmlSource FromText(std::wstring_view text);

    /// Without a byte-order mark, in the encoding that they declare or else in UTF-8. The names of
    /// elements and attributes are masked, so that MSXML sees no namespaces: it cannot be told to
    /// leave them alone, and Wine's build loses declarations and prefixes.
    std::string bytes;

    /// As the document had it.
    std::optional<XmlDeclaration> declaration;
};

/// The name that the document had for a masked one.
std::string UnmaskName(std::string_view masked);

}  // namespace ZURARADir::platform
