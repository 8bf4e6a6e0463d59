/*
 * Loads documents from a file, a string or bytes, and saves them back. Every load passes through
 * Load, which feeds parser events to a TreeBuilder and turns parser failures into the library's
 * own exceptions. Saving writes the tree as UTF-8 first and recodes those bytes afterwards; the
 * file variants only add the writing of the finished bytes. Callers choose between a new
 * declaration that names the requested encoding and the one the document already has.
 */
#include "formats/xml/document.h"

#include "formats/xml/dom_ops.h"
#include "formats/xml/encoding.h"
#include "formats/xml/tree_builder.h"
#include "formats/xml/writer.h"
#include "platform/files.h"
#include "platform/seam.h"
#include "platform/text.h"

namespace xmlbind {
namespace {

using platform::FileSystem;
using platform::FromUtf8;
using platform::Seam;

/// Builds the tree of what `parse` reports. `source` starts the message of a failure.
template <class Parse>
NodePtr Load(const std::wstring& source, const Parse& parse) {
    // The builder lives inside the try block, so a failure part of the way through discards the
    // partial tree and the caller gets no node.
    try {
        TreeBuilder builder;
        parse(builder);
        return builder.Document();
    } catch (const platform::XmlEngineError& error) {
        // Kept apart from a syntax error so that callers can tell an engine that did not run from
        // a bad document. Both end up as DataSourceUnavailableException or a class derived from
        // it.
        throw EngineUnavailableException(source + L"COM error while loading: " +
                                         FromUtf8(error.what()));
    } catch (const platform::XmlSyntaxError& error) {
        throw DataSourceUnavailableException(source + L"Parse error while loading: " +
                                             FromUtf8(error.what()));
    }
}

Bytes ReadWholeFile(const std::wstring& path) {
    try {
        const auto file =
            Seam<FileSystem>::Get().Open(path, platform::kUseRead, platform::kUseRead);
        Bytes bytes(file->Size());
        file->Read(bytes);
        return bytes;
    } catch (const platform::FileError&) {
        // Thrown as a syntax error because Load translates that type. For a path "a.xml" the
        // caller sees "a.xml: Parse error while loading: the file cannot be read".
        throw platform::XmlSyntaxError("the file cannot be read");
    }
}

void WriteWholeFile(const std::wstring& path, ByteSpan bytes) {
    try {
        FileSystem& files = Seam<FileSystem>::Get();
        const auto file =
            files.Exists(path)
                ? files.Open(path, platform::kUseWrite, platform::kUseNothing)
                : files.CreateTemporary(path, nullptr, platform::kFileAttributeNormal);
        file->Write(bytes);
        // An existing file is opened with its old content. Writing 100 bytes over a file of 300
        // would leave the last 200 behind, so the file is cut to the new length.
        file->Truncate(bytes.size());
    } catch (const platform::FileError&) {
        throw DataTargetUnavailableException(L"Could not open file " + path + L" for writing.");
    }
}

// Takes what stands between the single quotes: version='1.0' encoding='UTF-16' gives UTF-16.
// Without such an entry the result is UTF-8.
std::wstring EncodingNamedIn(std::string_view declaration) {
    constexpr std::string_view kStart = "encoding='";
    const auto start = declaration.find(kStart);
    if (start == declaration.npos) {
        return L"UTF-8";
    }
    declaration.remove_prefix(start + kStart.size());
    return FromUtf8(declaration.substr(0, declaration.find('\'')));
}

Bytes SaveDeclaring(const Node& document, bool pretty, const Encoding& encoding) {
    // The name goes into the declaration as the caller spelled it, although Encode compares it
    // without regard to case.
    const std::string declaration =
        R"(version="1.0" encoding=")" + platform::ToUtf8(encoding.name) + '"';
    return Encode(WriteDocument(document, declaration, pretty), encoding);
}

}  // namespace

NodePtr DocumentHolder::ParseFile(const std::wstring& path) {
    // The file is read inside the callback, not before the call, so that Load also catches a
    // failure to read and puts the path in front of its message.
    return Load(path + L": ", [&](auto& events) { ParseXmlBytes(ReadWholeFile(path), events); });
}

NodePtr DocumentHolder::ParseString(const std::wstring& text) {
    return Load(L"", [&](auto& events) { ParseXmlText(text, events); });
}

NodePtr DocumentHolder::ParseBinary(ByteSpan bytes) {
    return Load(L"", [&](auto& events) { ParseXmlBytes(bytes, events); });
}

void DocumentHolder::SaveToFile(const std::wstring& path, bool pretty,
                                const std::wstring& encoding) const {
    // The bytes are complete before WriteWholeFile opens anything. A handle without a node, an
    // unknown encoding or a character it lacks therefore throws while the old file is still
    // intact.
    WriteWholeFile(path, SaveToBinary(pretty, encoding));
}

void DocumentHolder::SaveToFile(const std::wstring& path, bool pretty, const std::wstring& encoding,
                                bool bigEndian, bool byteOrderMark) const {
    WriteWholeFile(path, SaveToBinary(pretty, encoding, bigEndian, byteOrderMark));
}

Bytes DocumentHolder::SaveToBinary(bool pretty, const std::wstring& encoding) const {
    return SaveDeclaring(RequireNode(), pretty, Encoding::Named(encoding));
}

Bytes DocumentHolder::SaveToBinary(bool pretty, const std::wstring& encoding, bool bigEndian,
                                   bool byteOrderMark) const {
    // Both flags are used as given here; nothing is derived from the name, unlike in the overload
    // above.
    return SaveDeclaring(RequireNode(), pretty, {encoding, bigEndian, byteOrderMark});
}

Bytes DocumentHolder::SaveToBinary(bool pretty) const {
    const std::string_view declaration = DeclarationOf(RequireNode());
    Encoding encoding = Encoding::Named(EncodingNamedIn(declaration));
    // Named asks for a mark when the declaration says UTF-16, but this overload writes none.
    encoding.byteOrderMark = false;
    return Encode(WriteDocument(RequireNode(), declaration, pretty), encoding);
}

std::wstring DocumentHolder::SaveToString(bool pretty) const {
    // These bytes are UTF-8 whatever encoding the declaration names, so they are decoded as UTF-8.
    // The declaration itself stays in the string unchanged.
    const Bytes utf8 = WriteDocument(RequireNode(), DeclarationOf(RequireNode()), pretty);
    return FromUtf8({reinterpret_cast<const char*>(utf8.data()), utf8.size()});
}

void DocumentHolder::SetSchemaLocation(const std::wstring& location) const {
    Node* const root = RequireNode().FirstElement();
    if (!root) {
        throw InvalidOperationException(
            L"You have to add a root element before setting schema location.");
    }
    const std::string uri(root->NamespaceUri().View());
    // Formatted before any attribute is set, so that an exception from here leaves the tree as it
    // was.
    const std::string value = xs::String::Format(location);
    if (uri.empty()) {
        XmlDomOps::SetSchemaInstanceAttribute(*root, "noNamespaceSchemaLocation", value);
    } else {
        // The value is a pair of namespace and location: a root in "urn:a" with location "a.xsd"
        // gets "urn:a a.xsd". A root without a namespace gets the location alone, under the other
        // attribute name.
        XmlDomOps::SetSchemaInstanceAttribute(*root, "schemaLocation", uri + ' ' + value);
    }
}

void DocumentHolder::SetDTDLocation(const std::wstring&) const {
    throw InvalidOperationException(L"This operation is not supported by MSXML.");
}

}  // namespace xmlbind
