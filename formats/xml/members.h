#pragma once

#include <iterator>
#include <string_view>

#include "formats/xml/dom_ops.h"
#include "formats/xml/values.h"

namespace xmlbind {

/// Walks the elements of a member in document order, each read as `Type`.
template <class Type>
class XmlMemberIterator {
public:
    XmlMemberIterator(const XmlNodeHolder& owner, std::string_view name)
        : name_(name), current_(XmlDomOps::SkipToMember(owner.RequireNode().FirstChild(), name)) {}

    Type operator*() const { return Type(current_); }
    void operator++() { current_ = XmlDomOps::SkipToMember(current_->NextSibling(), name_); }
    bool operator==(std::default_sentinel_t) const { return !current_; }

private:
    std::string_view name_;
    NodePtr current_;
};

/// The child elements of one name, each read as `Type`. A range-based for walks them once.
template <class Type>
class ElementMember {
public:
    ElementMember(XmlNodeHolder owner, std::string_view name)
        : owner_(std::move(owner)), name_(name) {}

    /// These give a handle without a node when there is no such element.
    Type Get() const { return GetAt(0); }
    Type GetAt(std::uint32_t index) const {
        return Type(XmlDomOps::GetMemberElementAt(owner_, name_, index));
    }

    bool Has() const { return static_cast<bool>(Get()); }
    std::uint32_t Count() const { return XmlDomOps::CountMemberElements(owner_, name_); }

    /// A new element is always the last child, wherever the schema would have it.
    Type Append() const { return Type(XmlDomOps::AppendElement(owner_, name_)); }
    Type GetOrAppend() const {
        const Type first = Get();
        return first ? first : Append();
    }
    Type Replace() const {
        const Type element = New();
        Replace(element);
        return element;
    }

    void Remove() const { XmlDomOps::RemoveAllMemberElements(owner_, name_); }
    void RemoveAt(std::uint32_t index) const {
        XmlDomOps::RemoveMemberElementAt(owner_, name_, index);
    }

    /// An element that is not yet in the tree. Filling it first and putting it in afterwards, which
    /// cannot fail, leaves the tree as it was when anything goes wrong.
    Type New() const { return Type(Node::NewElement(SharedText(name_))); }
    Type NewCopyOf(const XmlNodeHolder& source) const {
        const Type element = New();
        XmlDomOps::CopyNodeContent(source, element);
        return element;
    }
    void Append(const Type& element) const { owner_.RequireNode().Append(element.GetNode()); }
    void Replace(const Type& element) const {
        Remove();
        Append(element);
    }

    XmlMemberIterator<Type> begin() const { return {owner_, name_}; }
    std::default_sentinel_t end() const { return {}; }

    const XmlNodeHolder& Owner() const { return owner_; }
    std::string_view Name() const { return name_; }

private:
    XmlNodeHolder owner_;
    std::string_view name_;
};

/// An attribute whose value is of one of the types in `xs`.
template <class Simple>
class AttributeMember {
public:
    AttributeMember(XmlNodeHolder owner, std::string_view name)
        : owner_(std::move(owner)), name_(name) {}

    typename Simple::Value Get() const {
        const Attribute* attribute = owner_.RequireNode().FindAttribute(name_);
        if (!attribute) {
            throw InvalidOperationException(L"Cannot read value of non-existent attribute.");
        }
        return Simple::Parse(attribute->value.View());
    }
    typename Simple::Value GetOr(typename Simple::Value absent) const {
        return Has() ? Get() : std::move(absent);
    }
    void Set(typename Simple::Argument value) const {
        owner_.RequireNode().SetAttribute({SharedText(name_), SharedText(Simple::Format(value))});
    }
    bool Has() const { return owner_.RequireNode().FindAttribute(name_) != nullptr; }
    void Remove() const { owner_.RequireNode().RemoveAttribute(name_); }

private:
    XmlNodeHolder owner_;
    std::string_view name_;
};

/// The base of the classes whose element holds a value of one of the types in `xs` as its text.
template <class Simple>
class SimpleContent : public XmlNodeHolder {
public:
    using XmlNodeHolder::XmlNodeHolder;

    typename Simple::Value GetValue() const { return Simple::Parse(RequireNode().Text().View()); }

    /// Replaces all the children of the element.
    void SetValue(typename Simple::Argument value) const {
        RequireNode().SetText(SharedText(Simple::Format(value)));
    }
};

}  // namespace xmlbind
