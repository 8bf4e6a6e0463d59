#include "formats/xml/tree_builder.h"

#include <algorithm>

namespace xmlbind {

void TreeBuilder::Declaration(std::string_view version, std::string_view encoding,
                              std::string_view standalone) {
    std::string data = "version='" + std::string(version) + "'";
    if (!encoding.empty()) {
        data += " encoding='" + std::string(encoding) + "'";
    }
    if (!standalone.empty()) {
        data += " standalone='" + std::string(standalone) + "'";
    }
    Instruction("xml", data);
}

void TreeBuilder::StartElement(std::string_view name,
                               std::span<const platform::XmlAttribute> attributes) {
    EndText(true);
    namespaces_.Enter();

    // The declarations come first, since the parsers do not agree on where to report them.
    std::vector<Attribute> kept;
    kept.reserve(attributes.size());
    for (const auto& [attributeName, value] : attributes) {
        if (const auto prefix = DeclaredPrefix(attributeName)) {
            namespaces_.Bind(*prefix, SharedText(value));
            if (!prefix->empty()) {
                kept.push_back({SharedName(attributeName), SharedText(value)});
            }
        }
    }
    for (const auto& [attributeName, value] : attributes) {
        if (!DeclaredPrefix(attributeName)) {
            kept.push_back(
                {SharedName(attributeName), SharedText(value),
                 PrefixOf(attributeName).empty() ? SharedText() : NamespaceOf(attributeName)});
        }
    }

    const NodePtr element = Node::NewElement(SharedName(name), NamespaceOf(name), std::move(kept));
    current_->Append(element);
    current_ = element.Get();
}

void TreeBuilder::EndElement() {
    EndText(false);
    // What is left of the indentation stands beside comments and instructions.
    if (current_->HoldsOnlyMarkup()) {
        current_->RemoveTextChildren();
    }
    namespaces_.Leave();
    current_ = current_->Parent();
    afterElement_ = true;
}

void TreeBuilder::Characters(std::string_view text) {
    text_ += text;
}

void TreeBuilder::Comment(std::string_view text) {
    EndText(false);
    current_->Append(Node::NewComment(text));
}

void TreeBuilder::Instruction(std::string_view target, std::string_view data) {
    EndText(false);
    current_->Append(Node::NewInstruction(target, data));
}

void TreeBuilder::EndText(bool beforeElement) {
    const bool indentation = (beforeElement || afterElement_) && IsBlank(text_);
    if (!text_.empty() && !indentation) {
        current_->Append(Node::NewText(SharedText(text_)));
    }
    text_.clear();
    afterElement_ = false;
}

const SharedText& TreeBuilder::SharedName(std::string_view name) {
    if (const auto known = names_.find(name); known != names_.end()) {
        return known->second;
    }
    if (name.starts_with(':') || name.ends_with(':') || std::ranges::count(name, ':') > 1) {
        throw platform::XmlSyntaxError("malformed qualified name");
    }
    const SharedText shared(name);
    return names_.emplace(shared.View(), shared).first->second;
}

const SharedText& TreeBuilder::NamespaceOf(std::string_view name) const {
    const std::string_view prefix = PrefixOf(name);
    const SharedText& uri = namespaces_.UriOf(prefix);
    if (!prefix.empty() && uri.IsEmpty()) {
        throw platform::XmlSyntaxError("undeclared namespace prefix");
    }
    return uri;
}

}  // namespace xmlbind
