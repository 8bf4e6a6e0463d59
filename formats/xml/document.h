#pragma once

#include <string>

#include "formats/xml/node_holder.h"
#include "formats/xml/values.h"

namespace xmlbind {

/// A handle on a document node, with the operations that every document class has. Loading does
/// not validate, and throws DataSourceUnavailableException; saving throws
/// DataTargetUnavailableException.
class DocumentHolder : public XmlNodeHolder {
public:
    using XmlNodeHolder::XmlNodeHolder;

    /// Lets go of the document, which lives on while other handles refer to it.
    void DestroyDocument() { *this = {}; }

    /// The document element, whatever its name; a handle without a node when there is none.
    XmlNodeHolder GetDocumentElement() const { return XmlNodeHolder(RequireNode().FirstElement()); }

    /// These write a declaration that names the encoding. Where only the name is given, "UTF-16"
    /// gets a byte-order mark and "UTF-16BE" is big-endian.
    void SaveToFile(const std::wstring& path, bool pretty,
                    const std::wstring& encoding = L"UTF-8") const;
    void SaveToFile(const std::wstring& path, bool pretty, const std::wstring& encoding,
                    bool bigEndian, bool byteOrderMark) const;
    Bytes SaveToBinary(bool pretty, const std::wstring& encoding) const;
    Bytes SaveToBinary(bool pretty, const std::wstring& encoding, bool bigEndian,
                       bool byteOrderMark) const;

    /// These keep the document's own declaration. The bytes are in the encoding that it names, else
    /// in UTF-8, without a byte-order mark.
    Bytes SaveToBinary(bool pretty) const;
    std::wstring SaveToString(bool pretty) const;

    void SetSchemaLocation(const std::wstring& location) const;
    [[noreturn]] void SetDTDLocation(const std::wstring& location) const;

protected:
    static NodePtr ParseFile(const std::wstring& path);
    static NodePtr ParseString(const std::wstring& text);
    static NodePtr ParseBinary(ByteSpan bytes);
};

/// The base of a schema's document class.
template <class Class>
class XmlDocument : public DocumentHolder {
public:
    using DocumentHolder::DocumentHolder;

    static Class CreateDocument() { return Class(Node::NewDocument()); }
    static Class LoadFromFile(const std::wstring& path) { return Class(ParseFile(path)); }
    static Class LoadFromString(const std::wstring& text) { return Class(ParseString(text)); }
    static Class LoadFromBinary(ByteSpan bytes) { return Class(ParseBinary(bytes)); }
};

}  // namespace xmlbind
