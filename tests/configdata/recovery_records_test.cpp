#include "tests/archives/hand_written.h"

namespace ZURARADir::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The archive's own machine, as the library writes it back.
std::string MachineWith(const std::string& content) {
    return R"(<MachineSID Id="S-1-5-21-1-2-3" Version="2.0.0.0">)" + content +
           "<Name/></MachineSID>";
}

std::string Environment(const std::string& identifier) {
    return R"(<Feature Name="UPREnv"><Identifier>)" + identifier + "</Identifier></Feature>";
}

/// A text is kept exactly, and stays when the next one is refused.
template <class DataSet>
void ExpectTextField(const Record<DataSet>& record, ARC_RESULT (DataSet::*set)(const std::wstring&),
                     ARC_RESULT (DataSet::*get)(std::wstring&) const) {
    std::wstring text = L"stale";
    EXPECT_EQ((*record.*set)(kUnfitForXml), ARC_E_INVALID_ARG);
    EXPECT_EQ((*record.*get)(text), ARC_E_NOT_FOUND);
    EXPECT_EQ(text, L"");
    Must((*record.*set)(L"first"));
    Must((*record.*set)(L" <text> "));
    EXPECT_EQ((*record.*set)(L""), ARC_E_INVALID_ARG);
    EXPECT_EQ((*record.*set)(kUnfitForXml), ARC_E_INVALID_ARG);
    EXPECT_EQ((*record.*get)(text), ARC_S_OK);
    EXPECT_EQ(text, L" <text> ");
}

class RecoveryRecord : public HandWrittenTest {
protected:
    std::string Stored(TYPE_RV_ARCHIVE type, const CRVDataRecord& record) const {
        auto archive = OpenWith(type);
        SaveRecord(archive, record);
        return Content();
    }

    template <class DataSet>
    void ExpectLabel(TYPE_RV_ARCHIVE type) const {
        const Record<DataSet> token;
        ExpectTextField(token, &DataSet::SetTokenLabel, &DataSet::GetTokenLabel);
        EXPECT_EQ(Stored(type, token), "<TokenLabel> &lt;text&gt; </TokenLabel>");
    }

    template <class DataSet>
    void ExpectIdentifier(TYPE_RV_ARCHIVE type, const std::string& stored) const {
        const Record<DataSet> record;
        ExpectTextField(record, &DataSet::SetIdentifier, &DataSet::GetIdentifier);
        EXPECT_THAT(Stored(type, record), HasSubstr(stored));
        EXPECT_EQ(record->HasIdentifier(), ARC_S_OK);
        EXPECT_EQ(record->RemoveIdentifier(), ARC_S_OK);
        EXPECT_EQ(record->HasIdentifier(), ARC_E_NOT_FOUND);
        EXPECT_EQ(record->RemoveIdentifier(), ARC_E_NOT_FOUND);
        EXPECT_THAT(Stored(type, record), testing::Not(HasSubstr("FProperties")));
    }
};

TEST_F(RecoveryRecord, KeepsItsTextExactlyAndLeavesNoStampForIt) {
    ExpectLabel<CRvArcTokenDataSet>(TYPE_RV_ARCHIVE_GENERIC_TOKEN);
    ExpectLabel<CRvArcTokenPubKeyDataSet>(TYPE_RV_ARCHIVE_PWDRESET_TOKEN_PUBKEY);
    ExpectIdentifier<CRvArcFeatureUPREnvDataSet>(TYPE_RV_ARCHIVE_FEATURE_SYSTEM,
                                                 Environment(" &lt;text&gt; "));
    ExpectIdentifier<CRvArcPwdResetUserDataDataSet>(
        TYPE_RV_ARCHIVE_PWDRESET_USERDATA,
        "<UPREnvK><Identifier> &lt;text&gt; </Identifier></UPREnvK>");
}

