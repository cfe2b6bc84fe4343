#pragma once

#include "sim_server.h"

#include <gtest/gtest.h>
#include <memory>

// A stand-in controller served in-process on 127.0.0.1 for one test.
class SimTest : public ::testing::Test {
protected:
    void Serve(TSimFaults faults = {}, TSimConfig config = {}) {
        Device = std::make_unique<TSimDevice>(config);
        Server = std::make_unique<TSimServer>(*Device, faults);
        Port = Server->Start(0);
        ASSERT_GT(Port, 0);
    }
    // One group whose two logs are both still recording, small enough for a quick download.
    static TSimConfig TwoRunningLogs() {
        TSimConfig config;
        config.logsPerGroup = 2;
        config.runningLogs = 2;
        config.samplesPerLog = 300;
        config.partSamples = 100;
        return config;
    }
    static TSimFaults::TRule Rule(const char* text) {
        TSimFaults::TRule rule;
        EXPECT_TRUE(TSimFaults::ParseRule(QString::fromLatin1(text), rule)) << text;
        return rule;
    }
    QString Url(const char* query) const {
        return QStringLiteral("http://127.0.0.1:%1/cgi-bin/data.cgi%2")
            .arg(Port)
            .arg(QLatin1String(query));
    }

    std::unique_ptr<TSimDevice> Device;
    std::unique_ptr<TSimServer> Server;
    int Port = 0;
};
