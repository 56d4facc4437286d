// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "output.h"

#include <cerrno>
#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace orvaldi::nomi {

// Gathers bytes in one buffer and hands them on in blocks, which FileOutput sends to a C stream.
// Callers either take space with room() and report the end they reached with commit(), or let
// write() copy for them. Blocks leave through flush() and the virtual deliver(), so a run must
// close with finish() or the last partial block stays in the buffer. Failed writes surface as
// WriteError.
void Output::write(std::string_view s)
{
    while (!s.empty()) {
        // room(1) flushes only a full buffer, so n is at least 1 and the loop advances: with 10
        // bytes free, 25 bytes go as 10 and then the rest.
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
    // Reset before delivery, so a block whose delivery throws is not sent again by a later flush.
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
#ifdef _WIN32
    // Straight to the handle: the C library reports a pipe whose reader has
    // gone as EINVAL, and only the system's own code tells it apart.
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file_)));
    while (size > 0) {
        DWORD written = 0;
        // WriteFile takes a 32-bit count, so a larger block goes in pieces of at most 1 GiB; the
        // loop also carries on after a partial write.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        if (!WriteFile(handle, data, chunk, &written, nullptr)) {
            switch (GetLastError()) {
            case ERROR_NO_DATA:
            case ERROR_BROKEN_PIPE:
            case ERROR_PIPE_NOT_CONNECTED: throw WriteError{EPIPE};
            case ERROR_DISK_FULL:
            case ERROR_HANDLE_DISK_FULL: throw WriteError{ENOSPC};
            case ERROR_INVALID_HANDLE: throw WriteError{EBADF};
            default: throw WriteError{EIO};
            }
        }
        data += written;
        size -= written;
    }
#else
    // Cleared so that an older error is not reported; EIO stands in when the library sets none.
    errno = 0;
    if (std::fwrite(data, 1, size, file_) != size)
        throw WriteError{errno ? errno : EIO};
#endif
}

void FileOutput::finish()
{
    flush();
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_))
        throw WriteError{errno ? errno : EIO};
}

} // namespace orvaldi::nomi
