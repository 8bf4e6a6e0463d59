/*
 * Finds, counts, adds and removes the child elements of one name, and writes schema instance
 * attributes with the namespace declarations they need. The member functions share SkipToMember,
 * which steps over text and other elements, and they walk the children anew on each call because
 * no position is kept. The attribute functions first look for a usable declaration at the element
 * and its ancestors, and add one to the element only when none is in force.
 */
#include "formats/xml/dom_ops.h"

#include <string>

#include "formats/xml/namespaces.h"

namespace xmlbind::XmlDomOps {
namespace {

/// The declaration of a prefix that is in force at an element, or null.
const Attribute* DeclarationAt(const Node* element, std::string_view prefix) {
    // The search goes from the element outwards, so the nearest declaration wins and hides those
    // of the same prefix further out.
    for (; element; element = element->Parent()) {
        if (const Attribute* found = element->FindAttribute("xmlns:" + std::string(prefix))) {
            return found;
        }
    }
    return nullptr;
}

void Declare(Node& element, const std::string& prefix, std::string_view uri) {
    element.SetAttribute({SharedText("xmlns:" + prefix), SharedText(uri)});
}

std::string FindOrDeclarePrefix(Node& element, std::string_view uri) {
    for (const Node* scope = &element; scope; scope = scope->Parent()) {
        for (const Attribute& attribute : scope->Attributes()) {
            const auto prefix = DeclaredPrefix(attribute.name.View());
            // A match further out is usable only if no nearer element binds the same prefix to
            // something else, hence the comparison of addresses. The default declaration, with
            // prefix "", never passes: DeclarationAt looks for "xmlns:" and not for "xmlns".
            if (prefix && attribute.value == uri &&
                DeclarationAt(&element, *prefix) == &attribute) {
                return std::string(*prefix);
            }
        }
    }
    // Tries n1, n2 and so on until one is not in force here, so the new declaration hides no outer
    // one.
    for (unsigned number = 1;; ++number) {
        const std::string prefix = 'n' + std::to_string(number);
        if (!DeclarationAt(&element, prefix)) {
            Declare(element, prefix, uri);
            return prefix;
        }
    }
}

}  // namespace

Node* SkipToMember(Node* sibling, std::string_view member) {
    while (sibling && !sibling->IsElement(member)) {
        sibling = sibling->NextSibling();
    }
    return sibling;
}

NodePtr GetMemberElementAt(const XmlNodeHolder& owner, std::string_view member,
                           std::uint32_t index) {
    Node* element = SkipToMember(owner.RequireNode().FirstChild(), member);
    // Each round moves past the current match before searching again. With children a, b, a and
    // index 1, the search for "a" starts at the first a and ends at the third child.
    for (; element && index > 0; --index) {
        element = SkipToMember(element->NextSibling(), member);
    }
    return element;
}

NodePtr GetLastMemberElement(const XmlNodeHolder& owner, std::string_view member) {
    const std::uint32_t count = CountMemberElements(owner, member);
    // Without the test for zero, count - 1 would wrap round to the largest index.
    return count == 0 ? nullptr : GetMemberElementAt(owner, member, count - 1);
}

std::uint32_t CountMemberElements(const XmlNodeHolder& owner, std::string_view member) {
    std::uint32_t count = 0;
    for (Node* child = owner.RequireNode().FirstChild(); child; child = child->NextSibling()) {
        count += child->IsElement(member) ? 1 : 0;
    }
    return count;
}

NodePtr AppendElement(const XmlNodeHolder& owner, std::string_view member) {
    NodePtr element = Node::NewElement(SharedText(member));
    owner.RequireNode().Append(element);
    return element;
}

void RemoveMemberElementAt(const XmlNodeHolder& owner, std::string_view member,
                           std::uint32_t index) {
    // The counted pointer keeps the element alive until Remove has finished with it.
    if (const NodePtr element = GetMemberElementAt(owner, member, index)) {
        owner.RequireNode().Remove(*element);
    }
}

void RemoveAllMemberElements(const XmlNodeHolder& owner, std::string_view member) {
    Node& parent = owner.RequireNode();
    for (Node* next = SkipToMember(parent.FirstChild(), member); next;) {
        // The following match is looked up before the current element is removed, since its
        // sibling link cannot be relied on afterwards.
        parent.Remove(*std::exchange(next, SkipToMember(next->NextSibling(), member)));
    }
}

void CopyNodeContent(const XmlNodeHolder& source, const XmlNodeHolder& target) {
    target.RequireNode().CopyContentOf(source.RequireNode());
}

void SetSchemaInstanceAttribute(Node& element, std::string_view localName, std::string_view value) {
    const Attribute* declaration = DeclarationAt(&element, "xsi");
    // An outer element may have bound "xsi" to another namespace. Declaring it again here changes
    // its meaning for this element and its descendants only.
    if (!declaration || declaration->value != kSchemaInstanceNamespace) {
        Declare(element, "xsi", kSchemaInstanceNamespace);
    }
    element.SetAttribute({SharedText("xsi:" + std::string(localName)), SharedText(value),
                          SharedText(kSchemaInstanceNamespace)});
}

void SetAttributeQNameValue(const XmlNodeHolder& owner, std::string_view localName,
                            std::string_view valueNamespace, std::string_view valueName) {
    // A document has no attributes; its type is written on its document element.
    Node& node = owner.RequireNode();
    const XmlNodeHolder target(node.GetKind() == Node::Kind::Document ? node.FirstElement()
                                                                      : &node);
    // For a document without an element the holder is empty, and this throws ComError before
    // anything is changed.
    Node& element = target.RequireNode();
    // With "urn:a" bound to n1, the name Item becomes "n1:Item". A name in no namespace is written
    // without a prefix.
    const std::string prefix =
        valueNamespace.empty() ? "" : FindOrDeclarePrefix(element, valueNamespace) + ':';
    SetSchemaInstanceAttribute(element, localName, prefix + std::string(valueName));
}

}  // namespace xmlbind::XmlDomOps
