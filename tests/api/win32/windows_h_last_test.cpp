// The macro of a program without UNICODE stands for GetUserNameA.
#undef UNICODE
#undef _UNICODE

#include <qorrvarc/qorrvarc.h>

#include <windows.h>

#include <gtest/gtest.h>

namespace ZURARADir::test {
namespace {

TEST(PublicHeaders, WorkBeforeWindowsH) {
    CRvArcConfigDataSet object;
    object.SetUserName(L"somebody");
    EXPECT_EQ(object.GetUserName(), L"somebody");
}

}  // namespace
}  // namespace ZURARADir::test
