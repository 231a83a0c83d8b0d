// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl run as an owner runs it: the built binary with its user folders and
// the virtual mouse's state file in a private temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/RunCommand.h"

#ifndef ZULCTL_PATH
#error "ZULCTL_PATH must name the zulctl binary"
#endif

namespace zul::test {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ZulctlFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zulctl-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        state_ = (dir_ / "mouse.json").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs zulctl with `args` (shell words), `input` on standard input.
    Outcome Zulctl(const std::string& args, const std::string& input = "") {
        const auto errFile = dir_ / "stderr.txt";
        const auto inFile = dir_ / "stdin.txt";
        std::ofstream(inFile) << input;
        const std::string command = "LANGUAGE='" + language_ + "' ZUL_NO_DEVICE_WAIT=1 HOME='" +
                                    dir_.string() + "' XDG_CONFIG_HOME='" + dir_.string() +
                                    "/config' XDG_DATA_HOME='" + dir_.string() + "/data' '" +
                                    ZULCTL_PATH + "' " + args + " <'" + inFile.string() + "' 2>'" +
                                    errFile.string() + "'";
        const CliRun result = RunCommand(command);
        Outcome run;
        run.exitCode = result.exitCode;
        run.out = result.output;
        std::ifstream err(errFile);
        std::ostringstream text;
        text << err.rdbuf();
        run.err = text.str();
        return run;
    }
    // The language zulctl is asked for (LANGUAGE); English unless a test says.
    void SetLanguage(std::string language) { language_ = std::move(language); }
    // zulctl on the virtual mouse kept in the state file.
    Outcome Sim(const std::string& args, const std::string& input = "") {
        return Zulctl("--simulate='" + state_ + "' " + args, input);
    }

    // Changes the virtual mouse's state file (written by a first run).
    void EditState(const std::function<void(nlohmann::json&)>& edit) {
        if (!std::filesystem::exists(state_)) {
            ASSERT_EQ(Sim("info").exitCode, 0);
        }
        nlohmann::json json;
        {
            std::ifstream in(state_);
            json = nlohmann::json::parse(in);
        }
        edit(json);
        std::ofstream(state_) << json.dump(2);
    }
    // What the virtual mouse holds.
    nlohmann::json State() const {
        std::ifstream in(state_);
        return nlohmann::json::parse(in);
    }
    std::string Quote(const std::filesystem::path& path) const { return "'" + path.string() + "'"; }
    std::filesystem::path MacroFolder() const {
        return dir_ / "data" / "Quorvane Zul" / "MacroSet";
    }

    std::filesystem::path dir_;
    std::string state_;
    std::string language_ = "en";
};

}  // namespace zul::test
