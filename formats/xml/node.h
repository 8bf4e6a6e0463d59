#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "formats/xml/counted_ptr.h"
#include "formats/xml/shared_text.h"

namespace xmlbind {

class KeyIndex;
class Node;
using NodePtr = CountedPtr<Node>;

/// The declaration of a prefix is an attribute like any other. That of a default namespace is not
/// kept: the writer makes it from the namespaces of the elements.
struct Attribute {
    SharedText name;  ///< With its prefix.
    SharedText value;
    SharedText namespaceUri = {};
};

/// A node of an XML tree. It lives while its parent or a NodePtr refers to it. A tree serves one
/// thread at a time.
class Node {
public:
    /// The XML declaration is an instruction named "xml".
    enum class Kind : std::uint8_t { Document, Element, Text, Comment, Instruction };

    static NodePtr NewDocument();
    static NodePtr NewElement(SharedText name, SharedText namespaceUri = {},
                              std::vector<Attribute> attributes = {});
    static NodePtr NewText(SharedText text);
    static NodePtr NewComment(std::string_view text);
    static NodePtr NewInstruction(std::string_view target, std::string_view data);

    Kind GetKind() const { return kind_; }
    const SharedText& Name() const { return name_; }
    std::string_view LocalName() const;
    const SharedText& NamespaceUri() const { return namespaceUri_; }

    /// What a text, a comment or an instruction holds.
    const SharedText& Value() const { return value_; }

    /// Whether this is an element of that name in no namespace.
    bool IsElement(std::string_view name) const {
        return kind_ == Kind::Element && name_ == name && namespaceUri_.IsEmpty();
    }

    std::span<const Attribute> Attributes() const { return attributes_; }
    const Attribute* FindAttribute(std::string_view name) const;
    void SetAttribute(Attribute attribute);
    void RemoveAttribute(std::string_view name);

    Node* Parent() const { return parent_; }
    Node* FirstChild() const { return firstChild_.Get(); }
    Node* NextSibling() const { return nextSibling_.Get(); }

    /// The first element among the children, whatever its name; of a document, the document
    /// element.
    Node* FirstElement() const;

    /// The child must have no parent.
    void Append(NodePtr child) noexcept;
    void Remove(Node& child) noexcept;
    void RemoveChildren() noexcept;
    void RemoveTextChildren() noexcept;

    /// Gives up this node's children and takes over those of another.
    void TakeChildrenOf(Node& source) noexcept;

    /// All the text below this node, in document order.
    SharedText Text() const;

    /// Replaces all the children by this text.
    void SetText(SharedText text);

    /// Whether the node has children other than text, and nothing but blanks between them.
    bool HoldsOnlyMarkup() const;

    /// A deep copy, without a parent.
    NodePtr Clone() const;

    /// Replaces attributes and children by deep copies of the source's: all of them, or none.
    void CopyContentOf(const Node& source);

    /// The children of that name whose attribute `keyName` has that value, in document order, valid
    /// until the next change. The first call builds an index, which later changes keep up.
    std::span<Node* const> ChildrenWithKey(std::string_view name, std::string_view keyName,
                                           std::string_view key);

private:
    friend NodePtr;
    static void Destroy(Node* node) noexcept;

    Node(Kind kind, SharedText name, SharedText value);
    ~Node();

    /// The parent's index cannot follow a key that changes in place, and is built anew.
    void KeyWillChange(std::string_view attributeName);

    std::uint32_t references_ = 0;
    Kind kind_;
    SharedText name_;
    SharedText namespaceUri_;
    SharedText value_;
    std::vector<Attribute> attributes_;
    Node* parent_ = nullptr;
    Node* previousSibling_ = nullptr;
    NodePtr nextSibling_;
    NodePtr firstChild_;
    Node* lastChild_ = nullptr;
    std::unique_ptr<KeyIndex> index_;
};

/// Whether the text has nothing but XML's four blanks.
bool IsBlank(std::string_view text);

}  // namespace xmlbind
