#pragma once

#include "formats/xml/errors.h"
#include "formats/xml/node.h"

namespace xmlbind {

/// The base of every binding class: a handle on a node, or on none. Copies share the node, and a
/// const handle still changes it, as a const pointer would.
class XmlNodeHolder {
public:
    XmlNodeHolder() = default;
    explicit XmlNodeHolder(NodePtr node) : node_(std::move(node)) {}

    NodePtr GetNode() const { return node_; }
    explicit operator bool() const { return static_cast<bool>(node_); }

    /// Throws ComError when the handle has no node.
    Node& RequireNode() const {
        if (!node_) {
            throw ComError(platform::kPointer);
        }
        return *node_;
    }

    /// The same node, read as another type.
    template <class Type>
    Type As() const {
        return Type(node_);
    }

private:
    NodePtr node_;
};

}  // namespace xmlbind
