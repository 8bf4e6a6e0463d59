/*
 * Gives tests raw access to the registry's shared memory, beside the library that uses it. The
 * members open the mapping and the event by name, SetUp maps the memory or skips the test, and
 * only then can the fields and the text be read or set. Offsets are in bytes, while the text and
 * its length are counted in UTF-16 units.
 */
#pragma once

#include "platform/named_objects.h"
#include "platform/text.h"
#include "tests/support/archives.h"

namespace ZURARADir::test {

/// Looks at the shared registry as another program would, by its names and offsets. The manager has
/// just created it.
class Registry : public ArchiveTest {
protected:
    static constexpr std::size_t kSize = 98304;
    static constexpr std::size_t kHeaderSize = 0x18;
    static constexpr std::size_t kTextLength = 0x1C;
    static constexpr std::size_t kAttachCount = 0x20;
    static constexpr std::size_t kState = 0x24;
    // The header ends here, which leaves (98304 - 64) / 2 = 49120 units for the text and its
    // terminator.
    static constexpr std::size_t kText = 0x40;

    void SetUp() override {
        if (!MachineIsDisposable()) {
            GTEST_SKIP() << "other programs may be using the registry";
        }
        ASSERT_TRUE(event_ && mapping_ && mapping_->Map(kSize));
    }

    std::uint32_t Field(std::size_t offset) const {
        std::uint32_t value = 0;
        EXPECT_TRUE(mapping_->Read(offset, std::as_writable_bytes(std::span(&value, 1))));
        return value;
    }

    void SetField(std::size_t offset, std::uint32_t value) const {
        EXPECT_TRUE(mapping_->Write(offset, std::as_bytes(std::span(&value, 1))));
    }

    std::u16string Units(std::size_t offset, std::size_t count) const {
        std::u16string units(count, u'\0');
        EXPECT_TRUE(mapping_->Read(offset, std::as_writable_bytes(std::span(units))));
        return units;
    }

    void SetUnits(std::size_t offset, std::u16string_view units) const {
        EXPECT_TRUE(mapping_->Write(offset, std::as_bytes(std::span(units))));
    }

    // Reads as many units as the length field says, so it is of no use once a test has put a wild
    // length there.
    std::string Text() const {
        return platform::ToUtf8(platform::FromUtf16(Units(kText, Field(kTextLength))));
    }

    void SetText(const std::string& text) const {
        const std::u16string units = platform::ToUtf16(platform::FromUtf8(text));
        // The terminator is stored but not counted: for "ab" three units are written and the
        // length becomes 2. What lies behind them is not cleared, and the state and the event are
        // not touched.
        SetUnits(kText, units + u'\0');
        SetField(kTextLength, static_cast<std::uint32_t>(units.size()));
    }

    CRVArcArchiveWrapper Open() const {
        return manager.Open(TYPE_RV_ARCHIVE_CONFIG_USER, PathOf(L"archive.xml"), ARC_ACCESS_READ,
                            ARC_OPEN_ALWAYS);
    }

    /// An archive that reloads when the registry says so.
    CRVArcArchiveWrapper OpenToFollow() const {
        auto archive = Open();
        Must(archive->SetOpAttribs(ARC_FLAG_RELOAD_ON_CHANGE, ARC_ACCESS_READ, ARC_OPEN_EXISTING));
        return archive;
    }

    static ARC_RESULT StoreOperation(CRVArchive* archive) {
        return CRVArcStoreIterator(archive).GetAllStores();
    }

    // Opened and not created, so the registry must exist by then; the base class is constructed
    // before these members.
    const std::unique_ptr<platform::NamedMapping> mapping_ = platform::NamedMapping::Open(
        L"Global\\_QORRvArcSharedDataMapping_{8E27D1B4-6C93-4a1e-B57F-03A9E2C4D618}");
    const std::unique_ptr<platform::NamedEvent> event_ = platform::NamedEvent::OpenOrCreate(
        L"Global\\_QORRvArcSharedChangeEvent_{C19E5D06-84B7-4F3A-A2D8-95F07B13E4C6}");
};

}  // namespace ZURARADir::test
