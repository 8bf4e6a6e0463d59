/*
 * Splits qualified names, recognises namespace declarations and tracks which prefixes are bound
 * while elements are entered and left. Bind overwrites the current binding but saves the previous
 * one, and Leave puts the saved ones back.
 */
#include "formats/xml/namespaces.h"

namespace xmlbind {

std::string_view PrefixOf(std::string_view name) {
    const auto colon = name.find(':');
    return name.substr(0, colon == std::string_view::npos ? 0 : colon);
}

std::string_view LocalNameOf(std::string_view name) {
    // Without a colon, npos + 1 wraps to 0 and the whole name is returned.
    return name.substr(name.find(':') + 1);
}

std::optional<std::string_view> DeclaredPrefix(std::string_view attributeName) {
    constexpr std::string_view kDeclaration = "xmlns:";
    if (attributeName.starts_with(kDeclaration)) {
        return attributeName.substr(kDeclaration.size());
    }
    return attributeName == "xmlns" ? std::optional<std::string_view>("") : std::nullopt;
}

bool MayDeclare(std::string_view prefix, std::string_view uri) {
    if (prefix == "xml" || uri == kXmlNamespace) {
        // The prefix "xml" and its namespace are accepted only together.
        return prefix == "xml" && uri == kXmlNamespace;
    }
    return prefix != "xmlns" && uri != kXmlnsNamespace && (prefix.empty() || !uri.empty());
}

NamespaceScope::NamespaceScope() : uris_{{"xml", SharedText(kXmlNamespace)}} {}

void NamespaceScope::Bind(std::string_view prefix, SharedText uri) {
    SharedText& bound = uris_[std::string(prefix)];
    // The old value is saved before it is overwritten. For a new prefix that is the empty entry
    // just created.
    hidden_.emplace_back(&bound, bound);
    bound = std::move(uri);
}

void NamespaceScope::Leave() {
    // Undone from the newest to the oldest, so a prefix bound twice gets its earliest value back.
    for (; hidden_.size() > marks_.back(); hidden_.pop_back()) {
        *hidden_.back().first = std::move(hidden_.back().second);
    }
    marks_.pop_back();
}

// The reference follows the entry, so a later Bind or Leave can change what it shows.
const SharedText& NamespaceScope::UriOf(std::string_view prefix) const {
    const auto found = uris_.find(prefix);
    return found == uris_.end() ? unbound_ : found->second;
}

}  // namespace xmlbind
