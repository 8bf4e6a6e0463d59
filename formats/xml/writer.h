#pragma once

#include <string_view>

#include "formats/xml/node.h"
#include "formats/xml/values.h"

namespace xmlbind {

/// What the document's XML declaration holds; empty when it has none.
std::string_view DeclarationOf(const Node& document);

/// The document as UTF-8, under the given declaration instead of its own, or under none if that is
/// empty. With `pretty`, markup starts on a new line after CR LF and one tab per level, except
/// inside an element that holds text.
///
/// What it writes loads again. It declares the namespaces of nodes that were copied away from their
/// declarations, and throws DataTargetUnavailableException for a tree nested too deeply.
Bytes WriteDocument(const Node& document, std::string_view declaration, bool pretty);

}  // namespace xmlbind
