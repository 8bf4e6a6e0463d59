#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace xmlbind {

class Node;

/// Finds the children of one node by the value of an attribute. It has a table for each pair of
/// element name and attribute name that has been asked for.
class KeyIndex {
public:
    std::span<Node* const> Find(const Node& parent, std::string_view name, std::string_view keyName,
                                std::string_view key);

    bool Uses(std::string_view name, std::string_view keyName) const;

    /// The child has just become the last one.
    void Add(Node& child);
    void Drop(Node& child) noexcept;

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    struct Table {
        bool IsFor(std::string_view elementName, std::string_view attributeName) const {
            return name == elementName && keyName == attributeName;
        }
        void Add(Node& child);
        void Drop(Node& child) noexcept;

        std::string name;
        std::string keyName;
        std::unordered_map<std::string, std::vector<Node*>, Hash, std::equal_to<>> children = {};
    };

    std::vector<Table> tables_;
};

}  // namespace xmlbind
