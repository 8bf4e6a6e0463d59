#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/archives/hand_written.h"

namespace ZURARADir::test {

struct ArchiveCode {
    /// Where the default file lies.
    enum Place { kNowhere, kUser, kMachine, kMachineBackup, kUserBackup, kUserRestore };

    std::uint32_t code;
    std::string element;
    std::string context;
    int storageType;
    int moduleId;
    std::uint32_t defaultStore;
    Place place = kNowhere;
    std::string file = {};

    TYPE_RV_ARCHIVE Type() const { return TYPE_RV_ARCHIVE{code}; }
    const wchar_t* Extension() const { return code == 100 ? L".tpm" : L".xml"; }
};

inline const ArchiveCode kArchiveCodes[] = {
    {1, "QORTSSPsSysArchive", "SYSTEM", 2, 1, 1, ArchiveCode::kMachine, "TCSps.xml"},
    {2, "QORTSSPsArchive", "USER", 1, 2, 1, ArchiveCode::kUser, "TSPps.xml"},
    {3, "QORTSSPsUsersArchive", "ALL_USER", 4, 2, 1, ArchiveCode::kMachine, "TSSUsersPs.xml"},
    {4, "QORTPMCryptoProvider", "SYSTEM", 2, 3, 2, ArchiveCode::kMachine, "TPMCPSys.xml"},
    {5, "QORTPMCryptoProvider", "USER", 1, 3, 2, ArchiveCode::kUser, "TPMCP.xml"},
    {6, "QORTPMCryptokiToken", "USER", 1, 4, 3, ArchiveCode::kUser, "TPMCK.xml"},
    {7, "QORFeature", "USER", 1, 0, 5, ArchiveCode::kUser, "QORFeature.xml"},
    {8, "QORFeature", "SYSTEM", 2, 0, 5, ArchiveCode::kMachine, "QORFeatureSys.xml"},
    {9, "QORConfig", "USER", 1, 0, 4, ArchiveCode::kUser, "QORConfig.xml"},
    {10, "QORConfig", "SYSTEM", 2, 0, 4, ArchiveCode::kMachine, "QORConfigSys.xml"},
    {11, "QORCertificatesStorage", "USER", 1, 0, 6, ArchiveCode::kUser, "QORCertificates.xml"},
    {12, "QORCertificatesStorage", "SYSTEM", 2, 0, 6, ArchiveCode::kMachine,
     "QORCertificatesSys.xml"},
    {13, "QORMigrationData", "USER", 1, 5, 12},
    {14, "QORBackupRestoreData", "SYSTEM", 2, 5, 0, ArchiveCode::kMachineBackup, "SHBackupSys.xml"},
    {15, "QORBackupRestoreData", "USER", 1, 5, 0, ArchiveCode::kUserBackup, "SHBackup.xml"},
    {16, "QOREmRecToken", "USER", 1, 0, 8},
    {17, "QORPwdResetToken", "USER", 1, 0, 8},
    {18, "QOREmRecTokenPubKey", "USER", 1, 0, 9},
    {19, "QORPwdResetTokenPubKey", "USER", 1, 0, 9},
    {20, "QORMigrationDestInfo", "USER", 1, 0, 12},
    {21, "QORPwdResetUserData", "USER", 1, 0, 11},
    {22, "QORPwdResetCode", "USER", 1, 0, 10},
    {23, "QORBackupRestoreData", "USER", 1, 5, 0, ArchiveCode::kUserRestore, "SHTempRestore.xml"},
    {24, "QORBackupConfiguration", "USER", 1, 0, 7},
    {25, "QORTPMStrongCryptoProvider", "USER", 1, 3, 13, ArchiveCode::kUser, "TPMCPStrong.xml"},
    {60, "QORTrustDomainSyncData", "USER", 1, 5, 4, ArchiveCode::kUser, "QORSyncData.xml"},
    {61, "QORTrustDomainPlatformSyncData", "SYSTEM", 2, 5, 4, ArchiveCode::kMachine,
     "QORSyncDataSys.xml"},
    {100, "tpmOwnerData", "", 0, 0, 14},
    {101, "QORGenericToken", "USER", 1, 0, 8},
    {102, "QORGenericTokenPubKey", "USER", 1, 0, 9},
};

/// For tests that create files in the key-data folders.
class DefaultFileTest : public ArchiveTest {
protected:
    using Path = std::filesystem::path;

    void SetUp() override {
        if (!MachineIsDisposable()) {
            GTEST_SKIP() << "would write to this machine's key-data folders";
        }
    }

    void TearDown() override {
        if (MachineIsDisposable()) {
            std::filesystem::remove_all(userProduct.parent_path());
            std::filesystem::remove_all(commonProduct.parent_path());
        }
    }

    Path DefaultPathOf(const ArchiveCode& kind) const {
        const Path folders[] = {
            {},
            userProduct / "UserKeyData",
            commonProduct / "PlatformKeyData",
            commonProduct / "BackupData" / thisMachine / "System",
            commonProduct / "BackupData" / thisMachine / "Users" / caller,
            commonProduct / "RestoreData" / thisMachine / "Users" / caller,
        };
        return folders[kind.place] / kind.file;
    }

    static Path ProductFolder(const char* onWindows, const char* onLinux) {
        const char* folder = std::getenv(Path::preferred_separator == '/' ? onLinux : onWindows);
        return Path(folder ? folder : "") / "Velmorin" / "Corvexa 2.0";
    }

    const Path userProduct = ProductFolder("APPDATA", "XDG_DATA_HOME");
    const Path commonProduct = ProductFolder("ProgramData", "QORRVARC_COMMON_APPDATA");
    const std::wstring thisMachine = CRvArcConfigDataSet().GetMachineSid();
    const std::wstring caller = CRvArcConfigDataSet().GetUserSid();
};

}  // namespace ZURARADir::test
