/*
 * Passes log entries to the installed sink or, when there is none, prints them to standard error.
 * The helpers for each level build an entry and hand it to Write, which makes that choice at each
 * call.
 */
#include "vantorel/platform/core/Log.h"

#include <cstdio>
#include <string>

namespace Vantorel::Platform {
namespace {

void WriteToStandardError(const LogEntry& entry) {
    const char* level = nullptr;
    switch (entry.level) {
    case LogLevel::Info:
        // Info is dropped on this path alone; an installed sink still receives it.
        return;
    case LogLevel::Warning:
        level = "warning";
        break;
    case LogLevel::Error:
        level = "error";
        break;
    case LogLevel::Exception:
        level = "exception";
        break;
    }
    // A warning tagged "Store" with the message "no file" becomes "warning: Store: no file";
    // without a tag, that part and its colon are left out.
    std::string line = level;
    line += ": ";
    if (!entry.tag.empty()) {
        line += entry.tag;
        line += ": ";
    }
    line += entry.message;
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

Log::Sink& CurrentSink() {
    // Created on first use, so logging also works while other static objects are being
    // initialized.
    static Log::Sink sink;
    return sink;
}

} // namespace

void Log::Write(const LogEntry& entry) {
    if (const auto& sink = CurrentSink()) {
        sink(entry);
    } else {
        WriteToStandardError(entry);
    }
}

void Log::Info(std::string_view message, std::string_view tag) {
    Write({LogLevel::Info, tag, message});
}

void Log::Warning(std::string_view message, std::string_view tag) {
    Write({LogLevel::Warning, tag, message});
}

void Log::Error(std::string_view message, std::string_view tag) {
    Write({LogLevel::Error, tag, message});
}

void Log::Exception(const std::exception& exception, std::string_view tag) {
    Write({LogLevel::Exception, tag, exception.what()});
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled to learn its type, so call this from within a catch
        // block; with no current exception, a bare throw ends the program.
        throw;
    } catch (const std::exception& exception) {
        std::string message(where);
        message += ": ";
        message += exception.what();
        Write({LogLevel::Exception, {}, message});
    } catch (...) {
        std::string message(where);
        message += ": unknown exception";
        Write({LogLevel::Exception, {}, message});
    }
}

Log::Sink Log::SetSink(Sink sink) {
    // The old sink is handed back so that the caller can restore it later. Setting an empty sink
    // returns output to standard error.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace Vantorel::Platform
