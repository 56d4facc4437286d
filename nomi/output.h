// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace orvaldi::nomi {

// A failed write, with the errno it gave.
struct WriteError {
    int error;
};

// A reused buffer that names are written into in place and handed on in large
// blocks, so memory stays flat whatever the count.
class Output {
public:
    explicit Output(std::size_t capacity = 1 << 16) : buffer_(capacity) {}
    virtual ~Output() = default;

    // Room for at least n bytes (n no larger than the capacity) at the end.
    char *room(std::size_t n)
    {
        if (buffer_.size() - used_ < n)
            flush();
        return buffer_.data() + used_;
    }
    void commit(const char *end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }
    void write(std::string_view s);
    // Throws WriteError.
    void flush();
    // Flushes whatever lies below too.
    virtual void finish() { flush(); }

protected:
    virtual void deliver(const char *data, std::size_t size) = 0;

private:
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

class FileOutput final : public Output {
public:
    // Puts the stream in binary mode where that matters, and unbuffered: the
    // blocks are large already.
    explicit FileOutput(std::FILE *file);
    void finish() override;

protected:
    void deliver(const char *data, std::size_t size) override;

private:
    std::FILE *file_;
};

class StringOutput final : public Output {
public:
    StringOutput() : Output(256) {}
    std::string text;

protected:
    void deliver(const char *data, std::size_t size) override { text.append(data, size); }
};

} // namespace orvaldi::nomi
