#pragma once

#include <qorrvarc/qorrvarc.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#ifdef _WIN32
#include <objbase.h>
#endif

/// Ends the example at the first failure.
inline void Check(ZURARADir::ARC_RESULT result) {
    if (result != ZURARADir::ARC_S_OK) {
        std::cerr << "Failed with result " << result << '\n';
        std::exit(EXIT_FAILURE);
    }
}

/// What every example starts with: a reference on the manager, and a temporary folder.
struct ExampleScope {
    ExampleScope() {
#ifdef _WIN32
        // The library reads XML through COM, and leaves it to its caller to initialise that.
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
#endif
        manager = ZURARADir::ArcCreateInstance(ZURARADir::TYPE_ARCACCESS_XML);
    }

    ~ExampleScope() {
        ZURARADir::ArcReleaseInstance();
        std::filesystem::remove_all(folder);
    }

    ZURARADir::IRVArcManagement* manager;

    /// The library creates it along with the first archive in it.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("qorrvarc-example-" + std::to_string(std::random_device()()));
};
