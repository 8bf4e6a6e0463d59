/*
 * Tests how long managers, archives and their facades live, and what is left of each when another
 * goes first. An archive may be held by a bare facade or by a holder, and closing, deleting,
 * overwriting or losing the manager each have to free its file. That is seen from outside, by
 * whether another writer gets in. The last test does the same for a whole process, which ends with
 * archives still open and one more save to make while its statics are destroyed.
 */
#include <optional>

#include "tests/api/other_writer.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace ZURARADir::test {
namespace {

using ManagerInstance = Sandbox;
using Lifetime = ConfigArchiveTest;

// The caller owns the facade that comes back and must delete it or have the manager close it. The
// two empty texts leave the SIDs to the library.
CRVArchive* OpenBare(IRVArcManagement* manager, const std::wstring& path) {
    CRVArchive* archive = nullptr;
    Must(manager->OpenArchive(archive, kConfig, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS, path, L"",
                              L""));
    return archive;
}

TEST_F(ManagerInstance, LivesFromTheFirstReferenceToTheLast) {
    constexpr TYPE_ARCACCESS kOtherAccess{1};
    // The second round shows that an instance can be made again after the last reference has gone.
    for (int life = 0; life < 2; ++life) {
        EXPECT_FALSE(ArcReleaseInstance());
        // The access is judged only when an instance has to be made. Once there is one, the same
        // value gets it, as the call further down shows.
        EXPECT_EQ(ArcCreateInstance(kOtherAccess), nullptr);

        IRVArcManagement* const manager = ArcCreateInstance(TYPE_ARCACCESS_XML);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(ArcCreateInstance(TYPE_ARCACCESS_XML), manager);
        EXPECT_EQ(ArcCreateInstance(kOtherAccess), manager);
        const std::unique_ptr<CRVArchive> archive(OpenBare(manager, PathOf(L"a.xml")));
        // Three successful calls of ArcCreateInstance make three references, and the refused one
        // counts for nothing. Saving works before each release, the last included. The facade is
        // then deleted with no manager left.
        for (int references = 3; references > 0; --references) {
            EXPECT_EQ(manager->SaveArchive(archive.get()), ARC_S_OK);
            EXPECT_TRUE(ArcReleaseInstance());
        }
    }
}

TEST_F(ManagerInstance, ClosesAndDetachesWhatOutlivesIt) {
    // Optional, so that the manager can be destroyed ahead of the facades, the holder and the sync
    // object that came from it.
    std::optional<Manager> manager(std::in_place);
    const std::unique_ptr<CRVArchive> bare(OpenBare(*manager, PathOf(L"bare.xml")));
    auto holder = manager->OpenToWrite(kConfig, PathOf(L"held.xml"));
    const auto store = DefaultStore(holder);
    // Its destructor runs when the archive has long been detached, but before the facade that it
    // points to is deleted.
    const CRVArcSyncObject sync(bare.get());
    manager.reset();

    EXPECT_TRUE(OtherWriter(PathOf(L"bare.xml")).GetsIn());
    EXPECT_TRUE(OtherWriter(PathOf(L"held.xml")).GetsIn());
    EXPECT_EQ(Thrown([&] { bare->GetPath(); }), ARC_E_FAILED);
    EXPECT_EQ(Thrown([&] { holder->SetStore(*store); }), ARC_E_FAILED);
    // A store keeps its own data and can still be changed, though it can no longer be put into its
    // archive.
    EXPECT_EQ(store->SetObject(Counter(1)), ARC_S_OK);

    // The next manager may well get the address of the last.
    const Manager next;
    // CloseArchive takes its pointer by reference. A copy is handed over, so bare stays the one
    // owner whatever becomes of it.
    CRVArchive* detached = bare.get();
    EXPECT_EQ(Thrown([&] { next->SaveArchive(detached); }), ARC_E_FAILED);
    EXPECT_EQ(next->CloseArchive(detached), ARC_E_INVALID_ARG);
    EXPECT_EQ(holder.SaveArchive(), ARC_E_FAILED);
    EXPECT_EQ(holder.CloseArchive(), ARC_E_FAILED);
    EXPECT_EQ(
        holder.OpenArchive(kConfig, ARC_ACCESS_READ, ARC_OPEN_ALWAYS, PathOf(L"a.xml"), L"", L""),
        ARC_E_FAILED);
}

TEST_F(Lifetime, ClosingTakesTheFacadeAndANullOneGivesACode) {
    CRVArchive* archive = OpenBare(manager, path);
    // The same call with a null archive gives ARC_E_INVALID_ARG further down: the pointer is
    // judged before the operation.
    EXPECT_EQ(manager->UnsupportedArchiveOperation(archive, 1), ARC_E_FAILED);
    EXPECT_EQ(manager->UnsupportedOperation(1, 2, 3), ARC_E_FAILED);
    EXPECT_EQ(manager->CloseArchive(archive), ARC_S_OK);
    // The calls below need a null pointer, so the test stops here if the close has left one
    // behind.
    ASSERT_EQ(archive, nullptr);

    EXPECT_EQ(manager->CloseArchive(archive), ARC_E_INVALID_ARG);
    EXPECT_EQ(manager->SaveArchive(nullptr), ARC_E_INVALID_ARG);
    EXPECT_EQ(manager->ClearArchive(nullptr, ARC_CLEAR_ALL_STORES), ARC_E_INVALID_ARG);
    EXPECT_EQ(manager->UnsupportedArchiveOperation(nullptr, 1), ARC_E_INVALID_ARG);
}

TEST_F(Lifetime, AFacadeRemainsAfterAFailedCloseAndCanBeClosedAgain) {
    // An archive with an empty identifier cannot sign off from the registry.
    WriteBytes(path, Replaced(ConfigFile(), "0A1B2C3D-0000-4000-8000-00000000C0F1", ""));
    CRVArchive* archive = OpenBare(manager, path);
    EXPECT_EQ(manager->CloseArchive(archive), ARC_E_SYSTEM);
    // After a failed close the pointer has to stay, or the caller could neither try again nor
    // delete the facade.
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->GetPath(), path);
    EXPECT_EQ(manager->SaveArchive(archive), ARC_E_INVALID_ARCHIVE);
    // The second attempt succeeds, although saving was refused in between.
    EXPECT_EQ(manager->CloseArchive(archive), ARC_S_OK);
}