TEST_F(RecoveryRecord, AFeaturesFieldsStayWhereTheyWereFirstSetAndASizeOfZeroChangesNothing) {
    const Record<CRvArcFeatureEmRecUserDataSet> user;
    EXPECT_EQ(user->RemoveKeyRecoveryData(), ARC_E_NOT_FOUND);
    Must(user->SetKeyRecoveryData(kAbc.data(), 3, 7));
    Must(user->SetOTPRecoveryData(kAbc.data(), 3, 3, 5));
    Must(user->SetKeyMigrationSecret(kA.data(), 1, 3, 0));
    Must(user->SetOTPRecoveryData(kA.data(), 1, 0, 0));
    Must(user->SetKeyRecoveryData(kA.data(), 1, 0));
    EXPECT_THAT(Stored(TYPE_RV_ARCHIVE_FEATURE_USER, user),
                HasSubstr(R"(<Feature Name="EmRecUser"><KeyRecoveryData Status="0">)" + kStoredA +
                          R"(</KeyRecoveryData><FProperties Modified="*"/>)"
                          R"(<OTPRecoveryData EncSchema="0" PlainTextSize="5">)" +
                          kStoredA + R"(</OTPRecoveryData><KeyMigrationSecret EncSchema="3">)" +
                          kStoredA + "</KeyMigrationSecret></Feature>"));
}

TEST_F(RecoveryRecord, OfTheDamagedKeysOnlyATokensStillTellsItsScheme) {
    const std::string damaged = Replaced(kStoredA, ">61<", ">62<");
    Blob key;
    std::uint32_t scheme = 9;
    std::uint32_t size = 9;
    auto store =
        DefaultStore(OpenWith(TYPE_RV_ARCHIVE_EMREC_TOKEN,
                              R"(<TokenEncKey EncSchema="3">)" + damaged + "</TokenEncKey>"));
    EXPECT_EQ(RecordIn<CRvArcTokenDataSet>(*store)->GetTokenEncKey(key.data, key.length, scheme),
              ARC_E_FAILED);
    EXPECT_EQ(scheme, 3U);

    store = DefaultStore(OpenWith(
        TYPE_RV_ARCHIVE_FEATURE_USER,
        MachineWith(R"(<Feature Name="UPREnv"><OTPRecoveryData EncSchema="3" PlainTextSize="5">)" +
                    damaged + "</OTPRecoveryData></Feature>")));
    EXPECT_EQ(RecordIn<CRvArcFeatureUPREnvDataSet>(*store)->GetOTPRecoveryData(key.data, key.length,
                                                                               scheme, size),
              ARC_E_FAILED);
    EXPECT_EQ(scheme, 0U);
    EXPECT_EQ(size, 0U);
}

TEST_F(RecoveryRecord, AFeatureStoreListsTheSixNamesOnlyAndKeepsTheOthers) {
    const std::string others =
        R"(<Feature/><Feature Name="uprenv"/><Feature Name="UPREnv "/>)"
        R"(<Feature Name="MigrationTickets"/><Feature Name="EmTokenPubKey"/>)"
        R"(<Feature Name="TokenMigTicket"/><Feature Name="PRTRPubKey"/>)"
        R"(<Feature Name="EmRecUser"/>)";
    auto archive =
        OpenWith(TYPE_RV_ARCHIVE_FEATURE_USER,
                 MachineWith("<MProperties/>" + Environment("1") + Environment("2") + others));
    const auto store = DefaultStore(archive);
    EXPECT_THAT(ListedRecords(*store),
                ElementsAre(0x4005, 0x4005, 0x4006, 0x4003, 0x4004, 0x4002, 0x4001));

    // Of the twins, the later one is read and the earlier one replaced.
    Must(store->SetObject(RecordIn<CRvArcFeatureUPREnvDataSet>(*store)));
    Must(archive->SetStore(*store));
    EXPECT_EQ(SavedContent(archive), MachineWith(R"(<MProperties Modified="*"/>)" +
                                                 Environment("2") + others + Environment("2")));
}

