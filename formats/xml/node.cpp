/*
 * Builds and changes an XML tree held together by a chain of ownership: a node owns its first
 * child, and a child owns its next sibling, while the links to the parent, the previous sibling
 * and the last child are plain pointers. Append and Remove keep these links in step, and the bulk
 * changes go through them or move the whole chain. A node may also hold an index of its children
 * by key attribute, which is extended, trimmed or dropped as children and their attributes change.
 */
#include "formats/xml/node.h"

#include <algorithm>
#include <string>

#include "formats/xml/key_index.h"
#include "formats/xml/namespaces.h"

namespace xmlbind {
namespace {

// Goes depth first. Comments and instructions add nothing, since just the value of a text is
// taken.
void CollectText(const Node& node, std::string& text) {
    for (const Node* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (child->GetKind() == Node::Kind::Text) {
            text += child->Value().View();
        }
        CollectText(*child, text);
    }
}

}  // namespace

// Empty text counts as blank.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(
        text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

Node::Node(Kind kind, SharedText name, SharedText value)
    : kind_(kind), name_(std::move(name)), value_(std::move(value)) {}

// A child that a NodePtr elsewhere still holds lives on without a parent.
Node::~Node() {
    RemoveChildren();
}

void Node::Destroy(Node* node) noexcept {
    delete node;
}

NodePtr Node::NewDocument() {
    return new Node(Kind::Document, {}, {});
}

NodePtr Node::NewElement(SharedText name, SharedText namespaceUri,
                         std::vector<Attribute> attributes) {
    NodePtr element = new Node(Kind::Element, std::move(name), {});
    element->namespaceUri_ = std::move(namespaceUri);
    element->attributes_ = std::move(attributes);
    return element;
}

NodePtr Node::NewText(SharedText text) {
    return new Node(Kind::Text, {}, std::move(text));
}

NodePtr Node::NewComment(std::string_view text) {
    return new Node(Kind::Comment, {}, SharedText(text));
}

NodePtr Node::NewInstruction(std::string_view target, std::string_view data) {
    return new Node(Kind::Instruction, SharedText(target), SharedText(data));
}

std::string_view Node::LocalName() const {
    return LocalNameOf(name_.View());
}

const Attribute* Node::FindAttribute(std::string_view name) const {
    const auto found = std::ranges::find_if(attributes_, [&](auto& a) { return a.name == name; });
    return found == attributes_.end() ? nullptr : &*found;
}

void Node::SetAttribute(Attribute attribute) {
    // Comes before the moves below, which give away the attribute whose name it reads.
    KeyWillChange(attribute.name.View());
    if (const Attribute* old = FindAttribute(attribute.name.View())) {
        attributes_[old - attributes_.data()] = std::move(attribute);
    } else {
        attributes_.push_back(std::move(attribute));
    }
}

void Node::RemoveAttribute(std::string_view name) {
    KeyWillChange(name);
    std::erase_if(attributes_, [&](const Attribute& attribute) { return attribute.name == name; });
}

void Node::KeyWillChange(std::string_view attributeName) {
    // Other attributes leave the index as it is. Once dropped, it comes back with the next
    // ChildrenWithKey.
    if (parent_ && parent_->index_ && parent_->index_->Uses(name_.View(), attributeName)) {
        parent_->index_.reset();
    }
}

Node* Node::FirstElement() const {
    Node* child = FirstChild();
    while (child && child->kind_ != Kind::Element) {
        child = child->NextSibling();
    }
    return child;
}

void Node::Append(NodePtr child) noexcept {
    Node& added = *child;
    added.parent_ = this;
    added.previousSibling_ = lastChild_;
    (lastChild_ ? lastChild_->nextSibling_ : firstChild_) = std::move(child);
    lastChild_ = &added;
    // The index is an aid that can be rebuilt: without memory for the new entry it is dropped, and
    // the child stays appended.
    try {
        if (index_) {
            index_->Add(added);
        }
    } catch (const std::bad_alloc&) {
        index_.reset();
    }
}

void Node::Remove(Node& child) noexcept {
    if (index_) {
        index_->Drop(child);
    }
    Node* const previous = std::exchange(child.previousSibling_, nullptr);
    // Holding the next sibling keeps the rest of the chain alive. The last assignment lets go of
    // the pointer that owned the child and may free it, so the child's links are read before that.
    NodePtr next = std::move(child.nextSibling_);
    child.parent_ = nullptr;
    (next ? next->previousSibling_ : lastChild_) = previous;
    (previous ? previous->nextSibling_ : firstChild_) = std::move(next);
}

void Node::RemoveChildren() noexcept {
    // Goes first, so that Remove need not update it for each child.
    index_.reset();
    // One by one: left to their destructors, the siblings would free each other recursively.
    while (firstChild_) {
        Remove(*firstChild_);
    }
}

void Node::RemoveTextChildren() noexcept {
    for (Node* next = FirstChild(); next;) {
        // The next sibling is fetched first, since Remove clears that link and may free the child.
        Node& child = *std::exchange(next, next->NextSibling());
        if (child.kind_ == Kind::Text) {
            Remove(child);
        }
    }
}

void Node::TakeChildrenOf(Node& source) noexcept {
    RemoveChildren();
    firstChild_ = std::move(source.firstChild_);
    lastChild_ = std::exchange(source.lastChild_, nullptr);
    // The children stay the same nodes, so the index over them moves along; their parent link is
    // what needs rewriting.
    index_ = std::move(source.index_);
    for (Node* child = FirstChild(); child; child = child->NextSibling()) {
        child->parent_ = this;
    }
}

SharedText Node::Text() const {
    // A node whose one child is a text hands out the shared characters without joining or copying
    // them.
    if (lastChild_ && lastChild_ == FirstChild() && lastChild_->kind_ == Kind::Text) {
        return lastChild_->value_;
    }
    std::string text;
    CollectText(*this, text);
    return SharedText(text);
}

void Node::SetText(SharedText text) {
    // Made before the old children go: if memory runs out here, they remain. Empty text leaves no
    // child at all.
    NodePtr child = text.IsEmpty() ? nullptr : NewText(std::move(text));
    RemoveChildren();
    if (child) {
        Append(std::move(child));
    }
}

bool Node::HoldsOnlyMarkup() const {
    // Stays false for a node without children or with blank text alone, so TreeBuilder::EndElement
    // leaves the blanks of such a leaf in place.
    bool markup = false;
    for (const Node* child = FirstChild(); child; child = child->NextSibling()) {
        if (child->kind_ != Kind::Text) {
            markup = true;
        } else if (!IsBlank(child->value_.View())) {
            return false;
        }
    }
    return markup;
}

NodePtr Node::Clone() const {
    NodePtr copy = new Node(kind_, name_, value_);
    copy->namespaceUri_ = namespaceUri_;
    copy->attributes_ = attributes_;
    for (const Node* child = FirstChild(); child; child = child->NextSibling()) {
        copy->Append(child->Clone());
    }
    return copy;
}

void Node::CopyContentOf(const Node& source) {
    // Whatever can fail happens in this copy, before anything changes. It also lets the source be
    // this node or one below it.
    const NodePtr copy = source.Clone();
    // The new attributes may hold other keys than those under which the parent's index lists this
    // node.
    if (parent_) {
        parent_->index_.reset();
    }
    attributes_ = std::move(copy->attributes_);
    TakeChildrenOf(*copy);
}

std::span<Node* const> Node::ChildrenWithKey(std::string_view name, std::string_view keyName,
                                             std::string_view key) {
    if (!index_) {
        index_ = std::make_unique<KeyIndex>();
    }
    return index_->Find(*this, name, keyName, key);
}

}  // namespace xmlbind
