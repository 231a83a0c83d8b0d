#include "sim/StateFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zul::sim {

bool LoadStateFile(const std::string& path, MouseState& state, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        state = MouseState::Defaults();
        return SaveStateFile(path, state, error);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!FromJson(text.str(), state, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool SaveStateFile(const std::string& path, const MouseState& state, std::string& error) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToJson(state);
        out.flush();
        if (!out) {
            error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace zul::sim
