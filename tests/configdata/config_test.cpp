/*
 * Tests named configuration records at two levels: the store that keeps them and the settings and
 * values inside one record. Small string helpers build the XML that is loaded or expected, and
 * most tests compare it with the outline of the saved file. ConfigStore wraps records in a file,
 * opens it and keeps the archive and its store. ConfigDataSet adds a record named A, which
 * LoadSettings fills from the store and ExpectSaved writes back through store, archive and file,
 * in that order.
 */
#include "tests/api/config_archive.h"

namespace ZURARADir::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint8_t kAbc[] = {'a', 'b', 'c'};
// The stored form of kAbc: the bytes in hex, where 61, 62 and 63 are a, b and c, followed by their
// digest. Tests damage one part of it with Replaced.
const std::string kAbcValue =
    "<BinaryValue><BinaryData>616263</BinaryData>"
    "<VerifyData>A9993E364706816ABA3E25717850C26C9CD0D89D</VerifyData></BinaryValue>";

std::string Named(const std::string& element, const std::string& name, const std::string& content) {
    return "<" + element + " Name=\"" + name + "\">" + content + "</" + element + ">";
}

// The type number must agree with the element inside: the tests use 1 with StringValue, 3 with
// BinaryValue and 4 with DWordValue.
std::string Value(const std::string& name, int type, const std::string& content) {
    return "<Data Name=\"" + name + "\" TypeId=\"" + std::to_string(type) + "\">" + content +
           "</Data>";
}

std::string Number(const std::string& name, const std::string& text) {
    return Value(name, 4, "<DWordValue>" + text + "</DWordValue>");
}

/// The stored form of Counter.
std::string CounterRecord(const std::string& count) {
    return Named("Configuration", "Counter", Named("Setting", "S", Number("V", count)));
}

std::vector<std::wstring> SettingsIn(const Settings& settings) {
    // The list starts with an entry of its own, so EnumSettings has to replace the contents of the
    // vector instead of appending to them.
    std::vector<std::wstring> names = {L"left over"};
    Must(settings->EnumSettings(names));
    return names;
}

class ConfigStore : public ConfigArchiveTest {
protected:
    // Starting with an empty file means that a test can use the store at once and call Load just
    // when it needs records.
    ConfigStore() { Load(""); }

    // Replaces the file, the archive and the store together, so changes that were not saved are
    // lost. Passing an empty string as properties leaves out the MProperties element.
    void Load(const std::string& records, const std::string& properties = "<MProperties/>") {
        // The old archive is closed before the file is written anew and opened again.
        archive.CloseArchive();
        archive = Given(ConfigFile(R"(<MachineSID Id="S-1-5-21-1-1-1">)" + properties + records +
                                   "</MachineSID>"));
        store = DefaultStore(archive);
    }

    /// Saves the store, and gives the outline of its records in the file.
    std::string SavedRecords() {
        // A change in the store reaches the file in two steps: SetStore hands the store to the
        // archive, and SaveArchive writes the archive out.
        Must(archive->SetStore(*store));
        Must(archive.SaveArchive());
        const std::string stores = StoresIn(path);
        const auto end = stores.rfind("<Name");
        // Without records find returns npos, the largest possible value, so the minimum is end and
        // the result is an empty string.
        const auto start = std::min(stores.find("<Configuration"), end);
        return stores.substr(start, end - start);
    }

    // Members are destroyed in reverse order, so the store goes before the archive it was taken
    // from.
    CRVArcArchiveWrapper archive{manager};
    std::unique_ptr<CRVStore> store;
};

class ConfigDataSet : public ConfigStore {
protected:
    void LoadSettings(const std::string& content) {
        // The record name must be the one that settings carries, or the lookup below would not
        // find it.
        Load(Named("Configuration", "A", content));
        Must(store->LookupObject(settings, TYPE_RV_FILLMODE_FROM_ARCHIVE));
    }

    void ExpectSaved(const std::string& content) {
        Must(store->SetObject(settings));
        EXPECT_EQ(SavedRecords(), Named("Configuration", "A", content));
    }

    Settings settings{L"A"};
    // The number and the text hold recognizable values, so a test can tell that a failed query did
    // not write to them.
    std::uint32_t number = 77;
    std::wstring text = L"untouched";
};

