#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_value.h"
#include "core/errors.h"
#include "core/keyed_children.h"

/// The Set, Get, Has and Remove families of the data sets. A function that returns a result is a
/// whole operation with its own boundary, and follows the rules in qorrvarc/data_set.h.
namespace ZURARADir {

using TextAttribute = xmlbind::AttributeMember<xmlbind::xs::String>;
using TextElement = xmlbind::ElementMember<SimpleStringType>;
using xmlbind::ElementMember;

/// Each raises ARC_E_INVALID_ARG.
template <class... Texts>
void RequireNonEmpty(const Texts&... texts) {
    Require((!texts.empty() && ...), ARC_E_INVALID_ARG);
}

/// For setters of several texts, which must refuse any of them before they write the first.
template <class... Texts>
void RequireStorable(const Texts&... texts) {
    (xmlbind::RequireXmlText(texts), ...);
}

/// The element. Raises the code if the handle has no node.
template <class Element>
Element Required(Element element, ARC_RESULT whenAbsent) {
    Require(static_cast<bool>(element), whenAbsent);
    return element;
}

/// The attribute's value. Raises the code if it is absent.
template <class Simple>
auto Required(const xmlbind::AttributeMember<Simple>& attribute, ARC_RESULT whenAbsent) {
    Require(attribute.Has(), whenAbsent);
    return attribute.Get();
}

template <class Type>
ARC_RESULT HasField(const ElementMember<Type>& field) {
    return Guarded([&] { return FoundIf(field.Has()); });
}

template <class Type>
ARC_RESULT RemoveField(const ElementMember<Type>& field) {
    return Guarded([&] {
        Require(field.Has(), ARC_E_NOT_FOUND);
        field.Remove();
    });
}

/// Text that must not be empty.
ARC_RESULT SetText(const TextAttribute& field, const std::wstring& text);
ARC_RESULT SetText(const TextElement& field, const std::wstring& text);
ARC_RESULT GetText(const TextAttribute& field, std::wstring& text,
                   ARC_RESULT whenAbsent = ARC_E_NOT_FOUND);
ARC_RESULT GetText(const TextElement& field, std::wstring& text);

/// A binary value.
ARC_RESULT SetBinary(const ElementMember<BaseBinaryDataType>& field, const std::uint8_t* data,
                     std::uint32_t length);
ARC_RESULT GetBinary(const ElementMember<BaseBinaryDataType>& field, std::uint8_t*& data,
                     std::uint32_t& length);

/// Takes the binary value out of an element that holds more, and stays.
ARC_RESULT RemoveValueOf(const BaseBinaryDataType& element);

/// An encrypted value. A plain-text size of 0 leaves the one that is stored. The getter gives
/// `whenDigestFails` where the digest that checks the value cannot be computed.
ARC_RESULT SetEncrypted(const ElementMember<EncSchemaBinDataType>& field, const std::uint8_t* data,
                        std::uint32_t length, std::uint32_t encSchema, std::uint32_t plainTextSize);
ARC_RESULT GetEncrypted(const ElementMember<EncSchemaBinDataType>& field, std::uint8_t*& data,
                        std::uint32_t& length, std::uint32_t& encSchema,
                        std::uint32_t& plainTextSize, ARC_RESULT whenDigestFails = ARC_E_SYSTEM);

/// The time in the properties of a store or a key.
template <class Properties>
ARC_RESULT GetModified(const ElementMember<Properties>& properties, std::wstring& time) {
    time.clear();
    return properties.Has() ? GetText(properties.Get().ModifiedMember(), time) : ARC_E_NOT_FOUND;
}

/// Binding data has no digest. No bytes remove it.
void WriteBindingData(const TextAttribute& field, const std::uint8_t* data, std::uint32_t length);

/// A list of entries under keys that must not be empty.
template <class Type>
ARC_RESULT HasEntry(const KeyedChildren<Type>& entries, const std::wstring& key) {
    return Guarded([&] {
        RequireNonEmpty(key);
        return FoundIf(entries.Has(key));
    });
}

template <class Type>
ARC_RESULT RemoveEntry(const KeyedChildren<Type>& entries, const std::wstring& key) {
    return Guarded([&] {
        RequireNonEmpty(key);
        return FoundIf(entries.RemoveFirst(key));
    });
}

template <class Type>
ARC_RESULT EnumEntries(const KeyedChildren<Type>& entries, std::vector<std::wstring>& keys) {
    keys.clear();
    return Guarded([&] { keys = entries.Keys(); });
}

/// The entry to read. Raises ARC_E_INVALID_ARG or ARC_E_NOT_FOUND.
template <class Type>
Type RequireEntry(const KeyedChildren<Type>& entries, const std::wstring& key) {
    RequireNonEmpty(key);
    return Required(entries.Last(key), ARC_E_NOT_FOUND);
}

}  // namespace ZURARADir
