#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/xml/shared_text.h"

namespace xmlbind {

inline constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
inline constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";
inline constexpr std::string_view kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";
inline constexpr std::string_view kSchemaInstanceNamespace =
    "http://www.w3.org/2001/XMLSchema-instance";

/// The prefix of a name; empty when it has none.
std::string_view PrefixOf(std::string_view name);

/// A name without its prefix.
std::string_view LocalNameOf(std::string_view name);

/// The prefix that an attribute of this name declares, if it is a declaration: empty for the
/// default namespace.
std::optional<std::string_view> DeclaredPrefix(std::string_view attributeName);

/// Whether a document may declare the prefix, empty for the default namespace, for this name. The
/// prefix xml and its namespace belong to each other, the prefix xmlns and its namespace are never
/// declared, and a prefix cannot be undeclared.
bool MayDeclare(std::string_view prefix, std::string_view uri);

/// What the prefixes stand for at one place of a document, as it is read or written.
class NamespaceScope {
public:
    NamespaceScope();

    void Enter() { marks_.push_back(hidden_.size()); }
    void Bind(std::string_view prefix, SharedText uri);

    /// Undoes the bindings since the matching Enter.
    void Leave();

    /// Empty when the prefix is not bound.
    const SharedText& UriOf(std::string_view prefix) const;

private:
    std::map<std::string, SharedText, std::less<>> uris_;
    std::vector<std::pair<SharedText*, SharedText>> hidden_;
    std::vector<std::size_t> marks_;
    SharedText unbound_;
};

}  // namespace xmlbind