TEST_F(RecoveryRecord, AMachinesStoreWithoutPropertiesIsChangedAndSaysSo) {
    const auto expectChanges = [&](TYPE_RV_ARCHIVE type, CRVDataRecord record) {
        const auto store = DefaultStore(OpenWith(type, MachineWith("")));
        EXPECT_EQ(store->AddObject(record), ARC_E_ELEMENT_MISSING);
        EXPECT_EQ(store->RemoveObject(record), ARC_E_ELEMENT_MISSING);
        EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_NONE), ARC_E_NOT_FOUND);
    };
    expectChanges(TYPE_RV_ARCHIVE_FEATURE_USER, Record<CRvArcFeatureEmRecUserDataSet>());
    expectChanges(TYPE_RV_ARCHIVE_MIGRATION_INFO, Record<CRvArcMigDestInfoDataSet>());
}

TEST_F(RecoveryRecord, TokenPropertiesAloneAreFoundButNotListed) {
    const auto store = DefaultStore(OpenWith(TYPE_RV_ARCHIVE_EMREC_TOKEN, "<TProperties/>"));
    const Record<CRvArcTokenDataSet> token;
    EXPECT_THAT(ListedRecords(*store), IsEmpty());
    EXPECT_EQ(store->AddObject(token), ARC_E_ALREADY_EXISTS);
    EXPECT_EQ(store->RemoveObject(token), ARC_S_OK);
    EXPECT_EQ(store->RemoveObject(token), ARC_E_NOT_FOUND);
}

TEST_F(RecoveryRecord, ADestinationKeyGoesWithItsUuidAndIsThenFoundButNotListed) {
    auto archive = OpenWith(TYPE_RV_ARCHIVE_MIGRATION_INFO,
                            MachineWith(R"(<MProperties/><DestPublicKey UUID="K"><DProperties/>)" +
                                        kStoredAbc + "</DestPublicKey>"));
    const auto destination = RecordIn<CRvArcMigDestInfoDataSet>(*DefaultStore(archive));
    EXPECT_EQ(destination->SetDestPublicKey(kA.data(), 1, L""), ARC_E_INVALID_ARG);
    EXPECT_EQ(destination->SetDestPublicKey(kA.data(), 1, kUnfitForXml), ARC_E_INVALID_ARG);
    EXPECT_EQ(destination->SetDestPublicKey(nullptr, 1, L"Other"), ARC_E_INVALID_ARG);
    SaveRecord(archive, destination);
    EXPECT_THAT(Content(), HasSubstr(R"(UUID="K"><DProperties/>)" + kStoredAbc));

    Must(destination->RemoveDestPublicKey());
    SaveRecord(archive, destination);
    EXPECT_EQ(Content(), MachineWith(R"(<MProperties Modified="*"/>)"
                                     "<DestPublicKey><DProperties/></DestPublicKey>"));
    const auto store = DefaultStore(archive);
    EXPECT_THAT(ListedRecords(*store), IsEmpty());
    EXPECT_EQ(store->AddObject(destination), ARC_E_ALREADY_EXISTS);
}

TEST_F(RecoveryRecord, AUsersResetKeyMovesBehindItsIdentifierAndIsRemovedWithoutIt) {
    constexpr TYPE_RV_ARCHIVE kType = TYPE_RV_ARCHIVE_PWDRESET_USERDATA;
    const Record<CRvArcPwdResetUserDataDataSet> user;
    Must(user->SetData(kA.data(), 1));
    Must(user->SetIdentifier(L"I"));
    Must(user->SetData(kAbc.data(), 3));
    EXPECT_EQ(Stored(kType, user),
              "<UPREnvK><Identifier>I</Identifier>" + kStoredAbc + "</UPREnvK>");
    Must(user->RemoveData());
    EXPECT_EQ(Stored(kType, user), "<UPREnvK><Identifier>I</Identifier></UPREnvK>");
}

}  // namespace
}  // namespace ZURARADir::test
