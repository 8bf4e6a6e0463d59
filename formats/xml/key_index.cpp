/*
 * Answers lookups by attribute value from tables that are built on first request and then kept up
 * to date. Find fills a table from the children present at that time; from then on Add and Drop
 * must report each change. Tables do not record their parent, so one index serves a single node.
 */
#include "formats/xml/key_index.h"

#include <algorithm>

#include "formats/xml/node.h"

namespace xmlbind {

std::span<Node* const> KeyIndex::Find(const Node& parent, std::string_view name,
                                      std::string_view keyName, std::string_view key) {
    auto table = std::ranges::find_if(tables_, [&](auto& t) { return t.IsFor(name, keyName); });
    if (table == tables_.end()) {
        Table added{std::string(name), std::string(keyName)};
        for (Node* child = parent.FirstChild(); child; child = child->NextSibling()) {
            // The table is filled before it joins the others, so an exception here leaves no
            // incomplete table behind.
            added.Add(*child);
        }
        table = tables_.insert(table, std::move(added));
    }
    const auto found = table->children.find(key);
    // The span points into the table's own list and may not be used after a later Add or Drop.
    return found == table->children.end() ? std::span<Node* const>() : found->second;
}

bool KeyIndex::Uses(std::string_view name, std::string_view keyName) const {
    return std::ranges::any_of(tables_, [&](auto& table) { return table.IsFor(name, keyName); });
}

void KeyIndex::Add(Node& child) {
    for (Table& table : tables_) {
        table.Add(child);
    }
}

void KeyIndex::Drop(Node& child) noexcept {
    for (Table& table : tables_) {
        table.Drop(child);
    }
}

void KeyIndex::Table::Add(Node& child) {
    if (const Attribute* key = child.IsElement(name) ? child.FindAttribute(keyName) : nullptr) {
        // Children with equal keys share a list, in document order because additions come at the
        // end.
        children[std::string(key->value.View())].push_back(&child);
    }
}

void KeyIndex::Table::Drop(Node& child) noexcept {
    if (const Attribute* key = child.IsElement(name) ? child.FindAttribute(keyName) : nullptr) {
        // The child must still have the name and key under which it was added, so Drop has to come
        // before either changes.
        const auto found = children.find(key->value.View());
        std::erase(found->second, &child);
        if (found->second.empty()) {
            children.erase(found);
        }
    }
}

}  // namespace xmlbind
