// The C interface of the conversion library.

#include "converter/conversion_lock.h"
#include "converter/converter_api.h"
#include "converter/file_converter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Tracing() {
    static const bool trace = std::getenv("QUORVEL_CONVERTER_TRACE") != nullptr;
    return trace;
}

void Trace(const char* text) {
    if (Tracing())
        std::fprintf(stderr, "%s\n", text);
}

// Announces a thread the first time it calls the library, and its end.
struct TThreadPresence {
    TThreadPresence() { Trace("DLL_THREAD_ATTACH"); }
    ~TThreadPresence() { Trace("DLL_THREAD_DETACH"); }
};

// What the calls without a handle keep for their thread; converter is set only while ConvertToDB
// runs and points at that call's local object.
struct TThreadState {
    TSQLFileConverter* converter = nullptr;
    std::string lastErrorText;
    int lastErrorCode = 0;
    TConverterRowHook hook = nullptr;
    void* hookContext = nullptr;
};

// The first call on a thread creates both objects. presence is built first and so destroyed last,
// after the state.
TThreadState& ThreadState() {
    thread_local TThreadPresence presence;
    thread_local TThreadState state;
    (void)presence;
    return state;
}

// A converter with the text that FCGetLastError hands out for it.
struct THandle {
    TSQLFileConverter converter;
    std::string errorText;
};

THandle* AsHandle(void* handle) {
    return static_cast<THandle*>(handle);
}

std::string Text(const char* text) {
    return text ? text : "";
}

// Runs one conversion under the user's lock, then copies the error into the calling thread's
// state, so GetLastError also answers for runs made with a handle.
int RunLocked(TSQLFileConverter& converter, const char* source, const char* destination,
              const char* name) {
    TThreadState& state = ThreadState();
    int result = -1;
    {
        // Waits here while another conversion of the user holds the lock; the inner scope frees it
        // before the error is copied.
        const TConversionLock lock;
        try {
            result = converter.RunConversion(Text(source), Text(destination), Text(name));
        } catch (...) {
            converter.RecordError("Unexpected error", -1);
        }
    }
    state.lastErrorText = converter.LastErrorStr();
    state.lastErrorCode = converter.LastErrorCode();
    return result;
}

__attribute__((constructor)) void LibraryLoaded() {
    Trace("DLL_PROCESS_ATTACH");
}

__attribute__((destructor)) void LibraryUnloaded() {
    Trace("DLL_PROCESS_DETACH");
}

} // namespace

