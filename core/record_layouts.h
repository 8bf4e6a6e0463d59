#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/xml/node_holder.h"

namespace ZURARADir {

using xmlbind::XmlNodeHolder;

/// How the records of one kind lie in a store. `root` is the store's, `record` a data set's.
class RecordLayout {
public:
    /// The elements whose content an enumeration hands out, in order.
    virtual std::vector<XmlNodeHolder> List(const XmlNodeHolder& root) const = 0;

    /// The element whose content is the stored form of this record, if there is one.
    virtual XmlNodeHolder Find(const XmlNodeHolder& root, const XmlNodeHolder& record) const = 0;

    /// Puts a copy of the record in place of its stored form. A failure changes nothing.
    virtual void Put(const XmlNodeHolder& root, const XmlNodeHolder& record) const = 0;

    /// The record is one that Find has found.
    virtual void Erase(const XmlNodeHolder& root, const XmlNodeHolder& record) const = 0;

protected:
    ~RecordLayout() = default;
};

/// Any number of elements, told apart by an attribute. A record that lacks it raises
/// ARC_E_ELEMENT_MISSING.
class KeyedRecords : public RecordLayout {
public:
    constexpr KeyedRecords(std::string_view element, std::string_view key)
        : element_(element), key_(key) {}

    std::vector<XmlNodeHolder> List(const XmlNodeHolder& root) const override;
    XmlNodeHolder Find(const XmlNodeHolder& root, const XmlNodeHolder& record) const override;
    void Put(const XmlNodeHolder& root, const XmlNodeHolder& record) const override;
    void Erase(const XmlNodeHolder& root, const XmlNodeHolder& record) const override;

private:
    std::wstring KeyOf(const XmlNodeHolder& record) const;

    std::string_view element_;
    std::string_view key_;
};

/// At most one element, which every data set of the kind matches.
class SoleRecord : public RecordLayout {
public:
    constexpr explicit SoleRecord(std::string_view element) : element_(element) {}

    std::vector<XmlNodeHolder> List(const XmlNodeHolder& root) const override;
    XmlNodeHolder Find(const XmlNodeHolder& root, const XmlNodeHolder& record) const override;
    void Put(const XmlNodeHolder& root, const XmlNodeHolder& record) const override;
    void Erase(const XmlNodeHolder& root, const XmlNodeHolder& record) const override;

private:
    std::string_view element_;
};

/// The store's root is itself the record, present while it has one of these children. Writing the
/// record replaces all of the root, its properties included; removing it takes only these children.
class RootRecord : public RecordLayout {
public:
    constexpr explicit RootRecord(std::span<const std::string_view> children)
        : children_(children) {}

    std::vector<XmlNodeHolder> List(const XmlNodeHolder& root) const override;
    XmlNodeHolder Find(const XmlNodeHolder& root, const XmlNodeHolder& record) const override;
    void Put(const XmlNodeHolder& root, const XmlNodeHolder& record) const override;
    void Erase(const XmlNodeHolder& root, const XmlNodeHolder& record) const override;

private:
    std::span<const std::string_view> children_;
};

/// Whether the element has a child of one of these names.
bool HasAnyChild(const XmlNodeHolder& element, std::span<const std::string_view> names);
void RemoveChildren(const XmlNodeHolder& element, std::span<const std::string_view> names);

}  // namespace ZURARADir