TEST_F(ConfigStore, RecordsAreAddedOnceReplacedWhollyAndRemoved) {
    EXPECT_EQ(store->AddObject(Counter(1)), ARC_S_OK);
    // Names differ by letter case, so "counter" is a second record beside "Counter".
    EXPECT_EQ(store->AddObject(Settings(L"counter")), ARC_S_OK);
    EXPECT_EQ(store->AddObject(Counter(2)), ARC_E_ALREADY_EXISTS);
    EXPECT_EQ(SavedRecords(), CounterRecord("1") + R"(<Configuration Name="counter"/>)");

    // The new data set has no settings, and the old ones vanish with the replaced record. The
    // replacement also moves to the end, so "counter" now comes first.
    EXPECT_EQ(store->SetObject(Settings(L"Counter")), ARC_S_OK);
    EXPECT_EQ(SavedRecords(), R"(<Configuration Name="counter"/><Configuration Name="Counter"/>)");

    EXPECT_EQ(store->RemoveObject(Settings(L"counter")), ARC_S_OK);
    EXPECT_EQ(store->RemoveObject(Settings(L"counter")), ARC_E_NOT_FOUND);
    EXPECT_EQ(SavedRecords(), R"(<Configuration Name="Counter"/>)");
}

TEST_F(ConfigStore, ALookUpFillsOnlyWhenAskedAndThenReplacesEverything) {
    Load(CounterRecord("1"));
    Settings settings(L"Counter");
    // The local setting and the blank SIDs mark the data set as unfilled. They must survive the
    // first two lookups and be gone after the one that fills from the archive.
    Must(settings->SetValueDWORD(L"Mine", L"V", 2));
    settings->SetMachineSid(L"");
    settings->SetUserSid(L"");
    EXPECT_EQ(store->LookupObject(settings, TYPE_RV_FILLMODE_NONE), ARC_S_OK);
    EXPECT_EQ(store->LookupObject(settings, TYPE_RV_FILLMODE_IF_NO_KEY_BLOB), ARC_E_INVALID_ARG);
    EXPECT_THAT(SettingsIn(settings), ElementsAre(L"Mine"));
    EXPECT_EQ(settings->GetMachineSid(), L"");

    EXPECT_EQ(store->LookupObject(settings, TYPE_RV_FILLMODE_FROM_ARCHIVE), ARC_S_OK);
    EXPECT_THAT(SettingsIn(settings), ElementsAre(L"S"));
    EXPECT_EQ(settings->GetMachineSid(), kMachine);
    EXPECT_EQ(settings->GetVersion(), L"2.0.0.0");

    Settings absent(L"Absent");
    // For a record that is absent the same mode gives ARC_E_NOT_FOUND, so the search comes before
    // the refusal of the mode.
    EXPECT_EQ(store->LookupObject(absent, TYPE_RV_FILLMODE_IF_NO_KEY_BLOB), ARC_E_NOT_FOUND);
}

TEST_F(ConfigStore, RefusesAnotherKindAndADataSetWithoutAName) {
    // The file holds a record without a name. A data set without a name must not match it, so it
    // is still there at the end.
    Load("<Configuration/>");
    const auto expectRefusal = [&](CRVDataRecord&& record, ARC_RESULT result) {
        // The version is too new as well, which alone would give ARC_E_INVALID_ARG. That
        // Settings() yields ARC_E_ELEMENT_MISSING shows that the missing name is reported first.
        static_cast<CRVObject*>(record.GetDataPointer())->SetVersion(L"3.0");
        EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_NONE), result);
        EXPECT_EQ(store->AddObject(record), result);
        EXPECT_EQ(store->SetObject(record), result);
        EXPECT_EQ(store->RemoveObject(record), result);
    };
    expectRefusal(Record<CRvArcControlDataSet>(), ARC_E_INVALID_ARG);
    expectRefusal(Settings(), ARC_E_ELEMENT_MISSING);
    EXPECT_EQ(SavedRecords(), "<Configuration/>");
}

