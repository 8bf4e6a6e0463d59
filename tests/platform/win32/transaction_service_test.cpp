#include <gmock/gmock.h>

#include "tests/support/win32/registered_service.h"

namespace ZURARADir::platform {
namespace {

using testing::_;
using testing::Return;

class MockService : public TransactionService {
public:
    MOCK_METHOD(HResult, Begin, (std::uint32_t, const std::vector<std::wstring>&, std::uint64_t&),
                (override));
    MOCK_METHOD(HResult, Commit, (std::uint64_t), (override));
    MOCK_METHOD(HResult, Abort, (std::uint64_t), (override));
};

class ComClient : public testing::Test {
protected:
    ~ComClient() override {
        client_.reset();
        EXPECT_EQ(registered_.References(), referencesOfCom_);
    }

    HResult Connect() { return TransactionServer::System().Connect(client_); }

    testing::StrictMock<MockService> service_;
    test::RegisteredService registered_{service_};
    const long referencesOfCom_ = registered_.References();
    std::unique_ptr<TransactionService> client_;
};

TEST_F(ComClient, CarriesArgumentsAndAnswersUnchanged) {
    constexpr std::uint64_t kCookie = 0x1122334455667788;
    const std::vector<std::wstring> strings = {L"00000002#17", L"", L"00000004#\u20AC"};
    EXPECT_CALL(service_, Begin(0x1000003, strings, _))
        .WillOnce(testing::DoAll(testing::SetArgReferee<2>(kCookie), Return(kOk)));
    EXPECT_CALL(service_, Commit(kCookie)).WillOnce(Return(0xE02B0008));
    EXPECT_CALL(service_, Abort(kCookie)).WillOnce(Return(1));

    ASSERT_EQ(Connect(), kOk);
    std::uint64_t cookie = 0;
    EXPECT_EQ(client_->Begin(0x1000003, strings, cookie), kOk);
    EXPECT_EQ(client_->Commit(cookie), 0xE02B0008);
    EXPECT_EQ(client_->Abort(cookie), 1U);
}

TEST_F(ComClient, ReportsAServiceThatLacksTheInterface) {
    registered_.WithholdInterface();
    EXPECT_EQ(Connect(), static_cast<HResult>(E_NOINTERFACE));
    EXPECT_EQ(client_, nullptr);
}

}  // namespace
}  // namespace ZURARADir::platform