TEST_F(Lifetime, DeletingOrOverwritingAFacadeClosesItsArchive) {
    std::unique_ptr<CRVArchive> first(OpenBare(manager, path));
    const std::unique_ptr<CRVArchive> second(OpenBare(manager, PathOf(L"second.xml")));
    *first = std::move(*second);
    // The move closed the archive that the target held before, so the first file is free while
    // second.xml stays open under its new facade.
    EXPECT_TRUE(OtherWriter(path).GetsIn());
    EXPECT_EQ(Thrown([&] { second->GetArchivePointer(); }), ARC_E_FAILED);
    EXPECT_EQ(manager->SaveArchive(first.get()), ARC_S_OK);

    OtherWriter other(PathOf(L"second.xml"));
    // The file is still held, now by first, and the writer gets in only once that is deleted.
    EXPECT_TRUE(other.StaysSilent());
    first.reset();
    EXPECT_TRUE(other.GetsIn());
}

TEST_F(Lifetime, AHolderKeepsOneArchiveAndHandsItOn) {
    const auto open = [&](CRVArcArchiveWrapper& holder, const wchar_t* name) {
        return holder.OpenArchive(kConfig, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS, PathOf(name),
                                  L"", L"");
    };
    CRVArcArchiveWrapper unmanaged(nullptr);
    EXPECT_EQ(open(unmanaged, L"other.xml"), ARC_E_FAILED);

    auto first = Writer();
    // A holder that has an archive refuses to open another and does not drop the one it has.
    EXPECT_EQ(open(first, L"other.xml"), ARC_E_FAILED);
    auto second = std::move(first);
    EXPECT_EQ(second->GetPath(), path);
    EXPECT_EQ(static_cast<CRVArchive*>(first), nullptr);
    EXPECT_EQ(first.SaveArchive(), ARC_E_FAILED);
    EXPECT_EQ(first.ClearArchive(ARC_CLEAR_ALL_STORES), ARC_E_FAILED);
    // Closing an empty holder succeeds, while saving and clearing have nothing to work on and
    // fail.
    EXPECT_EQ(first.CloseArchive(), ARC_S_OK);

    // The emptied holder still knows its manager, so it can open a new archive.
    EXPECT_EQ(open(first, L"other.xml"), ARC_S_OK);
    // Assigning to a holder that is in use closes its old archive first, which frees the file at
    // path.
    second = std::move(first);
    EXPECT_EQ(second->GetPath(), PathOf(L"other.xml"));
    EXPECT_TRUE(OtherWriter(path).GetsIn());
}

TEST_F(Lifetime, AHolderLetsGoOfItsArchiveWhenTheCloseFails) {
    struct NeverCloses final : IRVArcManagement {
        ARC_RESULT OpenArchive(CRVArchive*& archive, TYPE_RV_ARCHIVE, std::uint32_t, std::uint32_t,
                               const std::wstring& file, const std::wstring&,
                               const std::wstring&) override {
            // A real archive is opened, so that there is a file whose release can be checked.
            archive = OpenBare(Manager(), file);
            return ARC_S_OK;
        }
        // The pointer is left as it is, so the facade is still there for the holder to deal with.
        ARC_RESULT CloseArchive(CRVArchive*&) override { return ARC_E_SYSTEM; }
        ARC_RESULT SaveArchive(CRVArchive*) override { return ARC_E_FAILED; }
        ARC_RESULT ClearArchive(CRVArchive*, std::uint32_t) override { return ARC_E_FAILED; }
        ARC_RESULT UnsupportedArchiveOperation(CRVArchive*, std::uint32_t) override {
            return ARC_E_FAILED;
        }
        ARC_RESULT UnsupportedOperation(std::uint32_t, std::uint32_t, std::uint32_t) override {
            return ARC_E_FAILED;
        }
    } stubborn;

    CRVArcArchiveWrapper holder(&stubborn);
    Must(holder.OpenArchive(kConfig, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS, path, L"", L""));
    EXPECT_EQ(holder.CloseArchive(), ARC_E_SYSTEM);
    EXPECT_EQ(static_cast<CRVArchive*>(holder), nullptr);
    // The holder is empty and the file free although the manager refused: the error is passed on,
    // but the archive is not kept.
    EXPECT_TRUE(OtherWriter(path).GetsIn());
}

