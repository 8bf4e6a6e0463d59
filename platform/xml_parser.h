#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

/// The system's XML parser: MSXML 6 on Windows, Expat elsewhere. It refuses a document type
/// declaration, and so expands no entity and reads nothing external.
namespace ZURARADir::platform {

/// The deepest nesting of elements that a document may have; its document element is at depth 1.
inline constexpr int kMaxXmlDepth = 256;

/// The document is not well-formed, has a document type declaration, or is nested too deeply.
struct XmlSyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The parser itself failed, as MSXML does on a thread without COM.
struct XmlEngineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

/// Receives a document in document order. Texts are UTF-8 with their references resolved, and are
/// valid during the call only. Names keep their prefixes: namespaces are the receiver's business.
/// What a member throws ends the parse and reaches its caller.
class XmlEvents {
public:
    /// The XML declaration, if the document has one. What it leaves out is empty.
    virtual void Declaration(std::string_view version, std::string_view encoding,
                             std::string_view standalone) = 0;

    /// Namespace declarations are among the attributes, anywhere. A parser may repeat the default
    /// namespace on an element that only inherits it.
    virtual void StartElement(std::string_view name, std::span<const XmlAttribute> attributes) = 0;
    virtual void EndElement() = 0;

    /// Character data or CDATA inside the document element, blanks included, in any number of runs.
    virtual void Characters(std::string_view text) = 0;
    virtual void Comment(std::string_view text) = 0;
    virtual void Instruction(std::string_view target, std::string_view data) = 0;

protected:
    ~XmlEvents() = default;
};

/// The encoding follows from the byte-order mark, else from the declaration, else it is UTF-8.
void ParseXmlBytes(std::span<const std::uint8_t> bytes, XmlEvents& events);

/// An encoding named in the declaration is reported and has no effect.
void ParseXmlText(std::wstring_view text, XmlEvents& events);

/// Asks MSXML, if it is loaded, to let go of what it no longer needs: 0 when it was asked, else 1.
/// The argument is not read.
std::uint32_t UnloadXmlEngine(std::uint32_t reserved) noexcept;

}  // namespace ZURARADir::platform