TEST_F(ConfigStore, OfTwoRecordsWithOneNameTheLastIsReadAndTheFirstRemoved) {
    Load(CounterRecord("1") + "<Configuration/>" + CounterRecord("2"));
    EXPECT_EQ(CountIn(*store), 2u);
    CRVArcDataSetIterator records(store.get());
    Must(records.GetAllObjects());
    // The nameless record is not listed. The two others are, but each is filled by its name, so
    // both show the count 2 of the last one.
    EXPECT_EQ(records->size(), 2u);
    for (const CRVDataRecord* record : *records.operator->()) {
        std::uint32_t count = 0;
        Must(dynamic_cast<CRvArcConfigDataSet&>(*record->GetDataPointer())
                 .QueryValueDWORD(L"S", L"V", count));
        EXPECT_EQ(count, 2u);
    }

    // SetObject removes the first match and appends the new record: 1, nameless, 2 becomes
    // nameless, 2, 3. RemoveObject then takes the first match again, which is 2, and leaves
    // nameless, 3.
    Must(store->SetObject(Counter(3)));
    EXPECT_EQ(SavedRecords(), "<Configuration/>" + CounterRecord("2") + CounterRecord("3"));
    Must(store->RemoveObject(Counter(3)));
    EXPECT_EQ(SavedRecords(), "<Configuration/>" + CounterRecord("3"));
}

TEST_F(ConfigStore, ARecordRaisesTheStoresVersionUnlessItIsTooNew) {
    const Settings settings = Counter(1);
    settings->SetVersion(L"2.1.0.0");
    EXPECT_EQ(store->SetObject(settings), ARC_E_INVALID_ARG);
    EXPECT_EQ(SavedRecords(), "");
    // The first version raises that of the store to 2.0.0.5. The lower one is accepted too but
    // does not bring it down again.
    for (const wchar_t* version : {L"2.0.0.5", L"2.0.0.4"}) {
        settings->SetVersion(version);
        EXPECT_EQ(store->SetObject(settings), ARC_S_OK);
        EXPECT_EQ(store->GetVersion(), L"2.0.0.5");
    }
}

TEST_F(ConfigStore, WithoutPropertiesAChangeIsMadeAndStillReported) {
    // The file is loaded without MProperties. Both calls return ARC_E_ELEMENT_MISSING, yet the
    // saved records show that they took effect, so this result does not mean that nothing changed.
    Load(R"(<Configuration Name="A"/>)", "");
    EXPECT_EQ(store->SetObject(Counter(1)), ARC_E_ELEMENT_MISSING);
    EXPECT_EQ(store->RemoveObject(Settings(L"A")), ARC_E_ELEMENT_MISSING);
    EXPECT_EQ(SavedRecords(), CounterRecord("1"));
}

TEST_F(ConfigDataSet, ValuesStandInTheOrderOfTheirCreationAndAreRewrittenInPlace) {
    Must(settings->SetValueDWORD(L"S", L"N", 1));
    Must(settings->SetValueDWORD(L"s", L"", 0));
    Must(settings->SetValueString(L"S", L"T", L"text"));
    Must(settings->SetValueBinary(L"S", L"B", kAbc, 1));
    // Writing B and N a second time changes the content but not the position, unlike SetObject on
    // a store, which moves a replaced record to the end.
    Must(settings->SetValueBinary(L"S", L"B", kAbc, 3));
    Must(settings->SetValueDWORD(L"S", L"N", 4294967295));
    // The setting with the empty name can hold a value whose name is empty too. Any other value
    // name in it is refused, as later tests show.
    Must(settings->SetValueDWORD(L"", L"", 2));
    ExpectSaved(Named("Setting", "S",
                      Number("N", "4294967295") + Value("T", 1, "<StringValue>text</StringValue>") +
                          Value("B", 3, kAbcValue)) +
                Named("Setting", "s", Number("", "0")) + Named("Setting", "", Number("", "2")));
    EXPECT_THAT(SettingsIn(settings), ElementsAre(L"S", L"s", L""));
}

