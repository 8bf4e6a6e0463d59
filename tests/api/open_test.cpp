/*
 * Tests what opening an archive accepts, creates and refuses, and when a change reaches the file.
 * Most tests run a table of paths, kinds or contents through the manager and compare the result
 * code, then look at the folder or the bytes to see that a refusal left nothing behind. The last
 * two follow a change from store to archive to file, and show that clearing goes all the way by
 * itself.
 */
#include <future>

#include "tests/api/config_archive.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Open = ConfigArchiveTest;
using SaveAndClear = ConfigArchiveTest;

// Each disposition is tried on a missing file and on one that is there. The values 0 and 5 are no
// dispositions and are refused either way.
TEST_F(Open, FollowsTheDisposition) {
    const struct {
        std::uint32_t disposition;
        ARC_RESULT whenMissing;
        ARC_RESULT whenPresent;
    } cases[] = {
        {ARC_CREATE_NEW, ARC_S_OK, ARC_E_FILE_EXISTS},
        {ARC_CREATE_ALWAYS, ARC_S_OK, ARC_S_OK},
        {ARC_OPEN_EXISTING, ARC_E_FILE_NOT_FOUND, ARC_S_OK},
        {ARC_OPEN_ALWAYS, ARC_S_OK, ARC_S_OK},
        {0, ARC_E_INVALID_ARG, ARC_E_INVALID_ARG},
        {5, ARC_E_INVALID_ARG, ARC_E_INVALID_ARG},
    };
    for (const auto& [disposition, whenMissing, whenPresent] : cases) {
        SCOPED_TRACE(disposition);
        // Each case has a folder of its own, two levels deep and not yet there. Disposition 5, for
        // one, gets 5/new/settings.xml, so success also means that the folders were made, and no
        // case finds the file of another.
        const std::wstring missing = PathOf(std::to_wstring(disposition) + L"/new/settings.xml");
        EXPECT_EQ(manager.TryOpen(kConfig, missing, ARC_ACCESS_READ, disposition), whenMissing);
        // The file exists as soon as the open succeeds, without a save and even with read access.
        EXPECT_EQ(fs::exists(missing), whenMissing == ARC_S_OK);

        // Saved again in every round, because ARC_CREATE_ALWAYS empties the file.
        SaveCount(7);
        const std::string before = ReadBytes(path);
        EXPECT_EQ(manager.TryOpen(kConfig, path, ARC_ACCESS_READ_WRITE, disposition), whenPresent);
        if (disposition == ARC_CREATE_ALWAYS) {
            EXPECT_EQ(StoresIn(path), "");
        } else {
            EXPECT_EQ(ReadBytes(path), before);
        }
    }
}

TEST_F(Open, LeavesTheCallersPointerAloneWhenItFails) {
    const auto other = manager.OpenToWrite(kConfig, PathOf(L"other.xml"));
    // Points to a live facade, so that a failed open which cleared or replaced the pointer would
    // be noticed.
    CRVArchive* archive = other;
    EXPECT_EQ(
        manager->OpenArchive(archive, kConfig, ARC_ACCESS_READ, ARC_OPEN_EXISTING, path, L"", L""),
        ARC_E_FILE_NOT_FOUND);
    EXPECT_EQ(archive, other);
}

TEST_F(Open, WantsTheExtensionSomewhereInThePath) {
    // Case does not matter, and the extension may stand before another one or in the name of a
    // folder. "exml" fails for want of the dot.
    const std::pair<const wchar_t*, ARC_RESULT> cases[] = {
        {L"a.XML", ARC_S_OK},
        {L"b.xml.bak", ARC_S_OK},
        {L"c.xml.d/plain", ARC_S_OK},
        {L"d.tpm", ARC_E_INVALID_ARCHIVE},
        {L"exml", ARC_E_INVALID_ARCHIVE},
    };
    for (const auto& [name, result] : cases) {
        EXPECT_EQ(manager.TryOpen(kConfig, PathOf(name), ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS),
                  result)
            << name;
    }
    // Refused names leave no file. The third entry is the folder that was made to hold "plain".
    EXPECT_THAT(FileNames(Folder()), ElementsAre("a.XML", "b.xml.bak", "c.xml.d"));
}

