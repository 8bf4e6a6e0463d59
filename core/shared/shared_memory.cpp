#include <array>
#include <bit>

#include "core/bytes.h"
#include "core/errors.h"
#include "core/identity.h"
#include "core/locks.h"
#include "core/shared/shared_data.h"
#include "core/support.h"
#include "platform/process.h"
#include "platform/seam.h"
#include "platform/text.h"

namespace ZURARADir {
namespace {

static_assert(sizeof(SharedDataHeader) == 64 && std::endian::native == std::endian::little);

constexpr std::size_t kTextOffset = sizeof(SharedDataHeader);
constexpr std::size_t kTextCapacity = (kSharedDataSize - kTextOffset) / sizeof(char16_t);

/// Every writer stops a little short of the capacity.
constexpr std::size_t kLongestText = 49105;

platform::Mappings& Mappings() {
    return platform::Seam<platform::Mappings>::Get();
}

}  // namespace

CRvSharedData::CRvSharedData() {
    if (OpenKernelObjects() == ARC_S_OK) {
        InitSharedMemory();
    }
}

CRvSharedData::~CRvSharedData() {
    CloseSharedMemory();
}

ARC_RESULT CRvSharedData::OpenKernelObjects() {
    return Guarded([&] {
        mutex_ = platform::NamedMutex::OpenOrCreate(kSharedDataMutexName);
        changeEvent_ = platform::NamedEvent::OpenOrCreate(kSharedChangeEventName);
        Require(mutex_ && changeEvent_, ARC_E_SYSTEM);
    });
}

ARC_RESULT CRvSharedData::InitSharedMemory() {
    return Guarded([&] {
        const CRvArcSyncMutexObj lock(true, mutex_.get());
        if (OpenMapping()) {
            Require(MapView(), ARC_E_OUT_OF_MEMORY);
            Require(AttachExistingMapping() == ARC_S_OK, ARC_E_SYSTEM);
        } else {
            Require(CreateMapping() && MapView(), ARC_E_OUT_OF_MEMORY);
            const QorRvArcMap document = BuildInitialDocument();
            InitHeader();
            WriteDocument(false, document);
        }
    });
}

bool CRvSharedData::OpenMapping() {
    mapping_ = Mappings().Open(kSharedDataMappingName);
    return mapping_ != nullptr;
}

bool CRvSharedData::CreateMapping() {
    mapping_ = Mappings().Create(kSharedDataMappingName, kSharedDataSize);
    return mapping_ != nullptr;
}

bool CRvSharedData::MapView() {
    mapped_ = mapping_->Map(kSharedDataSize);
    return mapped_;
}

ARC_RESULT CRvSharedData::AttachExistingMapping() {
    return Guarded([&] {
        LoadDocument();
        WriteHeaderField(offsetof(SharedDataHeader, attachCount), ReadHeader().attachCount + 1);
    });
}

void CRvSharedData::InitHeader() {
    const SharedDataHeader header = {.signature = u"QorArcShHd",
                                     .headerSize = sizeof header,
                                     .textLength = 0,
                                     .attachCount = 1,
                                     .state = SharedDataHeader::kStateNormal,
                                     .reserved = {}};
    Require(mapping_->Write(0, std::as_bytes(std::span(&header, 1))), ARC_E_SYSTEM);
}

ARC_RESULT CRvSharedData::SetHeaderState(std::uint32_t state) {
    return Guarded([&] { WriteHeaderField(offsetof(SharedDataHeader, state), state); });
}

ARC_RESULT CRvSharedData::CloseSharedMemory() {
    return Guarded([&] {
        Require(IsMapped(), ARC_E_SYSTEM);
        const CRvArcSyncMutexObj lock(mutex_.get());
        if (const std::uint32_t count = ReadHeader().attachCount; count != 1) {
            WriteHeaderField(offsetof(SharedDataHeader, attachCount), count - 1);
        }
        Require(mapping_->Unmap(), ARC_E_SYSTEM);
        mapped_ = false;
        mapping_.reset();
    });
}

QorRvArcMap CRvSharedData::BuildInitialDocument() const {
    auto document = QorRvArcMap::CreateDocument();
    const ShQORArcDataType root = document.AppendShQORArcData();

    const ShDataStateType state = root.AppendShDataState();
    state.SetModification(GetUTCTimeStamp());
    state.SetFlags(0);

    root.AppendShConnectionInfo().SetFlags(0);

    const ShDataInfoType info = root.AppendShDataInfo();
    info.SetCreateProcessId(platform::CurrentProcessId());
    info.SetCreateThreadId(platform::CurrentThreadId());
    info.SetShMMFId(mapping_->Id());
    info.SetCommitedSize(kSharedDataSize);

    const ShDataLabelType label = root.AppendShDataLabel();
    label.SetValue(L"_QORRvArcSharedDataMapping_");
    label.SetMachineId(GetCurrentMachineSid());
    label.SetUserId(GetCurrentUserSid());
    return document;
}

QorRvArcMap CRvSharedData::LoadDocument() const {
    return QorRvArcMap::LoadFromString(ReadDocumentText());
}

std::wstring CRvSharedData::ReadDocumentText() const {
    const std::size_t length = ReadHeader().textLength;
    Require(length != 0 && length < kTextCapacity, ARC_E_SYSTEM);
    std::u16string text(length + 1, u'\0');
    Require(mapping_->Read(kTextOffset, std::as_writable_bytes(std::span(text))) &&
                text.find(u'\0') == length,
            ARC_E_SYSTEM);
    text.pop_back();
    return platform::FromUtf16(text);
}

ShQORArcDataType CRvSharedData::GetRootElement(const QorRvArcMap& document) {
    return document.GetShQORArcData();
}

ARC_RESULT CRvSharedData::WriteDocument(bool signal, const QorRvArcMap& document) {
    return Guarded([&] {
        const ShDataStateType state = GetRootElement(document).GetShDataState();
        state.SetModification(GetUTCTimeStamp());
        const std::uint32_t resets = Low32(state.FlagsMember().GetOr(0));

        std::u16string text = platform::ToUtf16(document.SaveToString(false));
        if (text.size() > kLongestText) {
            GetRootElement(document).RemoveArchiveList();
            state.SetFlags(resets + 1);
            text = platform::ToUtf16(document.SaveToString(false));
            Require(text.size() <= kLongestText, ARC_E_SYSTEM);
        }

        StoreText(std::move(text));
        Require(!signal || changeEvent_->Set(), ARC_E_SYSTEM);
    });
}

void CRvSharedData::StoreText(std::u16string text) {
    Require(IsMapped(), ARC_E_SYSTEM);
    const std::uint32_t length = LengthOf(text.size());
    text.append(2, u'\0');
    const std::span<const std::byte> bytes = std::as_bytes(std::span(text));

    // Where a kill could tear the text, the length is 0 while it is written. Readers refuse that,
    // so a process killed in the middle leaves nothing that they accept. Nothing else of the header
    // is written back, for the state changes without the mutex.
    if (!mapping_->WritesWhole(kTextOffset, bytes.size())) {
        // First the bytes where the new text will end are written back as they are. Where even
        // that is refused, as under a limit on the size of files, nothing has changed, and the
        // old text stays whole.
        std::array<std::byte, 2 * sizeof(char16_t)> end = {};
        const std::size_t endOffset = kTextOffset + bytes.size() - end.size();
        Require(mapping_->Read(endOffset, end) && mapping_->Write(endOffset, end), ARC_E_SYSTEM);
        WriteHeaderField(offsetof(SharedDataHeader, textLength), 0);
    }
    Require(mapping_->Write(kTextOffset, bytes), ARC_E_SYSTEM);
    WriteHeaderField(offsetof(SharedDataHeader, textLength), length);
}

SharedDataHeader CRvSharedData::ReadHeader() const {
    SharedDataHeader header = {};
    Require(IsMapped() && mapping_->Read(0, std::as_writable_bytes(std::span(&header, 1))),
            ARC_E_SYSTEM);
    return header;
}

void CRvSharedData::WriteHeaderField(std::size_t offset, std::uint32_t value) {
    Require(IsMapped() && mapping_->Write(offset, std::as_bytes(std::span(&value, 1))),
            ARC_E_SYSTEM);
}

}  // namespace ZURARADir
