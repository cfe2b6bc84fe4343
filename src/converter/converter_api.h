#pragma once

// The C interface of libconverter.so. Strings are null-terminated 8-bit texts in the locale's
// encoding; texts handed out stay owned by the library. No exception crosses this boundary.

#ifdef __cplusplus
extern "C" {
#endif

#define QUORVEL_CONVERTER_EXPORT __attribute__((visibility("default")))

QUORVEL_CONVERTER_EXPORT int FCInitializeConverter(void** handle);
QUORVEL_CONVERTER_EXPORT int FCFinalizeConverter(void** handle);
QUORVEL_CONVERTER_EXPORT int FCConvertToDB(void* handle, const char* sourceFolder,
                                           const char* destinationFolder, const char* dbFileName);
QUORVEL_CONVERTER_EXPORT int ConvertToDB(const char* sourceFolder, const char* destinationFolder,
                                         const char* dbFileName);
QUORVEL_CONVERTER_EXPORT int GetLastSampleID(const char* dbFilePath);
QUORVEL_CONVERTER_EXPORT float FCGetConvertProgress(void* handle);
QUORVEL_CONVERTER_EXPORT float GetConvertProgress(void);
QUORVEL_CONVERTER_EXPORT int FCGetLastError(void* handle, const char** text);
QUORVEL_CONVERTER_EXPORT int GetLastError(const char** text);
QUORVEL_CONVERTER_EXPORT int FCTerminateConversion(void* handle);

// Not one of the ten: installs a hook that a conversion calls on the converting thread after
// every row, so that the host can run its events and timers. A null handle sets the calling
// thread's hook for the plain family. Returns 0.
typedef void (*TConverterRowHook)(void* context);
QUORVEL_CONVERTER_EXPORT int FCSetRowHook(void* handle, TConverterRowHook hook, void* context);

#ifdef __cplusplus
}
#endif