TEST_F(ConfigDataSet, OnlyTheLatestTypeOfAValueCounts) {
    Must(settings->SetValueBinary(L"S", L"V", kAbc, 3));
    Must(settings->SetValueDWORD(L"S", L"V", 1));
    Must(settings->SetValueString(L"S", L"V", L"t"));
    Blob blob;
    EXPECT_EQ(settings->QueryValueDWORD(L"S", L"V", number), ARC_E_NOT_FOUND);
    EXPECT_EQ(settings->QueryValueBinary(L"S", L"V", blob.data, blob.length), ARC_E_NOT_FOUND);

    Must(settings->SetValueBinary(L"S", L"V", kAbc, 3));
    EXPECT_EQ(settings->QueryValueString(L"S", L"V", text), ARC_E_NOT_FOUND);
    EXPECT_EQ(settings->QueryValueBinary(L"S", L"V", blob.data, blob.length), ARC_S_OK);
    EXPECT_EQ(blob.Value(), Bytes({'a', 'b', 'c'}));
    // The number and the string stay in the Data element beside the bytes. TypeId names the type
    // set last, and a query for another type reports ARC_E_NOT_FOUND.
    ExpectSaved(
        Named("Setting", "S",
              Value("V", 3, "<DWordValue>1</DWordValue><StringValue>t</StringValue>" + kAbcValue)));
}

TEST_F(ConfigDataSet, AQueryThatFailsCreatesNothingAndClearsOnlyBytes) {
    LoadSettings(Named("Setting", "S", Number("V", "1")));
    // An empty setting name is not found when the value name is empty too, but is an invalid
    // argument together with a value name.
    const std::tuple<const wchar_t*, const wchar_t*, ARC_RESULT> cases[] = {
        {L"s", L"V", ARC_E_NOT_FOUND},
        {L"S", L"v", ARC_E_NOT_FOUND},
        {L"", L"", ARC_E_NOT_FOUND},
        {L"", L"V", ARC_E_INVALID_ARG},
    };
    for (const auto& [setting, name, result] : cases) {
        std::uint8_t stale = 0;
        // The pointer and the length start out stale. QueryValueBinary must reset both when it
        // fails, whereas the number and the text keep their earlier contents.
        std::uint8_t* data = &stale;
        std::uint32_t length = 1;
        EXPECT_EQ(settings->QueryValueDWORD(setting, name, number), result);
        EXPECT_EQ(settings->QueryValueString(setting, name, text), result);
        EXPECT_EQ(settings->QueryValueBinary(setting, name, data, length), result);
        EXPECT_EQ(settings->DeleteValue(setting, name), result);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(length, 0u);
    }
    EXPECT_EQ(Settings()->GetName(text), ARC_E_NOT_FOUND);
    EXPECT_EQ(number, 77u);
    EXPECT_EQ(text, L"untouched");
    ExpectSaved(Named("Setting", "S", Number("V", "1")));
}

TEST_F(ConfigDataSet, AmongDuplicatesTheLastIsUsedAndTheFirstDeleted) {
    const std::string first = Named("Setting", "S", Number("V", "1"));
    LoadSettings(first + "<Setting/>" + Named("Setting", "S", Number("V", "2") + Number("V", "3")));
    EXPECT_THAT(SettingsIn(settings), ElementsAre(L"S", L"S"));
    // Queries go to the last V of the last S, which holds 3, and the set below turns it into 4.
    // DeleteValue then takes the first V of that same setting, which is 2, so the values left are
    // 1 and 4.
    Must(settings->QueryValueDWORD(L"S", L"V", number));
    EXPECT_EQ(number, 3u);
    Must(settings->SetValueDWORD(L"S", L"V", 4));
    EXPECT_EQ(settings->DeleteValue(L"S", L"V"), ARC_S_OK);
    ExpectSaved(first + "<Setting/>" + Named("Setting", "S", Number("V", "4")));

    // This removes the S that holds 1. The next DeleteValue empties the remaining S but leaves the
    // setting itself in place.
    EXPECT_EQ(settings->DeleteSetting(L"S"), ARC_S_OK);
    EXPECT_EQ(settings->DeleteValue(L"S", L"V"), ARC_S_OK);
    ExpectSaved(R"(<Setting/><Setting Name="S"/>)");
    EXPECT_EQ(settings->DeleteSetting(L"S"), ARC_S_OK);
    EXPECT_EQ(settings->DeleteSetting(L"S"), ARC_E_NOT_FOUND);
    // A Setting without a name is still there, but EnumSettings does not list it.
    EXPECT_THAT(SettingsIn(settings), IsEmpty());
}