TEST_F(Lifetime, AnArchiveWhoseReloadFailedGivesCodesAndSavesNothing) {
    SaveCount(1);
    auto archive = Reader();
    const auto store = DefaultStore(archive);
    // With this flag the archive reads its file again when that has changed, so each call below
    // meets the damaged content.
    Must(archive->SetOpAttribs(ARC_FLAG_RELOAD_ON_CHANGE, ARC_ACCESS_READ, ARC_OPEN_EXISTING));
    SaveCount(2);
    const std::string sound = ReadBytes(path);
    WriteBytes(path, "<damaged");

    std::vector<CRVStore*> stores;
    Record<CRvArcControlDataSet> control;
    EXPECT_EQ(archive->GetAllStores(stores), ARC_E_INVALID_ARCHIVE);
    EXPECT_EQ(archive->SetStore(*store), ARC_E_INVALID_ARCHIVE);
    EXPECT_EQ(archive->LookupObject(control, TYPE_RV_FILLMODE_FROM_ARCHIVE), ARC_E_INVALID_ARCHIVE);
    // GetVersion has no result code to return, so the same failure arrives as an exception.
    EXPECT_EQ(Thrown([&] { archive->GetVersion(); }), ARC_E_INVALID_ARCHIVE);
    EXPECT_EQ(archive.SaveArchive(), ARC_E_INVALID_ARCHIVE);
    EXPECT_EQ(archive.ClearArchive(ARC_CLEAR_ALL_STORES), ARC_E_INVALID_ARCHIVE);
    EXPECT_EQ(ReadBytes(path), "<damaged");

    WriteBytes(path, sound);
    // The archive recovers once its file is sound again, and reads the 2 saved meanwhile, not the
    // 1 that it first loaded.
    EXPECT_EQ(CountIn(archive), 2u);

    SaveCount(3);
    WriteBytes(path, "<damaged");
    EXPECT_EQ(archive->LookupStore(*store), ARC_E_INVALID_ARCHIVE);
    // Closing needs no readable file and succeeds even after a failed reload.
    EXPECT_EQ(archive.CloseArchive(), ARC_S_OK);
}

/// Made before the library is first used, so it is destroyed after all that the use brings to life.
struct SavesAtExit {
    ~SavesAtExit() {
        const std::uint8_t byte = 1;
        const Settings settings = Counter(2);
        Must(settings->SetValueBinary(L"S", L"Digested", &byte, 1));
        SaveRecord(archive, settings);
        Must(archive.CloseArchive());
    }

    // Begins without a manager, so that making the object does not touch the library. The archive
    // is moved in later.
    CRVArcArchiveWrapper archive{nullptr};
};

const Role kCareless("careless", [](const Arguments& arguments) {
#ifdef __SANITIZE_ADDRESS__
    // What is still open at the end is left to the system, by design.
    const __lsan::ScopedDisabler leaksAreExpected;
#endif
    static SavesAtExit last;
    const std::wstring path = PathIn(arguments);
    // Never deleted, so its reference is still held when the process ends.
    const Manager& manager = *new Manager;
    OpenBare(manager, path + L".bare");
    // Made after last, and therefore destroyed before it, by the rule that statics go in reverse
    // order.
    static const auto held = manager.OpenToWrite(kConfig, path + L".held");

    last.archive = manager.OpenToWrite(kConfig, path);
    // The destructor of last sets a binary value too. Doing it once here means that any static it
    // needs is younger than last and already destroyed by then.
    const std::uint8_t byte = 1;
    Must(Settings()->SetValueBinary(L"S", L"Digested", &byte, 1));
    return 0;
});

TEST_F(Lifetime, AProcessMayEndWithReferencesArchivesAndStaticHoldersLeft) {
    ChildProcess careless(kCareless, {ArgumentOf(path)});
    EXPECT_EQ(careless.Wait(), 0);
    // The role itself saves no record, so a count of 2 can only come from the destructor that ran
    // at exit.
    EXPECT_EQ(CountIn(Writer()), 2u);
    EXPECT_TRUE(OtherWriter(path + L".bare").GetsIn());
}

}  // namespace
}  // namespace ZURARADir::test
