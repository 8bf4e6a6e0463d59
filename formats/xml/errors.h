#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/status.h"

namespace xmlbind {

namespace platform = ZURARADir::platform;

class Exception : public std::exception {
public:
    explicit Exception(std::wstring message) : message_(std::move(message)) {}
    const std::wstring& GetMessageText() const { return message_; }
    const char* what() const noexcept override { return "XML data binding failed"; }

private:
    std::wstring message_;
};

struct InvalidOperationException : Exception {
    using Exception::Exception;
};

/// A stored text is not a value of its type.
struct ConversionException : Exception {
    using Exception::Exception;
};

/// A string holds what XML 1.0 cannot carry. It is thrown before the tree changes.
struct InvalidTextException : Exception {
    using Exception::Exception;
};

struct DataSourceUnavailableException : Exception {
    using Exception::Exception;
};

/// The parser could not run, which says nothing against the document.
struct EngineUnavailableException : DataSourceUnavailableException {
    using DataSourceUnavailableException::DataSourceUnavailableException;
};

struct DataTargetUnavailableException : Exception {
    using Exception::Exception;
};

/// A failure of the tree itself: kPointer for any use of a handle without a node.
class ComError : public std::exception {
public:
    explicit ComError(platform::HResult code) : code_(code) {}
    platform::HResult Code() const { return code_; }
    const char* what() const noexcept override { return "XML tree operation failed"; }

private:
    platform::HResult code_;
};

}  // namespace xmlbind
