#include "tests/formats/documents.h"

namespace ZURARADir::test {
namespace {

using xmlbind::DataSourceUnavailableException;
using xmlbind::DataTargetUnavailableException;
using xmlbind::InvalidOperationException;
using namespace std::string_literals;

using Document = Sandbox;

std::string Declared(const std::string& encoding, const std::string& content) {
    return R"(<?xml version="1.0" encoding=")" + encoding + "\"?>" + content;
}

/// Each byte as a 16-bit unit.
std::string Wide(const std::string& latin1, bool bigEndian) {
    std::string bytes;
    for (const char c : latin1) {
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

TEST_F(Document, IsSavedInTheNamedEncodingAndLoadsFromIt) {
    const QORStores document =
        QORStores::LoadFromString(L"<?xml version='1.0' encoding='ISO-8859-1'?><a>\u00E4</a>");
    const std::string utf8 = "<a>\xC3\xA4</a>";
    const std::string latin1 = "<a>\xE4</a>";
    const std::pair<Bytes, std::string> cases[] = {
        {document.SaveToBinary(false, L"UTF-8"), Declared("UTF-8", utf8)},
        {document.SaveToBinary(false, L"UTF-8", false, true),
         "\xEF\xBB\xBF" + Declared("UTF-8", utf8)},
        {document.SaveToBinary(false, L"utf-16"),
         "\xFF\xFE" + Wide(Declared("utf-16", latin1), false)},
        {document.SaveToBinary(false, L"Utf-16be"), Wide(Declared("Utf-16be", latin1), true)},
        {document.SaveToBinary(false, L"UTF-16", true, true),
         "\xFE\xFF" + Wide(Declared("UTF-16", latin1), true)},
        {document.SaveToBinary(false), "<?xml version='1.0' encoding='ISO-8859-1'?>" + latin1},
    };
    for (const auto& [saved, expected] : cases) {
        EXPECT_EQ(TextOf(saved), expected);
        EXPECT_EQ(Parsed<SimpleStringType>(expected).GetValue(), L"\u00E4");
    }
    EXPECT_THROW(document.SaveToBinary(false, L"US-ASCII"), DataTargetUnavailableException);
    EXPECT_THROW(document.SaveToBinary(false, L"unheard-of"), DataTargetUnavailableException);
}

TEST_F(Document, GoesToAFileAndBack) {
    const std::wstring path = PathOf(L"a.xml");
    Load("<a>\xF0\x9F\x94\x91</a>").SaveToFile(path, false, L"UTF-16");
    EXPECT_EQ(QORStores::LoadFromFile(path).GetDocumentElement().As<SimpleStringType>().GetValue(),
              L"\U0001F511");
    Load("<b/>").SaveToFile(path, true);
    EXPECT_EQ(ReadBytes(path), Declared("UTF-8", "\r\n<b/>"));
}

TEST_F(Document, NamesTheFileThatFails) {
    const std::wstring path = PathOf(L"missing/a.xml");
    EXPECT_EQ(
        MessageOf<DataTargetUnavailableException>([&] { Load("<a/>").SaveToFile(path, true); }),
        L"Could not open file " + path + L" for writing.");
    EXPECT_TRUE(MessageOf<DataSourceUnavailableException>([&] {
                    QORStores::LoadFromFile(path);
                }).starts_with(path + L": Parse error while loading: "));
}

TEST_F(Document, TakesASchemaLocationOnceItHasAnElement) {
    auto document = QORStores::CreateDocument();
    EXPECT_EQ(MessageOf<InvalidOperationException>([&] { document.SetSchemaLocation(L"s.xsd"); }),
              L"You have to add a root element before setting schema location.");
    EXPECT_EQ(MessageOf<InvalidOperationException>([&] { document.SetDTDLocation(L"s.dtd"); }),
              L"This operation is not supported by MSXML.");

    const auto xsi = R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"s;
    document.AppendQORRvTokenArchive();
    document.SetSchemaLocation(L"s.xsd");
    EXPECT_EQ(Saved(document),
              "<QORRvTokenArchive " + xsi + R"( xsi:noNamespaceSchemaLocation="s.xsd"/>)");

    document = Load("<a xmlns='u'/>");
    document.SetSchemaLocation(L"s.xsd");
    EXPECT_EQ(Saved(document), "<a " + xsi + R"( xmlns="u" xsi:schemaLocation="u s.xsd"/>)");
}

TEST_F(Document, LeavesItsElementsAliveWhenDestroyed) {
    QORStores document = Load("<QORRvTokenArchive><TokenLabel>x</TokenLabel></QORRvTokenArchive>");
    const QORRvTokenArchiveType root = document.GetQORRvTokenArchive();
    document.DestroyDocument();
    EXPECT_THROW(document.GetQORRvTokenArchive(), xmlbind::ComError);
    EXPECT_EQ(root.GetTokenLabel().GetValue(), L"x");
}

}  // namespace
}  // namespace ZURARADir::test
