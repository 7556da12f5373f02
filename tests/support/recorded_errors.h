// Records the optics model's error messages for the lifetime of the object,
// instead of showing them, and puts the previous sink back afterwards.
#pragma once

#include "error_box.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane::testing {

class RecordedErrors {
public:
    RecordedErrors()
        : m_previous(SetErrorSink([this](std::string_view text) { messages.emplace_back(text); }))
    {
    }
    ~RecordedErrors() { SetErrorSink(std::move(m_previous)); }
    RecordedErrors(const RecordedErrors &) = delete;
    RecordedErrors &operator=(const RecordedErrors &) = delete;

    std::vector<std::string> messages;

private:
    ErrorSink m_previous;
};

} // namespace quorvane::testing