TEST_F(Open, RefusesAKindThatDoesNotExistAndAPathThatIsNeeded) {
    // Any number can be turned into the enumeration, so the open has to check that the kind
    // exists.
    for (const std::uint32_t code : {26, 59, 62, 99, 103}) {
        EXPECT_EQ(manager.TryOpen(TYPE_RV_ARCHIVE{code}, path, ARC_ACCESS_READ, ARC_OPEN_ALWAYS),
                  ARC_E_INVALID_ARG);
    }
    for (const auto type : {TYPE_RV_ARCHIVE_UNKNOWN, TYPE_RV_ARCHIVE_MIGRATION_INFO}) {
        EXPECT_EQ(manager.TryOpen(type, L"", ARC_ACCESS_READ, ARC_OPEN_ALWAYS), ARC_E_INVALID_ARG);
    }
    // ARC_OPEN_ALWAYS would create a file, so the empty folder shows that the arguments are judged
    // first.
    EXPECT_THAT(FileNames(Folder()), IsEmpty());
}

TEST_F(Open, JudgesAnExistingFileAndNeverRepairsIt) {
    const std::string good = ConfigFile();
    // The root element may have any name, which is why it is replaced twice, in its start and its
    // end tag. The identifier is cut to 32 bits: 4294967305 is 4294967296 + 9 and counts as 9.
    // With 10 the archive is sound but of another kind, so only the open that names a kind refuses
    // it. 26 is no kind at all. A version may be older than 2.0, and its last two parts need not
    // be decimal, but 2.1 is too new and none at all is refused.
    const struct {
        std::string content;
        ARC_RESULT asConfig;
        ARC_RESULT asUnknown;
    } cases[] = {
        {good, ARC_S_OK, ARC_S_OK},
        {Replaced(Replaced(good, "QORConfig", "Any"), "QORConfig", "Any"), ARC_S_OK, ARC_S_OK},
        {Replaced(good, ">9<", ">4294967305<"), ARC_S_OK, ARC_S_OK},
        {Replaced(good, ">9<", ">10<"), ARC_E_INVALID_ARCHIVE, ARC_S_OK},
        {Replaced(good, ">9<", ">26<"), ARC_E_INVALID_ARCHIVE, ARC_E_INVALID_ARG},
        {Replaced(good, ">9<", ">nine<"), ARC_E_UNEXPECTED, ARC_E_UNEXPECTED},
        {"<tpmOwnerData><Control/></tpmOwnerData>", ARC_E_INVALID_ARCHIVE, ARC_E_INVALID_ARG},
        {Replaced(good, "2.0.0.0", "1.9.0.0"), ARC_S_OK, ARC_S_OK},
        {Replaced(good, "2.0.0.0", "2.0.F.F"), ARC_S_OK, ARC_S_OK},
        {Replaced(good, "2.0.0.0", "2.1.0.0"), ARC_E_FAILED, ARC_E_FAILED},
        {Replaced(good, "<Version>2.0.0.0</Version>", ""), ARC_E_FAILED, ARC_E_FAILED},
        {good.substr(0, good.size() - 1), ARC_E_INVALID_ARCHIVE, ARC_E_INVALID_ARCHIVE},
        {"<!DOCTYPE QORConfig>" + good, ARC_E_INVALID_ARCHIVE, ARC_E_INVALID_ARCHIVE},
        {"", ARC_E_UNEXPECTED, ARC_E_UNEXPECTED},
    };
    for (const auto& [content, asConfig, asUnknown] : cases) {
        SCOPED_TRACE(content);
        WriteBytes(path, content);
        EXPECT_EQ(manager.TryOpen(kConfig, path, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS), asConfig);
        // With an unknown kind the file itself decides, so here an identifier is wrong only if no
        // kind has it.
        EXPECT_EQ(
            manager.TryOpen(TYPE_RV_ARCHIVE_UNKNOWN, path, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS),
            asUnknown);
        // Neither open may write, though both ask for write access: the content must be the same
        // byte for byte, whether it was accepted or not.
        EXPECT_EQ(ReadBytes(path), content);
    }
}

