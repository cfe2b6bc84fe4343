#pragma once

// The text exports of one database file into that database: one table converter per table, in
// a fixed order, with progress over all of them and the last error as text and code.

#include "converter/converter_api.h"
#include "converter/table_converter.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TSQLFileConverter {
public:
    TSQLFileConverter() = default;
    TSQLFileConverter(const std::string& sourceFolder, const std::string& dbFileName,
                      const std::string& destinationFolder);

    bool DoProcessMessages = true;
    std::atomic<bool> Terminate{false};

    // Called on the converting thread after every row while DoProcessMessages is set.
    void SetRowHook(TConverterRowHook hook, void* context);
    void ProcessMessages() const {
        if (DoProcessMessages && FRowHook)
            FRowHook(FRowHookContext);
    }

    bool TableConvertersPrepared() const;
    // Percent of the bytes of all exports consumed; safe to read from any thread.
    float ConvertProgressPerc() const;

    const std::string& SourceFilesFolderPath() const { return FSourceFolder; }
    void SetSourceFilesFolderPath(const std::string& folder);
    const std::string& DestintationDBFolderPath() const { return FDestinationFolder; }
    void SetDestintationDBFolderPath(const std::string& folder);
    std::string DestinationDBFilename;

    std::string LastErrorStr() const;
    int LastErrorCode() const;

    void PrepareTableConverters();
    int ConvertFiles();
    // The whole job with error capture: 0, or -1 with the error recorded (a missing source
    // folder or an uncreatable destination returns -1 and records nothing).
    int RunConversion(const std::string& sourceFolder, const std::string& destinationFolder,
                      const std::string& dbFileName);
    // Records an error of the preparation like one of a run.
    void RecordError(const std::string& text, int code);

private:
    void DoExprMatch(TSQLTableConverter& sender, TLineFields& fields);
    int ChannelCount() const;

    std::string FSourceFolder;
    std::string FDestinationFolder;
    mutable std::mutex FLock; // the list and the error, read by other threads during a run
    std::vector<std::unique_ptr<TSQLTableConverter>> FTableConverters;
    std::string FLastErrorStr;
    int FLastErrorCode = 0;
    TConverterRowHook FRowHook = nullptr;
    void* FRowHookContext = nullptr;
};
