#pragma once

#include "formats/xml/members.h"
#include "formats/xml/namespaces.h"

/// What a schema is written with: a class per type, a line per member.
///
///     struct TokenEncKeyType : BaseBinaryDataType {
///         XML_LOCAL_TYPE(TokenEncKeyType, BaseBinaryDataType)
///         XML_ATTRIBUTE(EncSchema, UnsignedLong)
///     };
///
/// A member X gives its name `kX`, its member object `XMember()`, and that object's operations
/// under the names `GetX`, `HasX` and so on.

namespace xmlbind {

/// A restriction of a built-in type, which is what its xsi:type names.
template <class Simple>
struct SimpleType : SimpleContent<Simple> {
    using SimpleContent<Simple>::SimpleContent;

    void SetXsiType() const {
        XmlDomOps::SetAttributeQNameValue(*this, "type", kSchemaNamespace, Simple::kName);
    }
};

/// An element of the type xs:anyType.
using AnyType = SimpleContent<xs::String>;

}  // namespace xmlbind

#define XML_NAMED_TYPE(Class, Base)                                              \
    using Base::Base;                                                            \
    void SetXsiType() const {                                                    \
        ::xmlbind::XmlDomOps::SetAttributeQNameValue(*this, "type", {}, #Class); \
    }

/// A local type has no name for xsi:type to give.
#define XML_LOCAL_TYPE(Class, Base) \
    using Base::Base;               \
    void SetXsiType() const = delete;

// clang-format off
#define XML_ELEMENT(X, Type) XML_ELEMENT_NAMED(X, #X, Type)
#define XML_ELEMENT_NAMED(X, name, Type)                                         \
    static constexpr std::string_view k##X = name;                               \
    ::xmlbind::ElementMember<Type> X##Member() const { return {*this, k##X}; }   \
    Type Get##X() const { return X##Member().Get(); }                            \
    Type GetAt##X(std::uint32_t index) const { return X##Member().GetAt(index); } \
    bool Has##X() const { return X##Member().Has(); }                            \
    std::uint32_t Count##X() const { return X##Member().Count(); }               \
    Type Append##X() const { return X##Member().Append(); }                      \
    Type GetOrAppend##X() const { return X##Member().GetOrAppend(); }            \
    Type Replace##X() const { return X##Member().Replace(); }                    \
    void Remove##X() const { X##Member().Remove(); }                             \
    void RemoveAt##X(std::uint32_t index) const { X##Member().RemoveAt(index); }

#define XML_ATTRIBUTE(X, Simple) XML_ATTRIBUTE_NAMED(X, #X, Simple)
#define XML_ATTRIBUTE_NAMED(X, name, Simple)                                                     \
    static constexpr std::string_view k##X = name;                                               \
    ::xmlbind::AttributeMember<::xmlbind::xs::Simple> X##Member() const { return {*this, k##X}; } \
    ::xmlbind::xs::Simple::Value Get##X() const { return X##Member().Get(); }                    \
    void Set##X(::xmlbind::xs::Simple::Argument value) const { X##Member().Set(value); }         \
    bool Has##X() const { return X##Member().Has(); }                                            \
    void Remove##X() const { X##Member().Remove(); }
// clang-format on