// The parser passes names on with their prefixes and leaves namespaces to its receiver, so these
// rules have to be enforced on top of it.
TEST_F(Open, RefusesADocumentThatMisusesNamespaces) {
    const std::string xml = "'http://www.w3.org/XML/1998/namespace'";
    const std::string xmlns = "'http://www.w3.org/2000/xmlns/'";
    // Two attributes clash when prefix and namespace lead to the same name: a and b both stand for
    // u, so a:x and b:x are one attribute twice, even if a was declared on the parent. With u and
    // v they differ. An attribute without a prefix is in no namespace, so x and a:x go together
    // although u is also the default. The part after the colon must itself begin like a name,
    // which rules out a digit, a hyphen and a combining accent, though the latter two may follow
    // later. The target of an instruction takes no colon.
    const std::pair<std::string, ARC_RESULT> cases[] = {
        {ConfigFile("<e xmlns:='u'/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns:p=''/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns:xml='u'/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns:p=" + xml + "/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns=" + xml + "/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns:xmlns='u'/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns:p=" + xmlns + "/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns=" + xmlns + "/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns:a='u' xmlns:b='u' a:x='1' b:x='2'/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns:a='u'><f xmlns:b='u' b:x='1' a:x='2'/></e>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns:a='u' a:1x='1'/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<a:-e xmlns:a='u'/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<a:\u0301e xmlns:a='u'/>"), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<?a:b?>"), ARC_E_INVALID_ARCHIVE},
        {"<?a:b?>" + ConfigFile(), ARC_E_INVALID_ARCHIVE},
        {ConfigFile("<e xmlns:xml=" + xml + " xml:lang='de'/>"), ARC_S_OK},
        {ConfigFile("<e xmlns:a='u' xmlns:b='v' a:x='1' b:x='2'/>"), ARC_S_OK},
        {ConfigFile("<e xmlns='u' xmlns:a='u' x='1' a:x='2'/>"), ARC_S_OK},
        {ConfigFile("<a:e\u0301-1 xmlns:a='u' a:_x='1'/>"), ARC_S_OK},
    };
    for (const auto& [content, result] : cases) {
        SCOPED_TRACE(content);
        WriteBytes(path, content);
        EXPECT_EQ(manager.TryOpen(kConfig, path, ARC_ACCESS_READ, ARC_OPEN_EXISTING), result);
    }
}

TEST_F(Open, DetectsOwnerDataByItsElementAndCreatesNothingOfUnknownKind) {
    // ARC_OPEN_ALWAYS would normally create the file. With an unknown kind there is nothing to
    // create, so a missing file is reported instead.
    const auto detect = [&](const std::wstring& file) {
        return manager.TryOpen(TYPE_RV_ARCHIVE_UNKNOWN, file, ARC_ACCESS_READ, ARC_OPEN_ALWAYS);
    };
    const std::wstring owner = PathOf(L"owner.TPM");
    EXPECT_EQ(detect(owner), ARC_E_FILE_NOT_FOUND);
    // The extension is judged before the file is looked for: this one does not exist either, yet
    // gets another code.
    EXPECT_EQ(detect(PathOf(L"owner.txt")), ARC_E_INVALID_ARCHIVE);
    // Element names are case-sensitive, so the capital T makes this a document of no known kind.
    WriteBytes(owner, "<TpmOwnerData/>");
    EXPECT_EQ(detect(owner), ARC_E_INVALID_ARG);
    WriteBytes(owner, "<tpmOwnerData version='1.0'/>");
    EXPECT_EQ(DefaultStore(manager.OpenToRead(owner))->GetStoreType(), TYPE_RV_STORE_OWNERDATA);
}

TEST_F(Open, RefusesNamesThatTheRegistryCouldNotHold) {
    // A NUL, a control character, half of a surrogate pair and U+FFFF are all characters that XML
    // cannot hold. The s suffix keeps the length of each literal, which would otherwise end at the
    // NUL.
    for (const std::wstring& name :
         {L"a.xml\0b.xml"s, L"a\x01.xml"s, L"a\xD800.xml"s, L"a\xFFFF.xml"s}) {
        EXPECT_EQ(manager.TryOpen(kConfig, PathOf(name), ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS),
                  ARC_E_INVALID_ARG);
    }
    EXPECT_EQ(manager.TryOpen(TYPE_RV_ARCHIVE_OWNER_DATA, PathOf(L"a.tpm\0b"s), ARC_ACCESS_READ,
                              ARC_OPEN_ALWAYS),
              ARC_E_INVALID_ARG);
    // The user's SID is held to the same rule as the path.
    EXPECT_EQ(CRVArcArchiveWrapper(manager).OpenArchive(kConfig, ARC_ACCESS_READ, ARC_OPEN_ALWAYS,
                                                        path, L"", L"S-\x01"),
              ARC_E_INVALID_ARG);
    // All of these were refused before any file was created, in spite of ARC_OPEN_ALWAYS.
    EXPECT_THAT(FileNames(Folder()), IsEmpty());

    // An ampersand, an apostrophe and characters beyond ASCII, the last of them beyond 16 bits,
    // are all fine in a name. Saving and closing show that the archive is found under it again.
    auto archive = manager.OpenToWrite(kConfig, PathOf(L"R&D's \u00E4\u4E2D\U0001F511.xml"));
    EXPECT_EQ(archive.SaveArchive(), ARC_S_OK);
    EXPECT_EQ(archive.CloseArchive(), ARC_S_OK);
}

TEST_F(Open, TakesWildcardsForOrdinaryCharacters) {
    SaveCount(7);
    // Both patterns would match settings.xml if they were expanded, the question mark standing for
    // its last s.
    for (const wchar_t* pattern : {L"*.xml", L"setting?.xml"}) {
        EXPECT_EQ(manager.TryOpen(kConfig, PathOf(pattern), ARC_ACCESS_READ, ARC_OPEN_EXISTING),
                  ARC_E_FILE_NOT_FOUND);
        // Whether there can be a file of that name is up to the system.
        manager.TryOpen(kConfig, PathOf(pattern), ARC_ACCESS_READ_WRITE, ARC_CREATE_ALWAYS);
    }
    // Had a pattern been expanded, ARC_CREATE_ALWAYS would have emptied the file, and the 7 would
    // be gone.
    EXPECT_EQ(CountIn(Reader()), 7u);
}

TEST_F(Open, StaysWithItsFileWhenTheCurrentFolderChanges) {
    fs::create_directory(Folder() / "elsewhere");
    const InFolder first(Folder());
    auto archive = manager.OpenToWrite(kConfig, L"settings.xml");
    // Relative to the folder set by first. The two are undone in reverse order, which brings back
    // the folder that the test began in.
    const InFolder second("elsewhere");
    SaveRecord(archive, Counter(7));

    // The path is reported as it was given, though the file was settled when the archive was
    // opened. Reader uses the full path and finds the 7 there.
    EXPECT_EQ(archive->GetPath(), L"settings.xml");
    EXPECT_EQ(CountIn(Reader()), 7u);
    EXPECT_THAT(FileNames(Folder() / "elsewhere"), IsEmpty());
}

TEST_F(Open, GivesEachOfManyThreadsTheMachineThatItAskedFor) {
    const std::wstring thisMachine = Writer()->GetMachineSid();
    const auto openRepeatedly = [&](int thread, const std::wstring& machineSid) {
        for (int round = 0; round < 20; ++round) {
            // Made and dropped in every round, so that each open runs alongside managers coming
            // and going in the other threads.
            const Manager own;
            const auto archive = own.Open(kConfig, PathOf(std::to_wstring(thread) + L".xml"),
                                          ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS, machineSid);
            // An open without a SID must get this machine, and not the one that another thread is
            // asking for at the moment.
            EXPECT_EQ(archive->GetMachineSid(), machineSid.empty() ? thisMachine : machineSid);
        }
    };
    std::vector<std::future<void>> threads;
    for (const std::wstring& sid : {kMachine, L""s, kOtherMachine, L""s}) {
        // The size is read before the new element is added, so the threads get the numbers 0 to 3
        // and each has its own file. std::async copies the SID, so the thread does not depend on
        // the loop variable.
        threads.push_back(std::async(std::launch::async, openRepeatedly, threads.size(), sid));
    }
    for (auto& thread : threads) {
        // Waits for the thread and throws again here what it threw, which would otherwise be lost.
        thread.get();
    }
}

TEST_F(SaveAndClear, OnlyASaveReachesTheFileAndAReaderMaySaveToo) {
    SaveCount(1);
    auto archive = Writer();
    const auto store = DefaultStore(archive);
    // Changes the store in hand only. The archive still counts 1 until SetStore passes the store
    // on, and the file keeps 1 because the archive is closed without a save.
    Must(store->SetObject(Counter(2)));
    EXPECT_EQ(CountIn(archive), 1u);
    Must(archive->SetStore(*store));
    EXPECT_EQ(CountIn(archive), 2u);
    Must(archive.CloseArchive());
    EXPECT_EQ(CountIn(Reader()), 1u);

    archive = Reader();
    // The store came from an archive that is closed by now, and can still be put into another one.
    Must(archive->SetStore(*store));
    EXPECT_EQ(archive.SaveArchive(), ARC_S_OK);
    EXPECT_EQ(CountIn(Reader()), 2u);
    // Saving leaves no other file beside the archive.
    EXPECT_THAT(FileNames(Folder()), ElementsAre("settings.xml"));
}

TEST_F(SaveAndClear, ClearingLeavesAnEmptyDefaultStoreInTheFile) {
    // This SID is kMachine, as which Given opens the file, so this is the default store. The other
    // one belongs to a different machine.
    const std::string own =
        R"(<MachineSID Id="S-1-5-21-1-1-1"><Configuration Name="A"/></MachineSID>)";
    const std::string other = Replaced(own, "21-1-1-1", "21-2-2-2");
    // The default store is not emptied in place: the new one stands last, after the store of the
    // other machine.
    const std::string emptied = R"(<MachineSID Id="S-1-5-21-1-1-1" Version="2.0.0.0">)"
                                R"(<MProperties Modified="*" Flags="0" SRKVerify=""/>)"
                                "<Name/></MachineSID>";
    const struct {
        std::string before;
        std::uint32_t mode;
        ARC_RESULT result;
        std::string after;
    } cases[] = {
        {own + other, ARC_CLEAR_DEFAULT_STORE, ARC_S_OK, other + emptied},
        {own + other, ARC_CLEAR_ALL_STORES, ARC_S_OK, emptied},
        {own + other, 3, ARC_E_INVALID_ARG, own + other},
        {other, ARC_CLEAR_ALL_STORES, ARC_E_NOT_FOUND, other},
    };
    for (const auto& [before, mode, result, after] : cases) {
        // Nothing is saved here, and the archive ends with the statement. What the file holds
        // afterwards was written by ClearArchive itself.
        EXPECT_EQ(Given(ConfigFile(before)).ClearArchive(mode), result);
        EXPECT_EQ(StoresIn(path), after);
    }
}

}  // namespace
}  // namespace ZURARADir::test
