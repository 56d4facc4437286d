// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "output.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace orvaldi::nomi {

void Output::write(std::string_view s)
{
    while (!s.empty()) {
        char *p = room(1);
        const std::size_t n = std::min(s.size(), buffer_.size() - used_);
        std::memcpy(p, s.data(), n);
        used_ += n;
        s.remove_prefix(n);
    }
}

void Output::flush()
{
    if (used_ == 0)
        return;
    const std::size_t n = used_;
    used_ = 0;
    deliver(buffer_.data(), n);
}

FileOutput::FileOutput(std::FILE *file) : file_(file)
{
#ifdef _WIN32
    _setmode(_fileno(file), _O_BINARY);
#endif
    std::setvbuf(file, nullptr, _IONBF, 0);
}

void FileOutput::deliver(const char *data, std::size_t size)
{
    errno = 0;
    if (std::fwrite(data, 1, size, file_) != size)
        throw WriteError{errno ? errno : EIO};
}

void FileOutput::finish()
{
    flush();
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_))
        throw WriteError{errno ? errno : EIO};
}

} // namespace orvaldi::nomi
