#include "core/keyed_children.h"
#include "tests/formats/documents.h"

namespace ZURARADir::test {
namespace {

using testing::ElementsAre;

TEST(ElementMember, MatchesByNameInNoNamespace) {
    const auto list = Parsed<RvResourceURIType>(
        "<a><ResourceURI xmlns='u'>no</ResourceURI><resourceuri/><ResourceURI>1</ResourceURI>"
        "<!--c--><ResourceURI>2</ResourceURI></a>");
    EXPECT_EQ(list.CountResourceURI(), 2U);
    EXPECT_EQ(list.GetResourceURI().GetValue(), L"1");
    EXPECT_EQ(list.GetAtResourceURI(1).GetValue(), L"2");
    EXPECT_EQ(xmlbind::XmlDomOps::GetLastMemberElement(list, list.kResourceURI).Get(),
              list.GetAtResourceURI(1).GetNode().Get());
    EXPECT_FALSE(list.GetAtResourceURI(2));
}

TEST(ElementMember, AppendsLastAndRemovesOnlyItsOwn) {
    const QORStores document = Load("<a><Name>1</Name><b/><Name>2</Name><Name>3</Name></a>");
    const auto machine = document.GetDocumentElement().As<BaseMachineDataType>();
    EXPECT_EQ(machine.GetOrAppendName().GetValue(), L"1");
    machine.GetOrAppendMProperties();
    machine.RemoveAtName(1);
    machine.RemoveAtName(2);
    EXPECT_EQ(Saved(document), "<a><Name>1</Name><b/><Name>3</Name><MProperties/></a>");

    const SimpleStringType removed = machine.GetName();
    machine.ReplaceName();
    EXPECT_EQ(Saved(document), "<a><b/><MProperties/><Name/></a>");
    EXPECT_EQ(removed.GetValue(), L"1");
}

TEST(Members, ReportWhatIsMissing) {
    const auto machine = Parsed<BaseMachineDataType>("<a/>");
    EXPECT_EQ(MessageOf<xmlbind::InvalidOperationException>([&] { machine.GetId(); }),
              L"Cannot read value of non-existent attribute.");
    try {
        machine.GetMProperties().HasFlags();
        ADD_FAILURE();
    } catch (const xmlbind::ComError& error) {
        EXPECT_EQ(error.Code(), 0x80004003);
    }
}

TEST(Members, NameTheirTypesInXsiType) {
    const QORStores document = Load("<a xmlns:n1='u'><Version/></a>");
    const auto control = document.GetDocumentElement().As<BaseControlType>();
    control.SetXsiType();
    control.GetVersion().SetXsiType();
    EXPECT_EQ(Saved(document),
              R"(<a xmlns:n1="u" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
              R"( xsi:type="BaseControlType"><Version xmlns:n2="http://www.w3.org/2001/XMLSchema")"
              R"( xsi:type="n2:string"/></a>)");
}

TEST(KeyedChildren, FollowEveryChangeOfTheTree) {
    const auto list = Parsed<RvResourceURIType>(
        "<a><ResourceURI ReferenceId='k'>1</ResourceURI><ResourceURI/>"
        "<ResourceURI ReferenceId='k'>2</ResourceURI></a>");
    const KeyedChildren entries(list.ResourceURIMember(), ResourceURIType::kReferenceId);
    EXPECT_EQ(entries.Last(L"k").GetValue(), L"2");
    EXPECT_FALSE(entries.Has(L"K") || entries.Has(L""));

    list.AppendResourceURI().SetReferenceId(L"added");
    EXPECT_TRUE(entries.Has(L"added"));
    entries.Last(L"k").SetReferenceId(L"renamed");
    EXPECT_EQ(entries.Last(L"k").GetValue(), L"1");
    list.RemoveAtResourceURI(0);
    entries.Last(L"added").RemoveReferenceId();
    EXPECT_FALSE(entries.Has(L"k") || entries.Has(L"added"));

    xmlbind::XmlDomOps::CopyNodeContent(Parsed<XmlNodeHolder>("<b ReferenceId='copied'/>"),
                                        entries.Last(L"renamed"));
    EXPECT_TRUE(entries.Has(L"copied"));
    EXPECT_THAT(entries.Keys(), ElementsAre(L"copied"));
}

}  // namespace
}  // namespace ZURARADir::test