extern "C" {

int FCInitializeConverter(void** handle) {
    if (!handle)
        return -1;
    try {
        *handle = new THandle;
    } catch (...) {
        return -1;
    }
    return 0;
}

// Clearing the caller's pointer makes a second call return -1 instead of deleting twice.
int FCFinalizeConverter(void** handle) {
    if (!handle || !*handle)
        return -1;
    delete AsHandle(*handle);
    *handle = nullptr;
    return 0;
}

int ConvertToDB(const char* sourceFolder, const char* destinationFolder, const char* dbFileName) {
    TThreadState& state = ThreadState();
    try {
        TSQLFileConverter converter;
        converter.SetRowHook(state.hook, state.hookContext);
        // A failed preparation is recorded but does not stop the call: RunConversion prepares
        // again, and this record remains if it returns early without one of its own.
        try {
            converter.SetSourceFilesFolderPath(Text(sourceFolder));
            converter.DestinationDBFilename = Text(dbFileName);
            converter.SetDestintationDBFolderPath(Text(destinationFolder));
            converter.PrepareTableConverters();
        } catch (const std::exception& e) {
            converter.RecordError(e.what(), -1);
        }
        // Publishes the local converter so that GetConvertProgress, called from the row hook on
        // this thread, can read it; the pointer is cleared again because the object ends with this
        // call.
        state.converter = &converter;
        const int result = RunLocked(converter, sourceFolder, destinationFolder, dbFileName);
        state.converter = nullptr;
        return result;
    } catch (...) {
        state.converter = nullptr;
        return -1;
    }
}

int FCConvertToDB(void* handle, const char* sourceFolder, const char* destinationFolder,
                  const char* dbFileName) {
    if (!handle)
        return ConvertToDB(sourceFolder, destinationFolder, dbFileName);
    return RunLocked(AsHandle(handle)->converter, sourceFolder, destinationFolder, dbFileName);
}

// The id comes from the last line of the samples export beside the database: /data/part1.db leads
// to /data/part1.db_samples. Failures give -1.
int GetLastSampleID(const char* dbFilePath) {
    try {
        const std::string path = Text(dbFilePath);
        // A dot in a folder name is no extension: /data.v1/part keeps its whole path.
        const size_t slash = path.rfind('/');
        const size_t dot = path.rfind('.');
        const std::string stem =
            dot != std::string::npos && (slash == std::string::npos || dot > slash)
                ? path.substr(0, dot)
                : path;
        FILE* file = std::fopen((stem + ".db_samples").c_str(), "rb");
        if (!file)
            return -1;
        long position = -1;
        if (std::fseek(file, -1, SEEK_END) == 0)
            position = std::ftell(file);
        if (position < 0) {
            std::fclose(file);
            return -1;
        }
        // Walk back from the third byte from the end to the line break before the last line.
        bool lineBreak = false;
        // Each pass tests one byte and leaves position just after it, one lower than before. For
        // the 8 bytes "1\tA\n2\tB\n" position goes 7, 6, 5, 4 and stops at the "2"; the closing
        // line break is never tested.
        while (!lineBreak && position >= 2) {
            position -= 2;
            std::fseek(file, position, SEEK_SET);
            lineBreak = std::fgetc(file) == '\n';
            ++position;
        }
        if (!lineBreak)
            position = 0;
        char bytes[11] = {};
        std::fseek(file, position, SEEK_SET);
        const size_t count = std::fread(bytes, 1, 10, file);
        std::fclose(file);
        if (count == 0)
            return -1;
        std::string text(bytes, count);
        text = text.substr(0, text.find('\t'));
        char* end = nullptr;
        errno = 0;
        // Eight characters are read as hexadecimal, other lengths as decimal: 0000001F and 31 both
        // give 31.
        const long long value = std::strtoll(text.c_str(), &end, text.size() == 8 ? 16 : 10);
        if (text.empty() || *end != '\0' || errno != 0 || value < 0 || value > 0x7FFFFFFF)
            return -1;
        return static_cast<int>(value);
    } catch (...) {
        return -1;
    }
}

float FCGetConvertProgress(void* handle) {
    return handle ? AsHandle(handle)->converter.ConvertProgressPerc() : 0.0f;
}

float GetConvertProgress(void) {
    const TThreadState& state = ThreadState();
    return state.converter ? state.converter->ConvertProgressPerc() : 0.0f;
}

// With a handle the text is copied into it, so the pointer lasts until the next such call for that
// handle or its finalization. Without one it points into the thread's state and lasts until the
// thread's next conversion or its end.
int FCGetLastError(void* handle, const char** text) {
    if (!handle) {
        const TThreadState& state = ThreadState();
        if (text)
            *text = state.lastErrorText.c_str();
        return state.lastErrorCode;
    }
    THandle* h = AsHandle(handle);
    h->errorText = h->converter.LastErrorStr();
    if (text)
        *text = h->errorText.c_str();
    return h->converter.LastErrorCode();
}

int GetLastError(const char** text) {
    return FCGetLastError(nullptr, text);
}

int FCTerminateConversion(void* handle) {
    if (!handle)
        return -1;
    AsHandle(handle)->converter.Terminate.store(true);
    return 0;
}

// A hook stored for the thread is copied by ConvertToDB as it starts, so a change made during a
// run counts from the next one.
int FCSetRowHook(void* handle, TConverterRowHook hook, void* context) {
    if (handle) {
        AsHandle(handle)->converter.SetRowHook(hook, context);
    } else {
        TThreadState& state = ThreadState();
        state.hook = hook;
        state.hookContext = context;
    }
    return 0;
}

} // extern "C"
