#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "number_text.h"

// Sets the process-wide decimal separator for one scope and restores the one
// before when the scope ends, also when a test fails or skips half-way.
class TScopedSeparator {
public:
    explicit TScopedSeparator(const std::string& separator) : saved_(DecimalSeparator()) {
        SetDecimalSeparator(separator);
    }
    ~TScopedSeparator() { SetDecimalSeparator(saved_); }
    TScopedSeparator(const TScopedSeparator&) = delete;
    TScopedSeparator& operator=(const TScopedSeparator&) = delete;

private:
    std::string saved_;
};

// Sets (or with nothing, removes) an environment variable such as LC_ALL for
// one scope and restores it when the scope ends.
class TScopedEnv {
public:
    TScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        Set(value);
    }
    ~TScopedEnv() { Set(saved_); }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(name_.c_str(), value->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> saved_;
};
