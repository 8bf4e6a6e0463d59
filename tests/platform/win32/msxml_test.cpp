#include <windows.h>

#include <objbase.h>

#include "platform/com.h"
#include "platform/xml_parser.h"
#include "tests/support/child_process.h"
#include "tests/support/sandbox.h"

namespace ZURARADir::platform {
namespace {

using namespace std::literals;

/// Writes the events down, without escaping anything.
struct Transcript final : XmlEvents {
    void Declaration(std::string_view version, std::string_view encoding,
                     std::string_view standalone) override {
        Add("declaration", version, encoding, standalone);
    }
    void StartElement(std::string_view name, std::span<const XmlAttribute> attributes) override {
        Add("start", name);
        for (const XmlAttribute& attribute : attributes) {
            Add(attribute.name, attribute.value);
        }
    }
    void EndElement() override { Add("end"); }
    void Characters(std::string_view run) override { text += run; }
    void Comment(std::string_view comment) override { Add("comment", comment); }
    void Instruction(std::string_view target, std::string_view data) override {
        Add("instruction", target, data);
    }

    void Add(std::string_view first, auto... more) {
        text.append("(").append(first);
        (text.append(" ").append(more), ...);
        text += ')';
    }

    std::string text;
};

std::string EventsOf(std::wstring_view document) {
    Transcript transcript;
    try {
        ParseXmlText(document, transcript);
    } catch (const XmlSyntaxError&) {
        return "refused";
    }
    return transcript.text;
}

TEST(Msxml, ReportsADocumentAsItWasWritten) {
    const std::pair<std::wstring_view, std::string_view> cases[] = {
        {L"<p:a xmlns='u' xmlns:p='v' xmlns:q='w'><x-x.y xmlns='' r:x='1'/></p:a>",
         "(start p:a)(xmlns u)(xmlns:p v)(xmlns:q w)(start x-x.y)(xmlns )(r:x 1)(end)(end)"},
        {L"<?x:x <x:?><a b='x:\">' x=\"'x\">x:><![CDATA[<x:<!DOCTYPE]]></a><!--<x:'-->",
         "(instruction x:x <x:)(start a)(b x:\">)(x 'x)x:><x:<!DOCTYPE(end)(comment <x:')"},
        {L"<?xml version='1.0' encoding = \"ISO-8859-1\" standalone='no'?><a>\u20AC</a>",
         "(declaration 1.0 ISO-8859-1 no)(start a)\xE2\x82\xAC(end)"},
        {L"<!--first--><!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", "refused"},
        {L"<a/>\0<b/>"sv, "refused"},
        {L"<a/><!--", "refused"},
        {L"", "refused"},
    };
    for (const auto& [document, events] : cases) {
        EXPECT_EQ(EventsOf(document), events);
    }
}

TEST(Msxml, NeverCutsAHugeTextShort) {
    constexpr std::size_t kHalf = 6'000'000;
    const std::wstring half(kHalf, L'a');
    const std::string events = EventsOf(L"<a>" + half + L"&amp;" + half + L"&amp;<b/></a>");
    EXPECT_TRUE(events == "refused" || events.ends_with("a&(start b)(end)(end)"));
}

const test::Role kWithoutCom("without-com", [](const test::Arguments&) {
    CoUninitialize();
    EXPECT_FALSE(IsComInitialized());
    EXPECT_THROW(EventsOf(L"<a/>"), XmlEngineError);
    EXPECT_EQ(UnloadXmlEngine(0), 1U);
    return 0;
});

TEST(Msxml, NeedsComAndIsAskedToUnloadOnlyOnceLoaded) {
    EXPECT_EQ(test::ChildProcess(kWithoutCom).Wait(), 0);
    EventsOf(L"<a/>");
    EXPECT_EQ(UnloadXmlEngine(0), 0U);
}

}  // namespace
}  // namespace ZURARADir::platform
