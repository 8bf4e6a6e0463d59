#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace ZURARADir::test {

/// Holds the files that this process writes to a size while it lives. The signal that goes with
/// the limit is left as it is, and would end the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t size) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &previous_), 0);
        const rlimit limit = {size, previous_.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_ = {};
};

}  // namespace ZURARADir::test
