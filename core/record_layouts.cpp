#include "core/record_layouts.h"

#include <algorithm>

#include "core/errors.h"
#include "core/keyed_children.h"

namespace ZURARADir {
namespace {

using Elements = xmlbind::ElementMember<XmlNodeHolder>;

std::vector<XmlNodeHolder> ListOf(const XmlNodeHolder& found) {
    return std::vector<XmlNodeHolder>(found ? 1 : 0, found);
}

}  // namespace

std::vector<XmlNodeHolder> KeyedRecords::List(const XmlNodeHolder& root) const {
    const KeyedChildren records(Elements(root, element_), key_);
    std::vector<XmlNodeHolder> list;
    for (const std::wstring& key : records.Keys()) {
        list.push_back(records.Last(key));
    }
    return list;
}

XmlNodeHolder KeyedRecords::Find(const XmlNodeHolder& root, const XmlNodeHolder& record) const {
    return KeyedChildren(Elements(root, element_), key_).Last(KeyOf(record));
}

void KeyedRecords::Put(const XmlNodeHolder& root, const XmlNodeHolder& record) const {
    const Elements elements(root, element_);
    const XmlNodeHolder copy = elements.NewCopyOf(record);
    Erase(root, record);
    elements.Append(copy);
}

void KeyedRecords::Erase(const XmlNodeHolder& root, const XmlNodeHolder& record) const {
    KeyedChildren(Elements(root, element_), key_).RemoveFirst(KeyOf(record));
}

std::wstring KeyedRecords::KeyOf(const XmlNodeHolder& record) const {
    const xmlbind::AttributeMember<xmlbind::xs::String> key(record, key_);
    Require(key.Has(), ARC_E_ELEMENT_MISSING);
    return key.Get();
}

std::vector<XmlNodeHolder> SoleRecord::List(const XmlNodeHolder& root) const {
    return ListOf(Find(root, {}));
}

XmlNodeHolder SoleRecord::Find(const XmlNodeHolder& root, const XmlNodeHolder&) const {
    return Elements(root, element_).Get();
}

void SoleRecord::Put(const XmlNodeHolder& root, const XmlNodeHolder& record) const {
    const Elements elements(root, element_);
    elements.Replace(elements.NewCopyOf(record));
}

void SoleRecord::Erase(const XmlNodeHolder& root, const XmlNodeHolder&) const {
    Elements(root, element_).Remove();
}

std::vector<XmlNodeHolder> RootRecord::List(const XmlNodeHolder& root) const {
    return ListOf(Find(root, {}));
}

XmlNodeHolder RootRecord::Find(const XmlNodeHolder& root, const XmlNodeHolder&) const {
    return HasAnyChild(root, children_) ? root : XmlNodeHolder();
}

void RootRecord::Put(const XmlNodeHolder& root, const XmlNodeHolder& record) const {
    xmlbind::XmlDomOps::CopyNodeContent(record, root);
}

void RootRecord::Erase(const XmlNodeHolder& root, const XmlNodeHolder&) const {
    RemoveChildren(root, children_);
}

bool HasAnyChild(const XmlNodeHolder& element, std::span<const std::string_view> names) {
    return std::ranges::any_of(names, [&](auto name) { return Elements(element, name).Has(); });
}

void RemoveChildren(const XmlNodeHolder& element, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        Elements(element, name).Remove();
    }
}

}  // namespace ZURARADir
