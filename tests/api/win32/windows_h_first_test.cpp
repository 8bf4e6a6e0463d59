#include <windows.h>

#include <qorrvarc/qorrvarc.h>

#include <gtest/gtest.h>

#ifndef GetUserName
#error "The public headers have not put the macro back."
#endif

namespace ZURARADir::test {
namespace {

TEST(PublicHeaders, WorkAfterWindowsH) {
    CRvArcConfigDataSet object;
    object.SetUserName(L"somebody");
    EXPECT_EQ(object.GetUserName(), L"somebody");
}

}  // namespace
}  // namespace ZURARADir::test
