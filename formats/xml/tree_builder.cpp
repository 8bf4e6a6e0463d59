/*
 * Turns the parser's events into a tree and enforces the namespace rules on the way, throwing
 * XmlSyntaxError on a breach. Characters gather in text_ until markup arrives, when EndText makes
 * them a node or drops them as indentation. StartElement opens a namespace scope and moves
 * current_ down to the new element; EndElement closes the scope and moves it back up, so the two
 * must come in pairs.
 */
#include "formats/xml/tree_builder.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace xmlbind {
namespace {

/// Whether two attributes have one local name in one namespace, which two prefixes can give them.
bool RepeatsAnExpandedName(std::span<const Attribute> attributes) {
    // Sorting puts equal pairs side by side. With p and q bound to one namespace, p:id and q:id
    // give the same pair. Attributes in no namespace, declarations among them, are left out.
    std::vector<std::pair<std::string_view, std::string_view>> names;
    for (const Attribute& attribute : attributes) {
        if (!attribute.namespaceUri.IsEmpty()) {
            names.emplace_back(attribute.namespaceUri.View(), LocalNameOf(attribute.name.View()));
        }
    }
    std::ranges::sort(names);
    return std::ranges::adjacent_find(names) != names.end();
}

/// Whether a part of a name, which the parser has found to be made of name characters, may also
/// begin one: the local part of a qualified name must.
bool BeginsWithANameStart(std::string_view part) {
    // Past the end this gives 0, which matches none of the tests below.
    const auto byte = [&](std::size_t at) {
        return at < part.size() ? static_cast<unsigned char>(part[at]) : 0U;
    };
    const unsigned first = byte(0);
    const bool digitOrMark = first == '-' || first == '.' || (first >= '0' && first <= '9');
    const bool middleDot = first == 0xC2 && byte(1) == 0xB7;                     // U+00B7
    // In UTF-8, U+0300 to U+033F begin with CC, and U+0340 to U+036F run from CD 80 to CD AF.
    const bool combining = first == 0xCC || (first == 0xCD && byte(1) <= 0xAF);  // U+0300-036F
    const bool tie = first == 0xE2 && ((byte(1) == 0x80 && byte(2) == 0xBF) ||
                                       (byte(1) == 0x81 && byte(2) == 0x80));  // U+203F-2040
    return !(digitOrMark || middleDot || combining || tie);
}

}  // namespace

void TreeBuilder::Declaration(std::string_view version, std::string_view encoding,
                              std::string_view standalone) {
    // Version 1.0 with encoding UTF-8 and no standalone gives version='1.0' encoding='UTF-8'. The
    // result becomes an ordinary instruction node, which the writer recognises by its name.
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
    // The text before this element belongs to the parent, so it is ended while current_ still
    // points there.
    EndText(true);
    namespaces_.Enter();

    // The declarations come first, since the parsers do not agree on where to report them.
    std::vector<Attribute> kept;
    kept.reserve(attributes.size());
    for (const auto& [attributeName, value] : attributes) {
        if (const auto prefix = DeclaredPrefix(attributeName)) {
            // Its name is checked even where it is not kept, since "xmlns:" declares no prefix.
            const SharedText& declaration = SharedName(attributeName);
            if (!MayDeclare(*prefix, value)) {
                throw platform::XmlSyntaxError("forbidden namespace declaration");
            }
            namespaces_.Bind(*prefix, SharedText(value));
            if (!prefix->empty()) {
                kept.push_back({declaration, SharedText(value)});
            }
        }
    }
    for (const auto& [attributeName, value] : attributes) {
        if (!DeclaredPrefix(attributeName)) {
            // A default namespace applies to elements but not to attributes without a prefix: with
            // xmlns="u" on item, item is in u and its attribute id is in none.
            kept.push_back(
                {SharedName(attributeName), SharedText(value),
                 PrefixOf(attributeName).empty() ? SharedText() : NamespaceOf(attributeName)});
        }
    }
    if (RepeatsAnExpandedName(kept)) {
        throw platform::XmlSyntaxError("attribute repeated under another prefix");
    }

    // Looked up after the element's own declarations are bound, since they already hold for its
    // own name.
    const NodePtr element = Node::NewElement(SharedName(name), NamespaceOf(name), std::move(kept));
    current_->Append(element);
    // A plain pointer is enough, because the tree now owns the element.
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
    // Set after EndText, which clears it, so that blanks following this end tag count as
    // indentation.
    afterElement_ = true;
}

void TreeBuilder::Characters(std::string_view text) {
    // One run may arrive in several pieces, so whether it is blank is judged when it ends.
    text_ += text;
}

void TreeBuilder::Comment(std::string_view text) {
    EndText(false);
    current_->Append(Node::NewComment(text));
}

void TreeBuilder::Instruction(std::string_view target, std::string_view data) {
    if (target.find(':') != std::string_view::npos) {
        throw platform::XmlSyntaxError("colon in the target of an instruction");
    }
    EndText(false);
    current_->Append(Node::NewInstruction(target, data));
}

void TreeBuilder::EndText(bool beforeElement) {
    // Blanks are dropped when an element starts after them or ended just before them. Those in a
    // leaf have neither neighbour and are kept.
    const bool indentation = (beforeElement || afterElement_) && IsBlank(text_);
    if (!text_.empty() && !indentation) {
        current_->Append(Node::NewText(SharedText(text_)));
    }
    text_.clear();
    // Cleared even if no text came, since the flag concerns just the run that directly follows an
    // element.
    afterElement_ = false;
}

const SharedText& TreeBuilder::SharedName(std::string_view name) {
    // Names enter the map after passing the checks below, so a known one needs no second check.
    if (const auto known = names_.find(name); known != names_.end()) {
        return known->second;
    }
    if (name.starts_with(':') || name.ends_with(':') || std::ranges::count(name, ':') > 1 ||
        !BeginsWithANameStart(LocalNameOf(name))) {
        throw platform::XmlSyntaxError("malformed qualified name");
    }
    const SharedText shared(name);
    // The key is a view of the stored copy's characters, not of the parser's buffer, so it lives
    // as long as the entry. References into this map survive later insertions, which StartElement
    // relies on.
    return names_.emplace(shared.View(), shared).first->second;
}

const SharedText& TreeBuilder::NamespaceOf(std::string_view name) const {
    const std::string_view prefix = PrefixOf(name);
    const SharedText& uri = namespaces_.UriOf(prefix);
    // An empty result is fine without a prefix: the name is then in no namespace.
    if (!prefix.empty() && uri.IsEmpty()) {
        throw platform::XmlSyntaxError("undeclared namespace prefix");
    }
    return uri;
}

}  // namespace xmlbind
