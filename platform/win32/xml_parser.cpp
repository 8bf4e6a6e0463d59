#include "platform/xml_parser.h"

#include <windows.h>

#include <msxml2.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "platform/win32/com_types.h"
#include "platform/win32/xml_source.h"

namespace ZURARADir::platform {
namespace {

// MinGW's libraries lack these two.
constexpr CLSID kDomDocument60 = {
    0x88D96A05, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
constexpr IID kDomDocument2 = {
    0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

using Node = ComPtr<IXMLDOMNode>;

void Check(HRESULT result) {
    if (result == E_OUTOFMEMORY) {
        throw std::bad_alloc();
    }
    if (FAILED(result)) {
        throw XmlEngineError("MSXML failed with " + std::to_string(static_cast<ULONG>(result)));
    }
}

ComPtr<IXMLDOMDocument2> CreateDocument() {
    void* created = nullptr;
    Check(CoCreateInstance(kDomDocument60, nullptr, CLSCTX_ALL, kDomDocument2, &created));
    ComPtr<IXMLDOMDocument2> document(static_cast<IXMLDOMDocument2*>(created));
    Check(document->put_async(VARIANT_FALSE));
    Check(document->put_preserveWhiteSpace(VARIANT_TRUE));
    Check(document->put_resolveExternals(VARIANT_FALSE));
    Check(document->put_validateOnParse(VARIANT_FALSE));

    // Wine knows only some of the properties, and does without the others.
    Variant setting;
    setting.vt = VT_BOOL;
    setting.boolVal = VARIANT_TRUE;
    document->setProperty(MakeBstr(L"ProhibitDTD").get(), setting);
    document->setProperty(MakeBstr(L"NormalizeAttributeValues").get(), setting);
    // The exact limit is kept by the walk.
    setting.vt = VT_I4;
    setting.lVal = kMaxXmlDepth + 1;
    document->setProperty(MakeBstr(L"MaxElementDepth").get(), setting);
    return document;
}

DOMNodeType TypeOf(IXMLDOMNode& node) {
    DOMNodeType type = NODE_INVALID;
    Check(node.get_nodeType(&type));
    return type;
}

void Load(IXMLDOMDocument2& document, std::string_view bytes) {
    // Wine can give up inside a text of many megabytes and still report success. A comment of ours
    // behind the document shows that all of it has been read.
    constexpr std::string_view kEndMark = "<!---->";
    const std::size_t size = bytes.size() + kEndMark.size();
    if (!std::in_range<LONG>(size)) {
        throw XmlEngineError("the document is too large for MSXML");
    }
    Variant array(VT_UI1, static_cast<ULONG>(size));
    std::ranges::copy(kEndMark,
                      std::ranges::copy(bytes, static_cast<char*>(array.parray->pvData)).out);

    VARIANT_BOOL loaded = VARIANT_FALSE;
    const HRESULT result = document.load(array, &loaded);
    if (result == E_OUTOFMEMORY) {
        throw std::bad_alloc();
    }
    if (result != S_OK || !loaded) {
        throw XmlSyntaxError("the document is not well-formed");
    }
    Node last;
    Check(document.get_lastChild(Out(last)));
    if (!last || TypeOf(*last) != NODE_COMMENT) {
        throw XmlSyntaxError("the document could not be read to its end");
    }
    Node removed;
    Check(document.removeChild(last.get(), Out(removed)));
}

std::string NameOf(IXMLDOMNode& node) {
    Bstr name;
    Check(node.get_nodeName(Out(name)));
    return ToUtf8(ViewOf(name.get()));
}

std::string ValueOf(IXMLDOMNode& node) {
    Variant value;
    Check(node.get_nodeValue(&value));
    return value.vt == VT_BSTR ? ToUtf8(ViewOf(value.bstrVal)) : std::string();
}

using Attributes = std::vector<std::pair<std::string, std::string>>;

Attributes AttributesOf(IXMLDOMNode& element) {
    ComPtr<IXMLDOMNamedNodeMap> map;
    Check(element.get_attributes(Out(map)));
    LONG count = 0;
    Check(map->get_length(&count));
    Attributes attributes;
    for (LONG index = 0; index < count; ++index) {
        Node attribute;
        Check(map->get_item(index, Out(attribute)));
        attributes.emplace_back(UnmaskName(NameOf(*attribute)), ValueOf(*attribute));
    }
    return attributes;
}

void ReportChildren(IXMLDOMNode& parent, int depth, XmlEvents& events);

void ReportElement(IXMLDOMNode& element, int depth, XmlEvents& events) {
    if (depth > kMaxXmlDepth) {
        throw XmlSyntaxError("the document is nested too deeply");
    }
    const Attributes attributes = AttributesOf(element);
    std::vector<XmlAttribute> views;
    for (const auto& [name, value] : attributes) {
        views.push_back({name, value});
    }
    events.StartElement(UnmaskName(NameOf(element)), views);
    ReportChildren(element, depth, events);
    events.EndElement();
}

/// `depth` is that of the parent: 0 for the document.
void ReportNode(IXMLDOMNode& node, int depth, XmlEvents& events) {
    switch (TypeOf(node)) {
        case NODE_ELEMENT:
            ReportElement(node, depth + 1, events);
            break;
        case NODE_TEXT:
        case NODE_CDATA_SECTION:
            if (depth > 0) {
                events.Characters(ValueOf(node));
            }
            break;
        case NODE_COMMENT:
            events.Comment(ValueOf(node));
            break;
        case NODE_PROCESSING_INSTRUCTION:
            // The declaration appears as an instruction too.
            if (const std::string target = NameOf(node); target != "xml") {
                events.Instruction(target, ValueOf(node));
            }
            break;
        default:
            throw XmlSyntaxError("the document has a document type declaration");
    }
}

void ReportChildren(IXMLDOMNode& parent, int depth, XmlEvents& events) {
    Node child;
    Check(parent.get_firstChild(Out(child)));
    while (child) {
        ReportNode(*child, depth, events);
        Check(child->get_nextSibling(Out(child)));
    }
}

void Parse(const XmlSource& source, XmlEvents& events) {
    const ComPtr<IXMLDOMDocument2> document = CreateDocument();
    Load(*document, source.bytes);
    if (const auto& declaration = source.declaration) {
        events.Declaration(declaration->version, declaration->encoding, declaration->standalone);
    }
    ReportChildren(*document, 0, events);
}

}  // namespace

void ParseXmlBytes(std::span<const std::uint8_t> bytes, XmlEvents& events) {
    Parse(XmlSource::FromBytes(bytes), events);
}

void ParseXmlText(std::wstring_view text, XmlEvents& events) {
    Parse(XmlSource::FromText(text), events);
}

std::uint32_t UnloadXmlEngine(std::uint32_t) noexcept {
    const HMODULE engine = GetModuleHandleW(L"msxml6.dll");
    const FARPROC entry = engine ? GetProcAddress(engine, "DllCanUnloadNow") : nullptr;
    if (!entry) {
        return 1;
    }
    reinterpret_cast<LPFNCANUNLOADNOW>(reinterpret_cast<void (*)()>(entry))();
    return 0;
}

}  // namespace ZURARADir::platform
