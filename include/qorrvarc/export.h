#pragma once

#if !defined(_WIN32)
#define QORRVARC_API __attribute__((visibility("default")))
#elif defined(QORRVARC_BUILDING)
#define QORRVARC_API __declspec(dllexport)
#else
#define QORRVARC_API __declspec(dllimport)
#endif
