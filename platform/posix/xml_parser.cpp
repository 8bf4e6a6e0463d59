/*
 * Feeds a document to Expat and passes what it finds on to an XmlEvents, in document order. A byte
 * order mark picks the encoding of raw bytes, while wide text is converted to UTF-8 first. Expat
 * calls static handlers that forward to the Parser's methods; an exception thrown there is stored
 * and thrown again once XML_Parse has returned. Events sent before a failure are not taken back.
 */
#include "platform/xml_parser.h"

#include <expat.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/text.h"

namespace ZURARADir::platform {
namespace {

/// Expat copies what it is fed, so it gets a document in chunks.
constexpr std::size_t kUsualChunk = std::size_t{64} << 10;
// XML_Parse takes its length as an int, which 268,435,456 still fits.
constexpr std::size_t kLargestChunk = std::size_t{256} << 20;

std::string_view OrEmpty(const char* text) {
    return text ? text : "";
}

class Parser {
public:
    /// An encoding overrides that of the declaration; null leaves the choice to the document.
    Parser(const char* encoding, XmlEvents& events)
        : expat_(XML_ParserCreate(encoding), XML_ParserFree), events_(events) {
        XML_Parser expat = expat_.get();
        if (!expat) {
            throw std::bad_alloc();
        }
        // Expat keeps this address, so a Parser must stay where it was built.
        XML_SetUserData(expat, this);
        XML_SetXmlDeclHandler(expat, Handler<&Parser::Declaration>);
        XML_SetStartDoctypeDeclHandler(expat, Handler<&Parser::DocumentType>);
        XML_SetStartElementHandler(expat, Handler<&Parser::StartElement>);
        XML_SetEndElementHandler(expat, Handler<&Parser::EndElement>);
        XML_SetCharacterDataHandler(expat, Handler<&Parser::Characters>);
        XML_SetCommentHandler(expat, Handler<&Parser::Comment>);
        XML_SetProcessingInstructionHandler(expat, Handler<&Parser::Instruction>);
    }

    void Parse(std::string_view document) {
        std::size_t chunkSize = kUsualChunk;
        do {
            const std::string_view chunk = document.substr(0, chunkSize);
            document.remove_prefix(chunk.size());
            // Handler sets this on an event. Without one, chunks grow from 64 to 128 to 256 KiB
            // and so on, up to 256 MiB; the next event brings them back to 64.
            progressed_ = false;
            // The last argument marks the final chunk. An empty document still gets one call, so
            // that Expat can report the missing root element.
            if (XML_Parse(expat_.get(), chunk.data(), static_cast<int>(chunk.size()),
                          document.empty()) != XML_STATUS_OK) {
                ThrowFailure();
            }
            // An unfinished token is scanned anew with each chunk; doubling keeps that linear.
            chunkSize = progressed_ ? kUsualChunk : std::min(chunkSize * 2, kLargestChunk);
        } while (!document.empty());
    }

private:
    /// No exception may unwind through Expat, which can also report more after it was stopped.
    template <auto Member, class... Arguments>
    static void Handler(void* userData, Arguments... arguments) {
        Parser& self = *static_cast<Parser*>(userData);
        // Dropping later events keeps the first exception as the one reported.
        if (self.failure_) {
            return;
        }
        self.progressed_ = true;
        try {
            (self.*Member)(arguments...);
        } catch (...) {
            // XML_FALSE makes the stop final: XML_Parse returns an error, which leads to
            // ThrowFailure.
            self.failure_ = std::current_exception();
            XML_StopParser(self.expat_.get(), XML_FALSE);
        }
    }

    [[noreturn]] void ThrowFailure() const {
        // This goes first, since Expat's own code would only say that parsing was aborted.
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        const XML_Error error = XML_GetErrorCode(expat_.get());
        if (error == XML_ERROR_NO_MEMORY) {
            throw std::bad_alloc();
        }
        throw XmlSyntaxError(std::string(OrEmpty(XML_ErrorString(error))) + " in line " +
                             std::to_string(XML_GetCurrentLineNumber(expat_.get())));
    }

    void Declaration(const char* version, const char* encoding, int standalone) {
        // Expat passes 1 for "yes", 0 for "no" and -1 when the declaration says nothing, which
        // becomes an empty string.
        const char* answer = standalone > 0 ? "yes" : "no";
        events_.Declaration(OrEmpty(version), OrEmpty(encoding), standalone < 0 ? "" : answer);
    }

    void DocumentType(const char* /*name*/, const char* /*systemId*/, const char* /*publicId*/,
                      int /*hasInternalSubset*/) {
        // Throwing at the start of the declaration stops Expat before it can take entities from
        // it.
        throw XmlSyntaxError("document type declaration");
    }

    void StartElement(const char* name, const char** namesAndValues) {
        // Exactly kMaxXmlDepth open elements pass; one more throws.
        if (++depth_ > kMaxXmlDepth) {
            throw XmlSyntaxError("elements nested too deeply");
        }
        attributes_.clear();
        // Names and values alternate up to a null: a, 1, b, 2, null gives two attributes.
        for (; *namesAndValues; namesAndValues += 2) {
            attributes_.push_back({namesAndValues[0], namesAndValues[1]});
        }
        events_.StartElement(name, attributes_);
    }

    void EndElement(const char* /*name*/) {
        --depth_;
        events_.EndElement();
    }

    // The text has no terminating NUL, and one run of it may arrive in several calls.
    void Characters(const char* text, int length) {
        events_.Characters({text, static_cast<std::size_t>(length)});
    }

    void Comment(const char* text) { events_.Comment(text); }
    void Instruction(const char* target, const char* data) { events_.Instruction(target, data); }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat_;
    XmlEvents& events_;
    std::vector<XmlAttribute> attributes_;
    std::exception_ptr failure_;
    int depth_ = 0;
    bool progressed_ = false;
};

// Either UTF-16 mark gives the same name, as Expat reads the byte order from the mark itself.
const char* EncodingOfMark(std::string_view document) {
    if (document.starts_with("\xEF\xBB\xBF")) {
        return "UTF-8";
    }
    if (document.starts_with("\xFF\xFE") || document.starts_with("\xFE\xFF")) {
        return "UTF-16";
    }
    return nullptr;
}

}  // namespace

void ParseXmlBytes(std::span<const std::uint8_t> bytes, XmlEvents& events) {
    const std::string_view document(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Parser(EncodingOfMark(document), events).Parse(document);
}

void ParseXmlText(std::wstring_view text, XmlEvents& events) {
    // The mark keeps Expat from taking a text with a NUL near its start for UTF-16.
    const std::string_view mark = text.starts_with(L'\uFEFF') ? "" : "\xEF\xBB\xBF";
    // The given encoding overrides a declaration of, say, UTF-16, which no longer holds after the
    // conversion.
    Parser("UTF-8", events).Parse(ToUtf8(text).insert(0, mark));
}

// Each Parser frees its own Expat state, so nothing is left to release.
std::uint32_t UnloadXmlEngine(std::uint32_t /*reserved*/) noexcept {
    return 1;
}

}  // namespace ZURARADir::platform
