/*
 * Writes a tree as UTF-8 XML, in one pass from the top, into a single byte buffer. Writer::Write
 * handles the top level, and WriteNode, WriteElement and WriteChildren call each other down the
 * tree. A NamespaceScope follows the declarations in force, so that one is added where a name's
 * prefix does not yet stand for its namespace. Pretty output breaks lines only where the content
 * is markup, so text is not altered.
 */
#include "formats/xml/writer.h"

#include "formats/xml/errors.h"
#include "formats/xml/namespaces.h"
#include "platform/xml_parser.h"

namespace xmlbind {
namespace {

// Where escaped text will stand: quotes, line feeds and tabs need references just in an attribute.
enum class Place { Text, Attribute };

/// A parser would turn a literal CR into LF, and in an attribute CR, LF and tab into blanks.
std::string_view ReferenceFor(char character, Place place) {
    // An empty result means that the character is written as it is.
    const bool inAttribute = place == Place::Attribute;
    switch (character) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '\r':
            return "&#13;";
        case '"':
            return inAttribute ? "&quot;" : "";
        case '\n':
            return inAttribute ? "&#10;" : "";
        case '\t':
            return inAttribute ? "&#9;" : "";
        default:
            return "";
    }
}

/// Most of an archive is hexadecimal text. The loop has no branch, so that it is vectorised.
bool MayNeedReferences(std::string_view text) {
    std::uint8_t found = 0;
    for (const std::uint8_t c : text) {
        // May say yes without need, for a tab in element text for instance, which costs time but
        // does not change the output. The bytes are unsigned, so those of non-ASCII characters do
        // not pass for control characters.
        found |= (c <= '\r') | (c == '"') | (c == '&') | (c == '<') | (c == '>');
    }
    return found != 0;
}

/// About what a node takes in the output, and rather more than less.
std::size_t EstimateSize(const Node& node) {
    constexpr std::size_t kMarkup = 24;
    // The name counts twice, for the start and the end tag. The sum merely reserves memory, so
    // references that lengthen the text do no harm.
    std::size_t size = kMarkup + 2 * node.Name().View().size() + node.Value().View().size();
    for (const Attribute& attribute : node.Attributes()) {
        size += kMarkup + attribute.name.View().size() + attribute.value.View().size();
    }
    for (const Node* child = node.FirstChild(); child; child = child->NextSibling()) {
        size += EstimateSize(*child);
    }
    return size;
}

bool IsDeclaration(const Node& node) {
    return node.GetKind() == Node::Kind::Instruction && node.Name() == "xml";
}

class Writer {
public:
    explicit Writer(bool pretty) : pretty_(pretty) {}

    // Callable on a temporary alone, since it gives its buffer away: a Writer serves for one
    // document.
    Bytes Write(const Node& document, std::string_view declaration) && {
        out_.reserve(EstimateSize(document) + declaration.size());
        if (!declaration.empty()) {
            Put("<?xml ", declaration, "?>");
        }
        for (const Node* child = document.FirstChild(); child; child = child->NextSibling()) {
            // The tree's own declaration is skipped, since the caller's was written in its place.
            if (!IsDeclaration(*child)) {
                // The first node gets no line break when no declaration precedes it.
                if (pretty_ && !out_.empty()) {
                    StartLine(0);
                }
                WriteNode(*child, 0);
            }
        }
        return std::move(out_);
    }

private:
    void WriteNode(const Node& node, int level) {
        const std::string_view value = node.Value().View();
        if (node.GetKind() == Node::Kind::Element) {
            WriteElement(node, level);
        } else if (node.GetKind() == Node::Kind::Text) {
            PutEscaped(value, Place::Text);
        } else if (node.GetKind() == Node::Kind::Comment) {
            // Comments and instructions go out unescaped, because XML recognises no references in
            // them.
            Put("<!--", value, "-->");
        } else {
            Put("<?", node.Name().View(), value.empty() ? "" : " ", value, "?>");
        }
    }

