#include "formats/owner_document.h"
#include "formats/registry_document.h"
#include "tests/formats/documents.h"

namespace ZURARADir::test {
namespace {

using testing::StartsWith;
using xmlbind::XmlDomOps::CopyNodeContent;

std::string Nested(int depth) {
    std::string xml;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < depth; ++level) {
            xml += tag;
        }
    }
    return xml;
}

TEST(Fixtures, ArchiveIsReadAndSavedAsItWas) {
    const std::string file = Fixture("formats/fixtures/archive.xml");
    const QORStores document = Load(file);
    const auto root = document.GetQORRvMultipleAccountsArchive();
    EXPECT_EQ(root.GetControl().GetArchiveId().GetValue(), 14U);
    EXPECT_EQ(root.GetMachineSID().GetName().GetValue(), L"  B\u00FCro \U0001F511 ");
    const auto key = root.GetMachineSID().GetUserSID().GetStores().GetQORTSSPsArchive().GetKey();
    EXPECT_EQ(key.GetBinaryData().GetValue(), (Bytes{0x0A, 0xFF}));
    EXPECT_EQ(Saved(document, true), file);
}

TEST(Fixtures, OwnerDataIsReadAndSavedAsItWas) {
    const std::string file = Fixture("formats/fixtures/owner.tpm");
    const auto document = tpmOwnerData::LoadFromBinary(BytesOf(file));
    const tpmOwnerDataType root = document.GetTpmOwnerData();
    EXPECT_EQ(root.GetCreationDate().Text(), "2026-01-31T12:00:00Z");
    EXPECT_EQ(root.GetTpmInfo().GetManufacturerId(), -1);
    EXPECT_EQ(root.GetOwnerAuth().GetValue(), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(Saved(document, true), file);
}

TEST(Fixtures, RegistryIsReadAndSavedAsItWas) {
    const std::string file = Fixture("formats/fixtures/registry.xml");
    const std::wstring text(file.begin(), file.end());
    const auto document = QorRvArcMap::LoadFromString(text);
    const ArcSyncInfoType sync = document.GetShQORArcData().GetArchiveList().GetArcSyncInfo();
    EXPECT_EQ(sync.GetRevision().GetValue(), 5U);
    EXPECT_EQ(sync.GetAccessMode().GetAccessMode(), 0x80000000);
    EXPECT_EQ(document.SaveToString(true), text);
}

TEST(RoundTrip, ForeignSpellingsBecomeOursAndThenStay) {
    const std::pair<const char*, const char*> cases[] = {
        {"<a>\n  <b></b>\n  <c> </c>\n</a>\n", "<a>\r\n\t<b/>\r\n\t<c> </c>\r\n</a>"},
        {"<a b='\"'>x<![CDATA[<&]]>&#65;</a>", "<a b=\"&quot;\">x&lt;&amp;A</a>"},
        {"<a> <!--c--> </a>", "<a>\r\n\t<!--c-->\r\n</a>"},
        {"<a> <!--c-->x<!--c--> </a>", "<a> <!--c-->x<!--c--> </a>"},
        {"<a b='1' xmlns:p='u' p:c='2'/>", R"(<a xmlns:p="u" b="1" p:c="2"/>)"},
        {"<a xmlns='u'><b xmlns=''/></a>", "<a xmlns=\"u\">\r\n\t<b xmlns=\"\"/>\r\n</a>"},
        {"<?xml version=\"1.0\" standalone=\"yes\"?><a xml:lang='de'/>",
         "<?xml version='1.0' standalone='yes'?>\r\n<a xml:lang=\"de\"/>"},
    };
    for (const auto& [foreign, ours] : cases) {
        EXPECT_EQ(Saved(Load(foreign), true), ours);
        EXPECT_EQ(Saved(Load(ours), true), ours);
    }
}

TEST(RoundTrip, EveryStringThatXmlCanCarryComesBack) {
    for (const std::wstring text :
         {L"", L" ", L"  a  ", L"\r", L"\n", L"\t", L"a\r\nb", L"\r\n\t", L"<&>\"'", L"]]>",
          L"&amp;", L"\x7F\x85\u2028\uD7FF\uE000\uFFFD", L"\U00010000\U0010FFFF"}) {
        const auto document = QORStores::CreateDocument();
        const auto machine = document.AppendQORRvSingleAccountArchive().AppendMachineSID();
        machine.SetId(text);
        machine.AppendName().SetValue(text);

        const auto back =
            Load(Saved(document, true)).GetQORRvSingleAccountArchive().GetMachineSID();
        EXPECT_EQ(back.GetId(), text);
        EXPECT_EQ(back.GetName().GetValue(), text);
    }
}

TEST(RoundTrip, AnyOtherStringIsRefusedBeforeTheTreeChanges) {
    std::vector<wchar_t> units = {0, 0x1, 0xB, 0x1F, 0xD800, 0xDFFF, 0xFFFE, 0xFFFF};
    if constexpr (sizeof(wchar_t) == 4) {
        units.push_back(static_cast<wchar_t>(0x110000));
    }
    const std::string xml = R"(<a Id="old"><Name>old</Name></a>)";
    const QORStores document = Load(xml);
    const auto machine = document.GetDocumentElement().As<BaseMachineDataType>();
    for (const wchar_t unit : units) {
        const std::wstring text = {L'a', unit, L'b'};
        EXPECT_THROW(machine.SetId(text), xmlbind::InvalidTextException) << int{unit};
        EXPECT_THROW(machine.GetName().SetValue(text), xmlbind::InvalidTextException);
    }
    EXPECT_EQ(Saved(document), xml);
}

TEST(RoundTrip, ContentCopiedAwayFromItsDeclarationsStillLoads) {
    const auto source = Parsed<BaseMachineDataType>(
        "<r xmlns:p='u' xmlns:q='v'><Name p:a='1'><q:b><q:c/></q:b></Name></r>");
    const QORStores target = Load("<t/>");
    CopyNodeContent(source.GetName(), target.GetDocumentElement());
    EXPECT_EQ(Saved(target), R"(<t xmlns:p="u" p:a="1"><q:b xmlns:q="v"><q:c/></q:b></t>)");
}

TEST(HostileInput, IsAParseError) {
    const std::string cases[] = {
        "",
        "<a>",
        "<a/><b/>",
        "<a>&undefined;</a>",
        "<a>&#1;</a>",
        "<a>\xFF</a>",
        "<p:a/>",
        "<a p:b='1'/>",
        "<a:b:c xmlns:a='u'/>",
        "<!DOCTYPE a><a/>",
        "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
        Nested(257),
        Nested(100'000),
    };
    for (const std::string& xml : cases) {
        const auto message = MessageOf<xmlbind::DataSourceUnavailableException>([&] { Load(xml); });
        EXPECT_TRUE(message.starts_with(L"Parse error while loading: ")) << xml.substr(0, 80);
    }
}

TEST(HostileInput, TheDeepestTreeIsSavedAndADeeperOneIsNot) {
    const QORStores deepest = Load(Nested(256));
    EXPECT_EQ(Saved(Load(Saved(deepest, true))), Saved(deepest));

    const auto deeper = QORStores::CreateDocument();
    CopyNodeContent(deepest.GetDocumentElement(), deeper.AppendQORRvTokenArchive().AppendControl());
    EXPECT_THROW(Saved(deeper), xmlbind::DataTargetUnavailableException);
}

TEST(HostileInput, AVeryWideTreeIsCopiedWrittenAndFreed) {
    const QORStores wide = Load("<a/>");
    const auto root = wide.GetDocumentElement().As<RvResourceURIType>();
    for (int i = 0; i < 300'000; ++i) {
        root.AppendResourceURI();
    }
    const QORStores copy = Load("<b/>");
    CopyNodeContent(root, copy.GetDocumentElement());
    EXPECT_THAT(Saved(copy), StartsWith("<b><ResourceURI/>"));
    EXPECT_EQ(copy.GetDocumentElement().As<RvResourceURIType>().CountResourceURI(), 300'000U);
}

}  // namespace
}  // namespace ZURARADir::test
