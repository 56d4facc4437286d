// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "alsa_library.h"

#include <dlfcn.h>

namespace {

// Fetches each ALSA function by name at run time into one static table of pointers, which callers
// receive only when the library and every function were found.
template <class F>
bool take(void *library, const char *name, F &function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

const AlsaLibrary *load()
{
    static AlsaLibrary alsa;
    // Kept loaded to the end: the sound thread may still be using it.
    void *library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    // The chain stops at the first name not found, so the pointers after it stay null; the table
    // is then withheld as a whole.
    const bool complete = take(library, "snd_lib_error_set_handler", alsa.lib_error_set_handler)
        && take(library, "snd_pcm_open", alsa.pcm_open) && take(library, "snd_pcm_close", alsa.pcm_close)
        && take(library, "snd_pcm_set_params", alsa.pcm_set_params)
        && take(library, "snd_pcm_state", alsa.pcm_state) && take(library, "snd_pcm_prepare", alsa.pcm_prepare)
        && take(library, "snd_pcm_writei", alsa.pcm_writei) && take(library, "snd_pcm_wait", alsa.pcm_wait)
        && take(library, "snd_pcm_recover", alsa.pcm_recover) && take(library, "snd_pcm_drain", alsa.pcm_drain)
        && take(library, "snd_pcm_drop", alsa.pcm_drop);
    return complete ? &alsa : nullptr;
}

} // namespace

const AlsaLibrary *Alsa()
{
    // A static local is initialised once, even when threads race to be first, so a failed load is
    // remembered as null and not tried again.
    static const AlsaLibrary *const alsa = load();
    return alsa;
}