TEST_F(ConfigDataSet, EveryStringThatXmlCanCarryComesBackFromTheFile) {
    // These strings are hard on XML: a parser normalizes raw line ends, turns raw tabs and line
    // feeds in attributes into spaces, and acts on markup. They must be distinct, since each also
    // serves as a record name and AddObject refuses duplicates.
    const std::wstring strings[] = {
        L" ",
        L"  padded\t",
        L"\r",
        L"\n",
        L"a\r\nb\n\rc",
        L"\n\t\t",
        L"<&>\"'",
        L"]]>",
        L"<!-- x -->",
        L"&amp;&#13;",
        L"\x7F\x85",
        L"\u00A0\u2028",
        L"\uFEFF\uD7FF\uE000\uFFFD",
        L"\U0001F511\U0010FFFF",
        std::wstring(70000, L'\u00E4'),
    };
    for (const std::wstring& string : strings) {
        const Settings written(string);
        // The string is used as setting name, value name and value, so it passes through both
        // attributes and element text.
        Must(written->SetValueString(string, string, string));
        Must(written->SetValueString(string, L"empty", L""));
        Must(store->AddObject(written));
    }
    Must(archive->SetStore(*store));
    Must(archive.SaveArchive());

    // The store is taken from a new reader, so the comparisons see what was parsed from the file
    // and not what was kept in memory.
    store = StoreOf(Reader(), kMachine);
    for (const std::wstring& string : strings) {
        // The trace shows the index in the table, because many of these strings cannot be read in
        // a message.
        SCOPED_TRACE(&string - strings);
        Settings read(string);
        ASSERT_EQ(store->LookupObject(read, TYPE_RV_FILLMODE_FROM_ARCHIVE), ARC_S_OK);
        EXPECT_EQ(read->QueryValueString(string, string, text), ARC_S_OK);
        EXPECT_EQ(text, string);
        EXPECT_EQ(read->QueryValueString(string, L"empty", text), ARC_S_OK);
        EXPECT_EQ(text, L"");
        Must(read->GetPrimaryKey(text));
        EXPECT_EQ(text, string);
    }
}

TEST_F(ConfigDataSet, ASetterThatRefusesItsArgumentsChangesNothing) {
    // The second setting is named U+FFFD, which a lossy conversion would make of the bad names.
    const std::string content =
        Named("Setting", "S", Number("V", "1")) + "<Setting Name=\"\xEF\xBF\xBD\"/>";
    LoadSettings(content);
    // Each string holds something XML cannot carry: a control character, an unpaired or swapped
    // surrogate, U+FFFE or U+FFFF. The s suffix matters for the first one, as a plain literal
    // would end at its null character.
    for (const std::wstring& bad :
         {L"S\0"s, L"\x01"s, L"\x1F"s, L"\xD800"s, L"\xDC00\xD800"s, L"\xFFFE"s, L"\xFFFF"s}) {
        SCOPED_TRACE(testing::PrintToString(bad));
        EXPECT_EQ(settings->SetName(bad), ARC_E_INVALID_ARG);
        EXPECT_EQ(settings->SetValueString(L"S", L"V", bad), ARC_E_INVALID_ARG);
        // The value must be checked before the setting is created, or a setting named New would be
        // left behind.
        EXPECT_EQ(settings->SetValueString(L"New", L"V", bad), ARC_E_INVALID_ARG);
        EXPECT_EQ(settings->SetValueDWORD(L"New", bad, 1), ARC_E_INVALID_ARG);
        EXPECT_EQ(settings->SetValueBinary(bad, L"V", kAbc, 3), ARC_E_INVALID_ARG);
        // Deleting reports ARC_E_NOT_FOUND for a bad name. It must not hit the setting named
        // U+FFFD, which the final comparison expects to find.
        EXPECT_EQ(settings->DeleteSetting(bad), ARC_E_NOT_FOUND);
    }
    EXPECT_EQ(settings->SetName(L""), ARC_E_INVALID_ARG);
    EXPECT_EQ(settings->DeleteSetting(L""), ARC_E_INVALID_ARG);
    EXPECT_EQ(settings->SetValueDWORD(L"", L"V", 1), ARC_E_INVALID_ARG);
    // A null pointer with a length and a pointer with length 0 are refused. A null pointer with
    // length 0 would be accepted as an empty value.
    EXPECT_EQ(settings->SetValueBinary(L"S", L"V", nullptr, 5), ARC_E_INVALID_ARG);
    EXPECT_EQ(settings->SetValueBinary(L"New", L"V", kAbc, 0), ARC_E_INVALID_ARG);
    ExpectSaved(content);
}

