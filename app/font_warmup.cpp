// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "font_warmup.h"

#if ORVALDI_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace orvaldi {

FontWarmUp::FontWarmUp()
{
#if ORVALDI_HAVE_FONTCONFIG
    // Loading is thread-safe and happens once; Qt then finds it done.
    thread_ = std::thread([] { FcInit(); });
#endif
}

void FontWarmUp::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace orvaldi
