#include "keydata/pkcs11_attributes.h"

#include <algorithm>

#include "core/fields.h"

namespace ZURARADir {

using Form = Pkcs11Attribute::Form;

ARC_RESULT Pkcs11Attributes::Set(std::uint32_t type, const std::uint8_t* data,
                                 std::uint32_t length) const {
    return Guarded([&] {
        const Pkcs11Attribute& attribute = Find(type);
        if (attribute.form == Form::Hexadecimal) {
            const ByteSpan value = RequireBlob(data, length);
            GetOrAppend(attribute).As<SimpleHexBinaryType>().SetValue(value);
        } else {
            const DigestedValue value(data, length);
            StoreBinaryData(value, GetOrAppend(attribute));
        }
    });
}

ARC_RESULT Pkcs11Attributes::Get(std::uint32_t type, std::uint8_t*& data,
                                 std::uint32_t& length) const {
    data = nullptr;
    length = 0;
    return Guarded([&] {
        const Pkcs11Attribute& attribute = Find(type);
        const BaseBinaryDataType element = Present(attribute).Get();
        const Bytes value = attribute.form == Form::Hexadecimal
                                ? element.As<SimpleHexBinaryType>().GetValue()
                                : ReadVerified(element);
        VectorToBytes(value, data, length);
    });
}

ARC_RESULT Pkcs11Attributes::Has(std::uint32_t type) const {
    return Guarded([&] { Present(Find(type)); });
}

ARC_RESULT Pkcs11Attributes::Remove(std::uint32_t type) const {
    return Guarded([&] {
        const Pkcs11Attribute& attribute = Find(type);
        const Elements elements = Present(attribute);
        if (attribute.form == Form::DigestedInLastingElement) {
            RemoveBinaryData(elements.Get());
        } else {
            elements.Remove();
        }
    });
}

const Pkcs11Attribute& Pkcs11Attributes::Find(std::uint32_t type) const {
    const auto found = std::ranges::find(table_, Cka{type}, &Pkcs11Attribute::type);
    Require(found != table_.end(), ARC_E_INVALID_ARG);
    return *found;
}

Pkcs11Attributes::Elements Pkcs11Attributes::Present(const Pkcs11Attribute& attribute) const {
    const XmlNodeHolder owner =
        attribute.parent.empty() ? record_ : Elements(record_, attribute.parent).Get();
    Elements elements(Required(owner, ARC_E_NOT_FOUND), attribute.element);
    Require(
        elements.Has() && (attribute.form == Form::Hexadecimal || elements.Get().HasBinaryData()),
        ARC_E_NOT_FOUND);
    return elements;
}

BaseBinaryDataType Pkcs11Attributes::GetOrAppend(const Pkcs11Attribute& attribute) const {
    const XmlNodeHolder owner =
        attribute.parent.empty() ? record_ : Elements(record_, attribute.parent).GetOrAppend();
    return Elements(owner, attribute.element).GetOrAppend();
}

}  // namespace ZURARADir
