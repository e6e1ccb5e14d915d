#pragma once
// Errors carry the message the user is shown; callers decide how to show it.

#include <stdexcept>
#include <string>
#include <vector>

namespace skyledger {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// Where a command reports what the user must see without stopping (message boxes in the GUI,
// stderr/stdout on the command line).
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void error(const std::string& text) = 0;
    virtual void info(const std::string& text) = 0;
};

// Collects messages; for tests and for callers that show them later.
class CollectingSink : public MessageSink {
public:
    void error(const std::string& text) override { errors.push_back(text); }
    void info(const std::string& text) override { infos.push_back(text); }
    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

} // namespace skyledger
