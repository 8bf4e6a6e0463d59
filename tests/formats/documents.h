#pragma once

#include <string>

#include "formats/archive_document.h"
#include "tests/support/sandbox.h"

namespace ZURARADir::test {

inline Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string TextOf(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

inline QORStores Load(std::string_view xml) {
    return QORStores::LoadFromBinary(BytesOf(xml));
}

inline std::string Saved(const xmlbind::DocumentHolder& document, bool pretty = false) {
    return TextOf(document.SaveToBinary(pretty));
}

/// The document element of a text, read as a type.
template <class Type>
Type Parsed(std::string_view xml) {
    return Load(xml).GetDocumentElement().As<Type>();
}

/// The message of the exception that a call throws.
template <class Exception, class Call>
std::wstring MessageOf(const Call& call) {
    try {
        call();
    } catch (const Exception& exception) {
        return exception.GetMessageText();
    }
    return L"nothing was thrown";
}

}  // namespace ZURARADir::test
