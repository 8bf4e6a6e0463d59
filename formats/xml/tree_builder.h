#pragma once

#include <string>
#include <unordered_map>

#include "formats/xml/namespaces.h"
#include "formats/xml/node.h"
#include "platform/xml_parser.h"

namespace xmlbind {

namespace platform = ZURARADir::platform;

/// Makes a tree of what the parser reports. Indentation between elements is dropped; the text of a
/// leaf is kept exactly.
class TreeBuilder final : public platform::XmlEvents {
public:
    const NodePtr& Document() const { return document_; }

    void Declaration(std::string_view version, std::string_view encoding,
                     std::string_view standalone) override;
    void StartElement(std::string_view name,
                      std::span<const platform::XmlAttribute> attributes) override;
    void EndElement() override;
    void Characters(std::string_view text) override;
    void Comment(std::string_view text) override;
    void Instruction(std::string_view target, std::string_view data) override;

private:
    /// Ends the run of characters that the markup now reported interrupts.
    void EndText(bool beforeElement);

    /// The document's one copy of a name.
    const SharedText& SharedName(std::string_view name);

    const SharedText& NamespaceOf(std::string_view name) const;

    NodePtr document_ = Node::NewDocument();
    Node* current_ = document_.Get();
    std::string text_;
    bool afterElement_ = false;
    NamespaceScope namespaces_;
    std::unordered_map<std::string_view, SharedText> names_;
};

}  // namespace xmlbind
