#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT SetText(const TextAttribute& field, const std::wstring& text) {
    return Guarded([&] {
        RequireNonEmpty(text);
        field.Set(text);
    });
}

ARC_RESULT SetText(const TextElement& field, const std::wstring& text) {
    return Guarded([&] {
        RequireNonEmpty(text);
        RequireStorable(text);
        field.GetOrAppend().SetValue(text);
    });
}

ARC_RESULT GetText(const TextAttribute& field, std::wstring& text, ARC_RESULT whenAbsent) {
    text.clear();
    return Guarded([&] { text = Required(field, whenAbsent); });
}

ARC_RESULT GetText(const TextElement& field, std::wstring& text) {
    text.clear();
    return Guarded([&] { text = Required(field.Get(), ARC_E_NOT_FOUND).GetValue(); });
}

ARC_RESULT SetBinary(const ElementMember<BaseBinaryDataType>& field, const std::uint8_t* data,
                     std::uint32_t length) {
    return Guarded([&] {
        const DigestedValue value(data, length);
        StoreBinaryData(value, field.GetOrAppend());
    });
}

ARC_RESULT GetBinary(const ElementMember<BaseBinaryDataType>& field, std::uint8_t*& data,
                     std::uint32_t& length) {
    const BlobOutput output(data, length);
    return Guarded([&] { output.Give(ReadVerified(Required(field.Get(), ARC_E_NOT_FOUND))); });
}

ARC_RESULT RemoveValueOf(const BaseBinaryDataType& element) {
    return Guarded([&] {
        Require(element.HasBinaryData(), ARC_E_NOT_FOUND);
        RemoveBinaryData(element);
    });
}

ARC_RESULT SetEncrypted(const ElementMember<EncSchemaBinDataType>& field, const std::uint8_t* data,
                        std::uint32_t length, std::uint32_t encSchema,
                        std::uint32_t plainTextSize) {
    return Guarded([&] {
        const DigestedValue value(data, length);
        const EncSchemaBinDataType element = field.GetOrAppend();
        StoreBinaryData(value, element);
        element.SetEncSchema(encSchema);
        if (plainTextSize != 0) {
            element.SetPlainTextSize(plainTextSize);
        }
    });
}

ARC_RESULT GetEncrypted(const ElementMember<EncSchemaBinDataType>& field, std::uint8_t*& data,
                        std::uint32_t& length, std::uint32_t& encSchema,
                        std::uint32_t& plainTextSize, ARC_RESULT whenDigestFails) {
    const BlobOutput output(data, length);
    encSchema = plainTextSize = 0;
    return Guarded([&] {
        const EncSchemaBinDataType element = Required(field.Get(), ARC_E_NOT_FOUND);
        const std::uint32_t storedSchema = Low32(element.GetEncSchema());
        const std::uint32_t storedSize = Low32(element.PlainTextSizeMember().GetOr(0));
        Bytes value;
        const ARC_RESULT read = Guarded([&] { value = ReadVerified(element); });
        Require(read != ARC_E_SYSTEM, whenDigestFails);
        Check(read);
        output.Give(value);
        encSchema = storedSchema;
        plainTextSize = storedSize;
    });
}

void WriteBindingData(const TextAttribute& field, const std::uint8_t* data, std::uint32_t length) {
    if (!data || length == 0) {
        return field.Remove();
    }
    std::wstring text;
    Require(BytesToHexString(length, data, text) == platform::kOk, ARC_E_FAILED);
    field.Set(text);
}

}  // namespace ZURARADir
