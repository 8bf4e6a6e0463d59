#pragma once

#include <cstdint>
#include <string_view>

#include "formats/xml/node_holder.h"

/// The tree helpers of all three bindings. A member is the child elements of one name in no
/// namespace. Each helper throws ComError for a handle without a node.
namespace xmlbind::XmlDomOps {

/// The first element of the member at or after this sibling, or null.
Node* SkipToMember(Node* sibling, std::string_view member);

/// Null when there are not that many.
NodePtr GetMemberElementAt(const XmlNodeHolder& owner, std::string_view member,
                           std::uint32_t index);
NodePtr GetLastMemberElement(const XmlNodeHolder& owner, std::string_view member);
std::uint32_t CountMemberElements(const XmlNodeHolder& owner, std::string_view member);

/// The new, empty element becomes the last child.
NodePtr AppendElement(const XmlNodeHolder& owner, std::string_view member);

/// Does nothing when there are not that many.
void RemoveMemberElementAt(const XmlNodeHolder& owner, std::string_view member,
                           std::uint32_t index);
void RemoveAllMemberElements(const XmlNodeHolder& owner, std::string_view member);

/// The target loses its attributes and children and gets deep copies of the source's.
void CopyNodeContent(const XmlNodeHolder& source, const XmlNodeHolder& target);

/// Sets an attribute in the XML Schema instance namespace, and declares its prefix "xsi" if need
/// be.
void SetSchemaInstanceAttribute(Node& element, std::string_view localName, std::string_view value);

/// Sets such an attribute to a qualified name, declaring a prefix for its namespace if need be.
void SetAttributeQNameValue(const XmlNodeHolder& owner, std::string_view localName,
                            std::string_view valueNamespace, std::string_view valueName);

}  // namespace xmlbind::XmlDomOps