    void WriteElement(const Node& element, int level) {
        // The document element has level 0, so exactly kMaxXmlDepth nested elements still pass.
        if (level >= platform::kMaxXmlDepth) {
            throw DataTargetUnavailableException(L"COM error while saving: nested too deeply");
        }
        // The scope opens before the attributes, whose declarations hold for this element and its
        // content. After Leave, a sibling that needs them declares them again.
        namespaces_.Enter();
        Put("<", element.Name().View());
        WriteAttributes(element);
        if (element.FirstChild()) {
            Put(">");
            WriteChildren(element, level);
            Put("</", element.Name().View(), ">");
        } else {
            Put("/>");
        }
        namespaces_.Leave();
    }

    void WriteChildren(const Node& element, int level) {
        // Mixed content and leaves are written unchanged, since added blanks would become part of
        // their text. When indenting, the blank texts are left out, as the new line breaks take
        // their place.
        const bool indent = pretty_ && element.HoldsOnlyMarkup();
        for (const Node* child = element.FirstChild(); child; child = child->NextSibling()) {
            if (!indent) {
                WriteNode(*child, level + 1);
            } else if (child->GetKind() != Node::Kind::Text) {
                StartLine(level + 1);
                WriteNode(*child, level + 1);
            }
        }
        if (indent) {
            StartLine(level);
        }
    }

    /// The declarations come first, the default one last of them, as the tree of a loaded file
    /// would have them.
    void WriteAttributes(const Node& element) {
        // The element's own declarations are bound first, so that the checks after them find these
        // prefixes and do not declare them twice.
        for (const Attribute& attribute : element.Attributes()) {
            if (const auto prefix = DeclaredPrefix(attribute.name.View())) {
                Declare(*prefix, attribute.value);
            }
        }
        for (const Attribute& attribute : element.Attributes()) {
            if (!attribute.namespaceUri.IsEmpty()) {
                DeclareIfMissing(PrefixOf(attribute.name.View()), attribute.namespaceUri);
            }
        }
        DeclareIfMissing(PrefixOf(element.Name().View()), element.NamespaceUri());
        for (const Attribute& attribute : element.Attributes()) {
            if (!DeclaredPrefix(attribute.name.View())) {
                Put(" ", attribute.name.View());
                PutValue(attribute.value);
            }
        }
    }

    void DeclareIfMissing(std::string_view prefix, const SharedText& uri) {
        // An element in no namespace below one with the default namespace u finds u instead of
        // nothing, and so writes xmlns="" to cancel it. Where no default is in force, both sides
        // are empty and nothing is written.
        if (namespaces_.UriOf(prefix) != uri.View()) {
            Declare(prefix, uri);
        }
    }

    void Declare(std::string_view prefix, const SharedText& uri) {
        namespaces_.Bind(prefix, uri);
        // The prefix p gives xmlns:p, and the empty one gives xmlns with nothing after it.
        Put(prefix.empty() ? " xmlns" : " xmlns:", prefix);
        PutValue(uri);
    }

    void PutValue(const SharedText& value) {
        Put("=\"");
        PutEscaped(value.View(), Place::Attribute);
        Put("\"");
    }

    void PutEscaped(std::string_view text, Place place) {
        // Text without special characters goes out in one insertion. The loop below copies the
        // bytes of a multi-byte character one by one, which leaves them intact.
        if (!MayNeedReferences(text)) {
            return Put(text);
        }
        for (const char& character : text) {
            const std::string_view reference = ReferenceFor(character, place);
            Put(reference.empty() ? std::string_view(&character, 1) : reference);
        }
    }

    void StartLine(int level) {
        Put("\r\n");
        out_.insert(out_.end(), level, '\t');
    }

    void Put(std::string_view text) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        out_.insert(out_.end(), bytes, bytes + text.size());
    }

    // Writes the first piece and passes on the rest, until a single one is left for the overload
    // above.
    template <class... More>
    void Put(std::string_view first, std::string_view second, const More&... more) {
        Put(first);
        Put(second, more...);
    }

    bool pretty_;
    Bytes out_;
    NamespaceScope namespaces_;
};

}  // namespace

// Looks at the first child alone, since XML allows a declaration nowhere else. The view points
// into the node, so it must not outlive it; it is empty when there is none, and WriteDocument then
// writes no declaration.
std::string_view DeclarationOf(const Node& document) {
    const Node* first = document.FirstChild();
    return first && IsDeclaration(*first) ? first->Value().View() : std::string_view();
}

Bytes WriteDocument(const Node& document, std::string_view declaration, bool pretty) {
    return Writer(pretty).Write(document, declaration);
}

}  // namespace xmlbind