TEST_F(ConfigDataSet, AnEmptyBinaryValueHasNoDigestAndReadsBackEmpty) {
    Must(settings->SetValueBinary(L"S", L"V", nullptr, 0));
    ExpectSaved(Named("Setting", "S",
                      Value("V", 3, "<BinaryValue><BinaryData/><VerifyData/></BinaryValue>")));

    // Filling from a new reader replaces the data set, so the query below reads what is in the
    // file.
    Must(StoreOf(Reader(), kMachine)->LookupObject(settings, TYPE_RV_FILLMODE_FROM_ARCHIVE));
    Blob blob;
    EXPECT_EQ(settings->QueryValueBinary(L"S", L"V", blob.data, blob.length), ARC_S_OK);
    EXPECT_EQ(blob.data, nullptr);
    EXPECT_EQ(blob.length, 0u);
}

TEST_F(ConfigDataSet, DamagedBytesAreNeverHandedOut) {
    // A digest must be present and must match, even without bytes: an empty BinaryData by itself
    // fails, while the pair of empty elements is a valid empty value. Text that is not hex and a
    // missing BinaryValue give ARC_E_UNEXPECTED instead.
    const std::pair<std::string, ARC_RESULT> cases[] = {
        {Replaced(kAbcValue, "616263", "616264"), ARC_E_FAILED},
        {Replaced(kAbcValue, "616263", ""), ARC_E_FAILED},
        {Replaced(kAbcValue, "D89D", "D8"), ARC_E_FAILED},
        {"<BinaryValue><BinaryData>61</BinaryData><VerifyData/></BinaryValue>", ARC_E_FAILED},
        {"<BinaryValue><BinaryData/></BinaryValue>", ARC_E_FAILED},
        {"<BinaryValue><VerifyData/></BinaryValue>", ARC_E_FAILED},
        {Replaced(kAbcValue, "616263", "61626Z"), ARC_E_UNEXPECTED},
        {"", ARC_E_UNEXPECTED},
    };
    for (const auto& [content, result] : cases) {
        SCOPED_TRACE(content);
        LoadSettings(Named("Setting", "S", Value("V", 3, content)));
        Blob blob;
        EXPECT_EQ(settings->QueryValueBinary(L"S", L"V", blob.data, blob.length), result);
        EXPECT_EQ(blob.data, nullptr);
    }
}

TEST_F(ConfigDataSet, AStoredNumberMustConvertAndKeepsItsLowBits) {
    // The text is converted as a 64-bit number and cut to 32 bits. So 4294967296, which is 2^32,
    // gives 0, while 18446744073709551616, which is 2^64, does not fit and leaves 77 in place. The
    // last case fails for lack of a TypeId although its number is valid.
    const std::tuple<std::string, ARC_RESULT, std::uint32_t> cases[] = {
        {Number("V", "4294967295"), ARC_S_OK, 4294967295},
        {Number("V", "4294967296"), ARC_S_OK, 0},
        {Number("V", "18446744073709551616"), ARC_E_UNEXPECTED, 77},
        {Number("V", "-1"), ARC_E_UNEXPECTED, 77},
        {Number("V", "0x10"), ARC_E_UNEXPECTED, 77},
        {Value("V", 4, ""), ARC_E_UNEXPECTED, 77},
        {Named("Data", "V", "<DWordValue>1</DWordValue>"), ARC_E_UNEXPECTED, 77},
    };
    for (const auto& [content, result, expected] : cases) {
        SCOPED_TRACE(content);
        LoadSettings(Named("Setting", "S", content));
        // Reset for each case, because an earlier successful query has overwritten the 77 that the
        // failing cases expect to find.
        number = 77;
        EXPECT_EQ(settings->QueryValueDWORD(L"S", L"V", number), result);
        EXPECT_EQ(number, expected);
    }
}

}  // namespace
}  // namespace ZURARADir::test
